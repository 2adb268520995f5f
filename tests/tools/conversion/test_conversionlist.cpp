/*
 * Checks how the list of dosages is read from Conv.txt, from raw bytes to records and factors.
 * Some tests write a file into a temporary DataDir and read that directory; others hand bytes
 * straight to a DataFileReader, which spares the disk when just the parsing matters. The tables
 * cover the comment and record rules, the reading of a factor, and the limits on entries and
 * lines. A last test feeds random bytes to the same path.
 */
#include "tests/common/coreprinters.h"
#include "tests/datafiles/datadir.h"
#include "tools/conversion/engine/conversionlist.h"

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

// name|mass unit|molar unit|factor of each record.
struct ConvCase
{
    const char *name;
    // The file's lines without their ends; fileBytes adds the line end and the encoding of the
    // Saving under test.
    QStringList lines;
    QStringList records;
};

using ConvParam = std::tuple<ConvCase, Saving>;

// Each file content is crossed with each way of saving it, so the expected records must not depend
// on encoding or line ends.
class ConversionFiles : public ::testing::TestWithParam<ConvParam>
{};

TEST_P(ConversionFiles, GiveTheirCompleteRecordsInFileOrder)
{
    const auto &[row, saving] = GetParam();
    DataDir dir;
    dir.write("Conv.txt", fileBytes(row.lines, saving.saved, saving.lineEnd));
    const ConversionList list = ConversionList::read(dir.path());
    QStringList records;
    for (int i = 0; i < list.count(); ++i) {
        QStringList fields;
        // Field numbers run from 0 in the order of the lines in the file. The factor is taken here
        // as its text, so even "# facteur" comes back unchanged.
        for (int f = 0; f < ConversionList::FieldCount; ++f)
            fields.append(list.field(i, ConversionList::Field(f)));
        records.append(fields.join(QLatin1Char('|')));
    }
    EXPECT_EQ(records, row.records);
}

// A line starting with # is a comment only where a record would begin; inside a record it is data,
// so "A" followed by three # lines is one complete record. An empty line in the first place
// likewise starts a record, with an empty name. A record short of its four lines at the end of the
// file is dropped, which is why a final blank line adds nothing.
const ConvCase Cases[] = {
    {"comments_before_between_and_after",
     {"# dosages", "Glucose", "g/l", "mmol/l", "5.551", "#", "# rein", "Urée", "g/l", "mmol/l",
      "16.65", "# fin"},
     {"Glucose|g/l|mmol/l|5.551", "Urée|g/l|mmol/l|16.65"}},
    {"hash_inside_a_record_is_data",
     {"A", "# masse", "# molaire", "# facteur", "B", "mg/l", "µmol/l", "8.84"},
     {"A|# masse|# molaire|# facteur", "B|mg/l|µmol/l|8.84"}},
    {"empty_line_starts_a_record", {"", "g/l", "mmol/l", "1"}, {"|g/l|mmol/l|1"}},
    {"only_comments", {"# a", "#"}, {}},
    {"empty_file", {}, {}},
    {"record_cut_after_its_first_line", {"A", "g/l", "mmol/l", "1", "B"}, {"A|g/l|mmol/l|1"}},
    {"record_cut_after_its_third_line",
     {"A", "g/l", "mmol/l", "1", "B", "mg/l", "µmol/l"},
     {"A|g/l|mmol/l|1"}},
    {"blank_line_after_the_last_record", {"A", "g/l", "mmol/l", "1", ""}, {"A|g/l|mmol/l|1"}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, ConversionFiles,
                         ::testing::Combine(::testing::ValuesIn(Cases),
                                            ::testing::ValuesIn(Savings)),
                         [](const ::testing::TestParamInfo<ConvParam> &info) {
                             // The content name comes first, then the saving's, which keeps the
                             // combined test names unique.
                             return std::string(std::get<0>(info.param).name) + "_"
                                    + std::get<1>(info.param).name;
                         });

struct FactorCase
{
    const char *name;
    QString line;
    // The factor as the fixed-point type stores it, in ten-thousandths: 5.551 is 55510.
    std::int64_t tenThousandths;
};

class Factors : public ::testing::TestWithParam<FactorCase>
{};

TEST_P(Factors, ReadByThePointRuleToFourDecimals)
{
    // Only the fourth line varies; the three before it complete the record, without which there
    // would be no factor to read.
    const ConversionList list(
        DataFileReader(fileBytes({"Dosage", "g/l", "mmol/l", GetParam().line}, Saved::Utf8)));
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.factor(0).raw(), GetParam().tenThousandths);
}

