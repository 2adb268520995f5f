/*
 * Checks how DopingList turns the bytes of DOPAGE.TXT into pairs of medicine and substances,
 * without opening a window. Where an entry may start, a line beginning with # is skipped, one
 * beginning with "Mise à Jour" is kept as the update text and takes the next line with it, and
 * anything else is a medicine whose substances are the line after. DopingFiles writes real files
 * in several encodings and line ends, while the other tests hand bytes straight to DataFileReader
 * to control them exactly. The limits come from DataFile, so the big files are built around their
 * real values.
 */
#include "tests/common/coreprinters.h"
#include "tests/datafiles/datadir.h"
#include "tools/doping/engine/dopinglist.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

using reference_test::DataDir;
using reference_test::fileBytes;
using reference_test::Saved;
using reference_test::Saving;
using reference_test::Savings;

namespace {

using testing_support::PrintTo;

// One file and what must be read from it. The lines are text, not yet encoded; medicines and
// substances run in parallel, so the same index in both is one entry; update is nullopt when no
// update line is recognised.
struct DopingCase
{
    const char *name;
    QStringList lines;
    QStringList medicines;
    QStringList substances;
    std::optional<QString> update;
};

using DopingParam = std::tuple<DopingCase, Saving>;

class DopingFiles : public ::testing::TestWithParam<DopingParam>
{};

TEST_P(DopingFiles, GiveTheirEntriesInFileOrder)
{
    const auto &[row, saving] = GetParam();
    DataDir dir;
    // DopingList::read is given a folder and not a file, so the name written here must be the one
    // it looks for.
    dir.write("DOPAGE.TXT", fileBytes(row.lines, saving.saved, saving.lineEnd));
    const DopingList list = DopingList::read(dir.path());
    QStringList medicines, substances;
    for (int i = 0; i < list.count(); ++i) {
        medicines.append(list.medicine(i));
        substances.append(list.substances(i));
    }
    // The whole lists are compared, so an entry too many or too few shows up as a difference
    // instead of an index out of range.
    EXPECT_EQ(medicines, row.medicines);
    EXPECT_EQ(substances, row.substances);
    EXPECT_EQ(list.update(), row.update);
}

// What a line means depends on its position, not just on its text. In {"Med", "# pas un
// commentaire", ...} the second line completes the pair, so it is data in spite of its #. In
// {"Mise à Jour A", "Mise à Jour B", "Med", "s"} B is swallowed as the line after A, and A stays
// the update. The mark has to match at the first character, with its capitals and its accent.
const DopingCase Cases[] = {
    {"comments_before_between_and_after",
     {"# en-tête", "#", "Actifed (J)", "pseudoéphédrine", "# entre", "Codoliprane",
      "codéine;paracétamol", "# fin"},
     {"Actifed (J)", "Codoliprane"},
     {"pseudoéphédrine", "codéine;paracétamol"},
     std::nullopt},
    {"second_line_of_a_pair_is_data",
     {"Med", "# pas un commentaire", "Med2", "Mise à Jour y"},
     {"Med", "Med2"},
     {"# pas un commentaire", "Mise à Jour y"},
     std::nullopt},
    {"empty_line_is_a_medicine_without_name",
     {"", "subst", "Med", ""},
     {"", "Med"},
     {"subst", ""},
     std::nullopt},
    {"lower_case_j_is_a_medicine",
     {"Mise à jour :  Mai 97", "x"},
     {"Mise à jour :  Mai 97"},
     {"x"},
     std::nullopt},
    {"capitals_without_accent_is_a_medicine",
     {"MISE A JOUR", "x"},
     {"MISE A JOUR"},
     {"x"},
     std::nullopt},
    {"leading_space_is_a_medicine", {" Mise à Jour", "x"}, {" Mise à Jour"}, {"x"}, std::nullopt},
    {"update_line_and_the_line_after_it",
     {"Mise à Jour :  Janvier 2027", "Med ignoré", "Med", "s"},
     {"Med"},
     {"s"},
     "Mise à Jour :  Janvier 2027"},
    {"update_mark_alone", {"Mise à Jour", "", "Med", "s"}, {"Med"}, {"s"}, "Mise à Jour"},
    {"line_after_update_skipped_even_if_update",
     {"Mise à Jour A", "Mise à Jour B", "Med", "s"},
     {"Med"},
     {"s"},
     "Mise à Jour A"},
    {"last_of_two_update_lines_wins",
     {"Mise à Jour A", "-", "Med", "s", "Mise à Jour B", "-"},
     {"Med"},
     {"s"},
     "Mise à Jour B"},
    {"only_comments", {"# a", "#", "# b"}, {}, {}, std::nullopt},
    {"empty_file", {}, {}, {}, std::nullopt},
    // The file is cut short: the last medicine has no substances line.
    {"ends_after_a_medicine", {"A", "a", "B"}, {"A", "B"}, {"a", ""}, std::nullopt},
    {"ends_after_an_update_line", {"A", "a", "Mise à Jour C"}, {"A"}, {"a"}, "Mise à Jour C"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, DopingFiles,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::ValuesIn(Savings)),
                         [](const ::testing::TestParamInfo<DopingParam> &info) {
                             // GoogleTest needs names that are unique within the suite; the case
                             // name alone would come back for each way of saving.
                             return std::string(std::get<0>(info.param).name) + "_"
                                    + std::get<1>(info.param).name;
                         });

TEST(DopingFile, LastMedicineWithoutLineEnd)
{
    // B is the last byte of the data, with no line end: it still counts as a line, and therefore
    // as a medicine.
    const DopingList list(DataFileReader("A\r\na\r\nB"));
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.medicine(1), "B");
    EXPECT_EQ(list.substances(1), "");
}

