/*
 * Exercises the engine that notices a delivered doping list lying beside the one in use. The first
 * tests feed plain strings to the functions that name, date and compare lists. The next ones build
 * real folders and go through besidePath and besideDopingList, whose result carries a path, an
 * update line and whether that list is known to be newer. besideMessage then turns this result
 * into a French sentence. Each folder test makes its own DataDir and adds or removes files in
 * stages, so the order of its steps matters.
 */
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tests/datafiles/datadir.h"
#include "tools/doping/engine/shippedlist.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using reference_test::DataDir;
using reference_test::fileBytes;

namespace {

using testing_support::PrintTo;
using namespace shippedlist;

// The added words go in before the extension, whose case is kept as found. A name without a dot
// gets them at its very end.
TEST(ShippedList, BesideNameKeepsTheFirstWordAndTheExtension)
{
    EXPECT_EQ(besideName("DOPAGE.TXT"), "DOPAGE (nouvelle liste).TXT");
    EXPECT_EQ(besideName("Conv.txt"), "Conv (nouvelle liste).txt");
    EXPECT_EQ(besideName("LISTE"), "LISTE (nouvelle liste)");
}

struct DateCase
{
    const char *name;
    const char *line;
    // Empty where the line must give no date at all. A month of 0 means that only the year is
    // known.
    std::optional<ListDate> date;
};

class UpdateLineDates : public ::testing::TestWithParam<DateCase>
{};

TEST_P(UpdateLineDates, AreReadOnlyWhenOneMonthAndOneYearSayIt)
{
    const DateCase &row = GetParam();
    const std::optional<ListDate> date = listDate(QString::fromUtf8(row.line));
    // Has to stop the test on a mismatch: the block below tests only date, then dereferences
    // row.date as well.
    ASSERT_EQ(date.has_value(), row.date.has_value()) << row.line;
    if (date) {
        EXPECT_EQ(date->year, row.date->year);
        EXPECT_EQ(date->month, row.date->month);
    }
}

// A two-digit number counts as a year only after a month's name: "Décembre 96" gives 1996 and
// "Mars 27" gives 2027, while 27 alone gives nothing. A month in figures is not read, so
// 15/03/2027 keeps month 0. A second year or a second month voids the whole date; the first one
// does not win.
const DateCase DateCases[] = {
    {"sample_list", "Mise à Jour :  Décembre 2026", ListDate{2026, 12}},
    {"capitals_without_accents", "Mise à Jour : DECEMBRE 2026", ListDate{2026, 12}},
    {"fevrier_without_accent", "Mise à Jour : fevrier 2027", ListDate{2027, 2}},
    {"aout_with_accent", "Mise à Jour : Août 2027", ListDate{2027, 8}},
    {"two_digit_year_after_the_month_of_the_last_century", "Mise à Jour :  Décembre 96",
     ListDate{1996, 12}},
    {"two_digit_year_after_the_month_of_this_century", "Mise à Jour : Mars 27", ListDate{2027, 3}},
    {"a_day_before_the_month", "Mise à Jour : 15 mars 2027", ListDate{2027, 3}},
    {"numbers_only_give_the_year", "Mise à Jour : 15/03/2027", ListDate{2027, 0}},
    {"year_alone", "Mise à Jour 2027", ListDate{2027, 0}},
    {"no_year", "Mise à Jour : Mars", std::nullopt},
    {"two_years", "Mise à Jour : Mars 2026 puis Mai 2027", std::nullopt},
    {"two_months", "Mise à Jour : Mars ou Mai 2027", std::nullopt},
    {"two_digits_alone_are_no_year", "Mise à Jour : 27", std::nullopt},
    {"nothing_after_the_mark", "Mise à Jour", std::nullopt},
    {"a_month_glued_to_its_year", "Mise à Jour : Mars2027", ListDate{2027, 3}},
};

// GoogleTest puts this string in the test's name, so the names in the table must be unique and
// hold only ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Lines, UpdateLineDates, ::testing::ValuesIn(DateCases),
                         [](const ::testing::TestParamInfo<DateCase> &info) {
                             return std::string(info.param.name);
                         });

struct LaterCase
{
    const char *name;
    // No value stands for a list without an update line, a different case from a line whose date
    // cannot be read.
    std::optional<QString> beside;
    std::optional<QString> inUse;
    bool later;
};