// A comma ends the number here, so "5,55" is 5, whereas a value typed by the user may have a
// decimal comma. Ties go to the even neighbour: 0.02495 is 249.5 ten-thousandths and becomes 250,
// 0.00015 is 1.5 and becomes 2. Text that is not a number, or a number out of range, gives 0, the
// factor with which a conversion is refused.
INSTANTIATE_TEST_SUITE_P(
    FactorLines, Factors,
    ::testing::Values(FactorCase{"decimal_point", "5.551", 55510},
                      FactorCase{"decimal_comma_stops_the_number", "5,55", 50000},
                      FactorCase{"more_than_four_decimals_rounded", "0.123456", 1235},
                      FactorCase{"half_goes_to_even", "0.02495", 250},
                      FactorCase{"half_goes_to_even_upwards", "0.00015", 2},
                      FactorCase{"blanks_skipped", "  8 .84", 88400},
                      FactorCase{"trailing_text_ignored", "1.71 (bilirubine)", 17100},
                      FactorCase{"exponent", "2.5E-2", 250},
                      FactorCase{"not_a_number_is_zero", "facteur", 0},
                      FactorCase{"empty_is_zero", "", 0},
                      FactorCase{"beyond_the_fixed_point_range_is_zero", "1E20", 0},
                      FactorCase{"beyond_a_double_is_zero", "1E400", 0}),
    [](const ::testing::TestParamInfo<FactorCase> &info) { return std::string(info.param.name); });

// The directory exists but holds no Conv.txt; reading it must end in an empty list, not in an
// error.
TEST(ConversionFile, MissingFileGivesAnEmptyList)
{
    DataDir dir;
    EXPECT_EQ(ConversionList::read(dir.path()).count(), 0);
}

struct LimitCase
{
    const char *name;
    QByteArray bytes;
    int count;
    // Whether the list must report that it stopped before the end of the data.
    bool leftOut;
};

class ConversionLimit : public ::testing::TestWithParam<LimitCase>
{};

TEST_P(ConversionLimit, StopsAtTheMaximumAndSaysSo)
{
    const LimitCase &row = GetParam();
    const ConversionList list{DataFileReader(row.bytes)};
    EXPECT_EQ(list.count(), row.count);
    EXPECT_EQ(list.entriesLeftOut(), row.leftOut);
}

constexpr int Max = DataFile::MaxEntries;
const QByteArray Record = "Dosage\r\ng/l\r\nmmol/l\r\n1\r\n";

// 4 × Max + 4 empty lines make Max + 1 records of empty fields, one too many. After exactly Max
// records, a blank line or comments leave no complete record out, so nothing is reported. The line
// limit counts comments too, but is applied between records: with MaxLines - 1 comments, the
// record begins on the last permitted line and is still read whole.
INSTANTIATE_TEST_SUITE_P(
    Files, ConversionLimit,
    ::testing::Values(LimitCase{"empty_lines_beyond_the_limit",
                                QByteArray("\n").repeated(4 * Max + 4), Max, true},
                      LimitCase{"records_up_to_the_limit_then_a_blank_line",
                                Record.repeated(Max) + "\r\n", Max, false},
                      LimitCase{"records_up_to_the_limit_then_comments",
                                Record.repeated(Max) + "#\r\n#", Max, false},
                      LimitCase{"one_record_beyond_the_limit", Record.repeated(Max + 1), Max, true},
                      LimitCase{"comment_lines_beyond_the_line_limit",
                                QByteArray("#\n").repeated(DataFile::MaxLines + 1), 0, true},
                      LimitCase{"record_not_cut_at_the_line_limit",
                                QByteArray("#\n").repeated(DataFile::MaxLines - 1) + Record, 1,
                                false}),
    [](const ::testing::TestParamInfo<LimitCase> &info) { return std::string(info.param.name); });

TEST(ConversionFile, SurvivesBinaryGarbage)
{
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(20261223);
    QByteArray bytes(200000, Qt::Uninitialized);
    for (char &b : bytes)
        b = char(random());
    // The braces matter: with parentheses this would declare a function taking a DataFileReader
    // named bytes.
    const ConversionList list{DataFileReader(bytes)};
    // The values are thrown away; reading each field and factor is the test, since a wrong offset
    // would show up there.
    for (int i = 0; i < list.count(); ++i) {
        for (int f = 0; f < ConversionList::FieldCount; ++f)
            list.field(i, ConversionList::Field(f));
        list.factor(i);
    }
    // Proves that the loop above had records to read.
    EXPECT_GT(list.count(), 0);
}

} // namespace