// An empty box would read as "no doping substance": the box says the line is missing.
TEST(DopingFile, MissingSubstancesLineIsSaidAndAnEmptyOneIsNot)
{
    // A line end after B closes its line without starting another, so all three forms leave B
    // without substances.
    for (const char *bytes : {"A\r\na;b\r\nB", "A\r\na;b\r\nB\r\n", "A\na;b\nB\n"}) {
        const DopingList list{DataFileReader(bytes)};
        ASSERT_EQ(list.count(), 2) << bytes;
        EXPECT_FALSE(list.substancesMissing(0));
        EXPECT_EQ(list.substancesShown(0), "a\nb");
        EXPECT_TRUE(list.substancesMissing(1));
        EXPECT_EQ(list.substancesShown(1),
                  "La ligne des substances de ce médicament manque dans DOPAGE.TXT.");
    }
    // The second \r\n ends a line that is there but empty. With "A\r\n" alone the line would be
    // missing, as it is for B above.
    const DopingList emptyLine(DataFileReader("A\r\n\r\n"));
    ASSERT_EQ(emptyLine.count(), 1);
    EXPECT_FALSE(emptyLine.substancesMissing(0));
    EXPECT_EQ(emptyLine.substancesShown(0), "");
}

// Here the file is given as stored bytes, since its length in lines is what matters; leftOut tells
// whether the list must report that something was not taken in.
struct LimitCase
{
    const char *name;
    QByteArray bytes;
    int count;
    bool leftOut;
    std::optional<QString> update;
};

class DopingLimit : public ::testing::TestWithParam<LimitCase>
{};

// 256 MiB of empty lines would be 134 million medicines, of comment lines seconds of reading:
// the list takes MaxEntries at most and reads MaxLines at most, never cutting an entry in two.
TEST_P(DopingLimit, StopsAtTheMaximumAndSaysSo)
{
    const LimitCase &row = GetParam();
    const DopingList list{DataFileReader(row.bytes)};
    EXPECT_EQ(list.count(), row.count);
    // A full list is not yet a cut one: after exactly Max pairs, comments and an update line are
    // still read, and it takes one more medicine to set this.
    EXPECT_EQ(list.entriesLeftOut(), row.leftOut);
    EXPECT_EQ(list.update(), row.update);
}

constexpr int Max = DataFile::MaxEntries;
constexpr int MaxLines = DataFile::MaxLines;
const QByteArray Comment = "#\n";