class BesideDates : public ::testing::TestWithParam<LaterCase>
{};

TEST_P(BesideDates, CallTheListBesideNewerOnlyWhenBothDatesSaySo)
{
    const LaterCase &row = GetParam();
    // The list beside comes first, the one in use second. Swapped, the row "earlier" would come
    // out true.
    EXPECT_EQ(knownLater(row.beside, row.inUse), row.later);
}

// Later means strictly later, and doubt counts as no: equal dates, a missing line or an unreadable
// date on either side all give false. So does 2027 without a month against March 2027.
const LaterCase LaterCases[] = {
    {"later_year", "Mise à Jour : Janvier 2028", "Mise à Jour :  Décembre 2026", true},
    {"later_month", "Mise à Jour : Mai 2027", "Mise à Jour : Mars 2027", true},
    {"same_date", "Mise à Jour : Mars 2027", "Mise à Jour : Mars 2027", false},
    {"earlier", "Mise à Jour :  Décembre 2026", "Mise à Jour : Mars 2027", false},
    {"same_year_one_without_month", "Mise à Jour : 2027", "Mise à Jour : Mars 2027", false},
    {"beside_without_a_date", "Mise à Jour : bientôt", "Mise à Jour : Mars 2027", false},
    {"in_use_without_a_date", "Mise à Jour : Mars 2027", "Mise à Jour : hier", false},
    {"beside_without_update_line", std::nullopt, "Mise à Jour : Mars 2027", false},
    {"in_use_without_update_line", "Mise à Jour : Mars 2027", std::nullopt, false},
};

INSTANTIATE_TEST_SUITE_P(Pairs, BesideDates, ::testing::ValuesIn(LaterCases),
                         [](const ::testing::TestParamInfo<LaterCase> &info) {
                             return std::string(info.param.name);
                         });

// Only the update line varies between the lists built here, so the folder tests differ by date and
// file name, not by content.
QByteArray listWithUpdate(const QString &update)
{
    return fileBytes({"# liste", update, "-", "Actifed (J)", "pseudoéphédrine"});
}

TEST(ShippedList, TheInstallersListBesideIsFoundWhateverTheCaseOfItsName)
{
    DataDir dir;
    dir.write("DOPAGE.TXT", listWithUpdate("Mise à Jour :  Décembre 2026"));
    // With the list in use alone in the folder there is nothing to report, even though its own
    // date is readable.
    EXPECT_EQ(besideDopingList(dir.path(), "Mise à Jour :  Décembre 2026"), std::nullopt);

    // besideName would give "DOPAGE (nouvelle liste).TXT". Where file names have case, this one is
    // found only by a comparison that ignores it.
    dir.write("dopage (Nouvelle Liste).txt", listWithUpdate("Mise à Jour : Mars 2027"));
    const std::optional<Beside> beside = besideDopingList(dir.path(),
                                                          "Mise à Jour :  Décembre 2026");
    ASSERT_TRUE(beside.has_value());
    // A system whose names have no case may give the file under the name asked for.
    EXPECT_EQ(beside->path.compare(QDir::toNativeSeparators(
                                       dir.filePath("dopage (Nouvelle Liste).txt")),
                                   Qt::CaseInsensitive),
              0)
        << beside->path.toStdString();
    // This line comes from the file found, not from the argument. March 2027 follows December
    // 2026, hence knownNewer.
    EXPECT_EQ(beside->update, "Mise à Jour : Mars 2027");
    EXPECT_TRUE(beside->knownNewer);
    // The message quotes what follows the mark and its colon, "Mars 2027", and not the whole
    // update line.
    EXPECT_EQ(besideMessage(*beside),
              "Une liste plus récente (Mars 2027), livrée avec Norvane, est à côté de "
              "la vôtre\u00a0: "
                  + beside->path);
}

TEST(ShippedList, AFolderOfThatNameIsNoList)
{
    DataDir dir;
    dir.write("DOPAGE.TXT", listWithUpdate("Mise à Jour : Mars 2027"));
    // Folders take both names that a delivered list can have, so a check that the name merely
    // exists would wrongly report one.
    ASSERT_TRUE(QDir(dir.path()).mkdir("DOPAGE (nouvelle liste).TXT"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("DOPAGE.TXT.dpkg-dist"));
    EXPECT_EQ(besidePath(dir.path(), "DOPAGE.TXT"), std::nullopt);
}

// As the Debian package lays it out: the program's folder links to the list in /etc/norvane, and
// dpkg keeps the package's own copy beside that file when the user's edited one stays.
TEST(ShippedList, DpkgsCopyIsFoundBesideTheFileTheProgramsLinkPointsTo)
{
#ifdef Q_OS_WIN
    GTEST_SKIP() << "dpkg keeps its copies on Debian only; Windows makes no symbolic links here";
#else
    DataDir root;
    const QDir top(root.path());
    ASSERT_TRUE(top.mkpath("etc/norvane") && top.mkpath("usr/lib/norvane"));
    root.write("etc/norvane/DOPAGE.TXT", listWithUpdate("Mise à Jour : Mars 2027"));
    // QFile::link takes the target first and the link's own name second.
    ASSERT_TRUE(QFile::link(root.filePath("etc/norvane/DOPAGE.TXT"),
                            root.filePath("usr/lib/norvane/DOPAGE.TXT")));
    const QString program = root.filePath("usr/lib/norvane");
    EXPECT_EQ(besidePath(program, "DOPAGE.TXT"), std::nullopt);

    // Not beside the link: dpkg knows only the file in /etc/norvane.
    root.write("usr/lib/norvane/DOPAGE.TXT.dpkg-dist", listWithUpdate("Mise à Jour : Mai 2028"));
    EXPECT_EQ(besidePath(program, "DOPAGE.TXT"), std::nullopt);

    root.write("etc/norvane/DOPAGE.TXT.dpkg-dist", listWithUpdate("Mise à Jour : Mars 2027"));
    const std::optional<Beside> beside = besideDopingList(program, "Mise à Jour : Mars 2027");
    ASSERT_TRUE(beside.has_value());
    // The expected path has its links resolved, since the search follows the program's link to the
    // real folder.
    EXPECT_EQ(beside->path,
              QFileInfo(root.filePath("etc/norvane/DOPAGE.TXT.dpkg-dist")).canonicalFilePath());
    EXPECT_FALSE(beside->knownNewer) << "the same date is not a newer list";
    EXPECT_EQ(besideMessage(*beside), "La liste livrée avec Norvane (Mars 2027) est à côté de "
                                      "la vôtre\u00a0: "
                                          + beside->path);

    // A link that leads nowhere has nothing beside it.
    ASSERT_TRUE(QFile::remove(root.filePath("etc/norvane/DOPAGE.TXT")));
    // Both dpkg-dist copies still exist here. Only the link's target is gone, and that is enough
    // to end the search.
    EXPECT_EQ(besidePath(program, "DOPAGE.TXT"), std::nullopt);
#endif
}

TEST(ShippedList, MessagesSayOnlyWhatIsKnownInFrenchTypography)
{
    const Beside undated{"C:\\Norvane\\DOPAGE (nouvelle liste).TXT", std::nullopt, false};
    // Markup in an update line comes out in the message as it was typed.
    const Beside dated{undated.path, "Mise à Jour : <b>Mars</b> 2027", false};
    const Beside newer{undated.path, "Mise à Jour : Mai 2028", true};
    EXPECT_EQ(besideMessage(undated), "La liste livrée avec Norvane est à côté de la vôtre\u00a0: "
                                      "C:\\Norvane\\DOPAGE (nouvelle liste).TXT");
    EXPECT_EQ(besideMessage(dated), "La liste livrée avec Norvane (<b>Mars</b> 2027) est à côté "
                                    "de la vôtre\u00a0: C:\\Norvane\\DOPAGE (nouvelle liste).TXT");
    for (const Beside &beside : {undated, dated, newer}) {
        EXPECT_EQ(testing_support::frenchTypographyFaults(besideMessage(beside)), QStringList());
        // Read these two as implications: a list known to be newer must be called "plus récente",
        // and any other must not have the word "récente" at all.
        EXPECT_FALSE(beside.knownNewer && !besideMessage(beside).contains("plus récente"));
        EXPECT_FALSE(!beside.knownNewer && besideMessage(beside).contains("récente"));
    }
    EXPECT_EQ(testing_support::frenchTypographyFaults(besideInstructions("DOPAGE.TXT")),
              QStringList());
}

} // namespace