// Counts at the borders: 2 * Max + 2 empty lines are Max + 1 pairs, one too many. MaxLines - 2
// comments and a pair make MaxLines lines, which just fit. MaxLines - 1 comments and a pair make
// one line more, but the medicine stands on the last allowed line, so its substances are read too
// and nothing counts as left out. The byte \xE0 is à in Windows-1252.
INSTANTIATE_TEST_SUITE_P(
    Files, DopingLimit,
    ::testing::Values(
        LimitCase{"empty_lines_beyond_the_limit", QByteArray("\r\n").repeated(2 * Max + 2), Max,
                  true, std::nullopt},
        LimitCase{"pairs_up_to_the_limit_then_comments_and_update",
                  QByteArray("M\r\ns\r\n").repeated(Max) + "# fin\r\nMise \xE0 Jour X\r\n-\r\n",
                  Max, false, "Mise à Jour X"},
        LimitCase{"update_after_the_cut_is_not_read",
                  QByteArray("M\r\ns\r\n").repeated(Max + 1) + "Mise \xE0 Jour X\r\n-\r\n", Max,
                  true, std::nullopt},
        LimitCase{"one_medicine_without_substances_beyond_the_limit",
                  QByteArray("M\ns\n").repeated(Max) + "B", Max, true, std::nullopt},
        LimitCase{"comment_lines_beyond_the_line_limit", Comment.repeated(MaxLines + 1), 0, true,
                  std::nullopt},
        LimitCase{"comment_lines_up_to_the_line_limit", Comment.repeated(MaxLines - 2) + "M\ns\n",
                  1, false, std::nullopt},
        LimitCase{"entry_not_cut_at_the_line_limit", Comment.repeated(MaxLines - 1) + "M\ns\n", 1,
                  false, std::nullopt},
        LimitCase{"update_lines_beyond_the_line_limit",
                  QByteArray("Mise \xE0 Jour\n-\n").repeated(MaxLines / 2 + 1), 0, true,
                  "Mise à Jour"}),
    [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

// Without a byte-order mark a file is read as UTF-8 until a byte proves it Windows-1252, where
// "Mise à Jour" in UTF-8 reads otherwise: such a line read before is a medicine then, with the
// line after it as its substances, in its place in the list and within its limit.
TEST(DopingFile, Utf8UpdateLineOfAFileThatProvesWindows1252IsAMedicine)
{
    // \xC9 followed by "p" cannot be UTF-8, and it comes after the update line was already read as
    // such. In Windows-1252 the bytes C3 A0 are Ã and a no-break space, so the first line loses
    // its mark and becomes a medicine.
    const QByteArray bytes = "Mise \xC3\xA0 Jour X\r\n-\r\nA\r\na\r\n\xC9ph\xE9\r\nb\r\n";
    // The entries must not depend on the step; a step of one is the hardest on the two bytes of à
    // and on \r\n.
    for (const qsizetype step : {qsizetype(1), qsizetype(7), DataFileReader::Step}) {
        const DopingList list{DataFileReader(bytes, step)};
        QStringList entries;
        for (int i = 0; i < list.count(); ++i)
            entries << list.medicine(i) << list.substances(i);
        EXPECT_EQ(entries, QStringList({"Mise Ã\u00A0 Jour X", "-", "A", "a", "Éphé", "b"}))
            << "step " << step;
        EXPECT_EQ(list.update(), std::nullopt) << "step " << step;
        EXPECT_FALSE(list.entriesLeftOut());
    }
    // As UTF-8 the list holds exactly Max pairs when \xE9 turns up. Read again, the former update
    // line becomes entry 0, leaving room for Max - 1 of the M pairs; the last of them and the \xE9
    // entry fall out.
    const DopingList full{DataFileReader("Mise \xC3\xA0 Jour\n-\n"
                                         + QByteArray("M\ns\n").repeated(Max) + "\xE9\nx\n")};
    EXPECT_EQ(full.count(), Max);
    EXPECT_TRUE(full.entriesLeftOut());
    EXPECT_EQ(full.medicine(0), "Mise Ã\u00A0 Jour");
    EXPECT_EQ(full.substances(Max - 1), "s");
    EXPECT_EQ(full.update(), std::nullopt);
}

TEST(DopingFile, MissingFileGivesAnEmptyList)
{
    DataDir dir;
    const DopingList list = DopingList::read(dir.path());
    // A missing file raises no error: it reads like an empty one.
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(list.update(), std::nullopt);
}

TEST(DopingFile, SurvivesBinaryGarbageAndNulBytes)
{
    // The fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20261223);
    QByteArray bytes(200000, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random());
    const DopingList list{DataFileReader(bytes)};
    // The results are dropped on purpose: the point is that the calls get through, and the count
    // below proves that there was something to call them on.
    for (int i = 0; i < list.count(); ++i) {
        list.medicine(i);
        list.substances(i);
    }
    EXPECT_GT(list.count(), 0);
}

struct SubstancesCase
{
    const char *name;
    QString line;
    QString shown;
};

class SubstancesText : public ::testing::TestWithParam<SubstancesCase>
{};

TEST_P(SubstancesText, EverySemicolonBreaksTheLine)
{
    EXPECT_EQ(substancesText(GetParam().line), GetParam().shown);
}

// n semicolons give n + 1 lines and nothing is trimmed: "a;b;" ends in an empty line, and the
// space in "a; b" opens the second line. The window tests expect the same in the box.
INSTANTIATE_TEST_SUITE_P(
    Lines, SubstancesText,
    ::testing::Values(SubstancesCase{"one_substance", "éphédrine", "éphédrine"},
                      SubstancesCase{"two_substances", "codéine;éphédrine", "codéine\néphédrine"},
                      SubstancesCase{"space_after_semicolon_kept", "a; b", "a\n b"},
                      SubstancesCase{"final_semicolon_leaves_empty_line", "a;b;", "a\nb\n"},
                      SubstancesCase{"only_semicolons", ";;", "\n\n"},
                      SubstancesCase{"empty", "", ""}),
    [](const ::testing::TestParamInfo<SubstancesCase> &info) {
        return std::string(info.param.name);
    });

} // namespace
