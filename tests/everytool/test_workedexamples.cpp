/*
 * Runs the worked examples of seven tools through their own pass check, and tests the functions
 * that write numbers and readings as text. everyRow() gathers the tools' rows into one list, which
 * the first two tests walk: one for results and completeness, the other for the wording and number
 * format of the texts. The remaining tests use fixed data of their own, so the comparison, the
 * rounding, the cut to hundredths and the added reference are each checked apart from the tools'
 * rows.
 */
#include "engine/reading.h"
#include "engine/workedexample.h"
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/clearance/engine/clearanceexamples.h"
#include "tools/conversion/engine/conversionexamples.h"
#include "tools/filtration/engine/filtrationexamples.h"
#include "tools/mmse/engine/mmseexamples.h"
#include "tools/nicotine/engine/fagerstromexamples.h"
#include "tools/ruffier/engine/ruffierexamples.h"
#include "tools/weight/engine/weightexamples.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>
#include <vector>

namespace {

using testing_support::PrintTo;

// Every tool's rows of the self-test, as the window « Vérifier les calculs » shows them.
std::vector<WorkedExample> everyRow()
{
    std::vector<WorkedExample> rows;
    // This list is kept by hand: a tool's rows are tested below only if its function stands here.
    const std::function<std::vector<WorkedExample>()> tools[] = {weightWorkedExamples,
                                                                 conversionWorkedExamples,
                                                                 clearanceWorkedExamples,
                                                                 fagerstromWorkedExamples,
                                                                 mmseWorkedExamples,
                                                                 ruffier::ruffierWorkedExamples,
                                                                 gfr::filtrationWorkedExamples};
    for (const auto &tool : tools) {
        // The result is kept in a variable because begin() and end() must come from the same
        // vector, not from two calls.
        const std::vector<WorkedExample> own = tool();
        rows.insert(rows.end(), own.begin(), own.end());
    }
    return rows;
}

// Puts the row on one line for failure messages, with what was expected beside what was computed.
std::string describe(const WorkedExample &row)
{
    return (row.tool + QStringLiteral(" | ") + row.formula + QStringLiteral(" | ") + row.inputs
            + QStringLiteral(" | attendu ") + row.expected + QStringLiteral(" | calculé ")
            + row.computed + QStringLiteral(" | ") + row.source)
        .toStdString();
}

// The self-test is a test: each published example and cut-off, and each value the tools have
// always given, comes out of the program as its source writes it.
TEST(WorkedExamples, EveryRowOfEveryToolPasses)
{
    const std::vector<WorkedExample> rows = everyRow();
    // A loop over no rows would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const WorkedExample &row : rows) {
        EXPECT_TRUE(row.passes()) << describe(row);
        // Passing is not enough: a row must also say what it expects, where that comes from and
        // which inputs it used.
        EXPECT_FALSE(row.expected.isEmpty()) << describe(row);
        EXPECT_FALSE(row.source.isEmpty()) << describe(row);
        EXPECT_FALSE(row.inputs.isEmpty()) << describe(row);
    }
}

TEST(WorkedExamples, EveryTextCanBeShownAsItIs)
{
    for (const WorkedExample &row : everyRow()) {
        // The origin is an enum, so its text is added to the row's own strings to be checked like
        // them.
        for (const QString &text : {row.tool, row.formula, row.inputs, row.expected, row.computed,
                                    row.source, originText(row.origin)}) {
            // Comparing with an empty list, rather than testing for emptiness, lets a failure
            // print the faults found.
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList())
                << describe(row);
            // Catches a result that is not a finite number, in capitals or not. The expression is
            // static so that it is compiled once for all rows.
            static const QRegularExpression notANumber(QStringLiteral("\\b(nan|inf)\\b"),
                                                       QRegularExpression::CaseInsensitiveOption);
            EXPECT_FALSE(notANumber.match(text).hasMatch()) << describe(row);
            // A number of a row is written with the decimal comma, as the sources print it.
            static const QRegularExpression point(QStringLiteral("\\d\\.\\d"));
            // A point counts only between two digits: "1.75" fails, while the full stop that ends
            // a sentence does not.
            EXPECT_FALSE(point.match(text).hasMatch()) << describe(row);
        }
    }
}

TEST(WorkedExamples, ARowFailsWhenTheProgramWritesAnythingElse)
{
    // The computed text differs from the expected one although 22,85 rounded to one decimal is
    // 22,9: the row is judged on what is written, not on closeness.
    WorkedExample row{QStringLiteral("Poids et obésité"),
                      QStringLiteral("IMC"),
                      QStringLiteral("70 kg, 1,75 m"),
                      QStringLiteral("22,9"),
                      QStringLiteral("22,85"),
                      QStringLiteral("OMS"),
                      WorkedExample::Origin::PublishedExample};
    EXPECT_FALSE(row.passes());
    // Only the computed text changes, so nothing else can account for the row now passing.
    row.computed = QStringLiteral("22,9");
    EXPECT_TRUE(row.passes());
    EXPECT_EQ(originText(row.origin), QStringLiteral("exemple publié"));
    EXPECT_EQ(originText(WorkedExample::Origin::Recomputed),
              QStringLiteral("équation publiée recalculée"));
}

// --- The numbers of the rows -----------------------------------------------------------------

struct RoundedRow
{
    // Also serves as the test's name in GoogleTest, so it must be unique in the table and hold
    // only letters, digits and underscores.
    const char *name;
    double value;
    int decimals;
    const char *text;
};

class Rounded : public ::testing::TestWithParam<RoundedRow>
{};

TEST_P(Rounded, HalvesGoAwayFromZeroWithTheDecimalComma)
{
    const RoundedRow &row = GetParam();
    EXPECT_EQ(worked::rounded(row.value, row.decimals), QString::fromUtf8(row.text));
}

// The row for 1.005 is the subtle one: the nearest double lies just below 1.005, so rounding the
// binary value would give 1,00, whereas rounding its shortest decimal text gives 1,01. The row for
// -0.04 guards against "-0,0".
INSTANTIATE_TEST_SUITE_P(
    Table, Rounded,
    ::testing::Values(RoundedRow{"WhosIndexOf22_857RoundsTo22_9", 22.857142857, 1, "22,9"},
                      RoundedRow{"AHalfGoesUp", 2.5, 0, "3"},
                      RoundedRow{"ANegativeHalfGoesDown", -1.25, 1, "-1,3"},
                      RoundedRow{"ADecimalHalfJudgedOnItsShortestText", 1.005, 2, "1,01"},
                      RoundedRow{"ASurfaceKeepsItsTrailingZero", 2.195022, 2, "2,20"},
                      RoundedRow{"AValueRoundingToZeroHasNoSign", -0.04, 1, "0,0"},
                      RoundedRow{"AWholeNumber", 82.258, 0, "82"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ShownValue, CutsToHundredthsAsTheBoxDoes)
{
    // fromRaw counts in ten-thousandths: 228571 is 22.8571, cut to 22.85.
    EXPECT_EQ(shownValue(Decimal::fromRaw(228571)), Decimal::fromRaw(228500));
    // 24.9999 stays 24.99, so a value just under 25 is not shown as having reached it.
    EXPECT_EQ(shownValue(Decimal::fromRaw(249999)), Decimal::fromRaw(249900));
    EXPECT_EQ(shownValue(Decimal::fromRaw(250000)), Decimal::fromRaw(250000));
    // Toward minus infinity, as Arrondi writes it: -0.0001 shows -0.01.
    EXPECT_EQ(shownValue(Decimal::fromRaw(-1)), Decimal::fromRaw(-100));
    // -1.6 already lies on a hundredth, so going toward minus infinity must leave it alone.
    EXPECT_EQ(shownValue(Decimal::fromRaw(-16000)), Decimal::fromRaw(-16000));
    // shown() writes the cut value, where rounding 22.8571 to two decimals would give 22,86;
    // plain() writes 8.2 without trailing zeros.
    EXPECT_EQ(worked::shown(Decimal::fromRaw(228571)), QStringLiteral("22,85"));
    EXPECT_EQ(worked::plain(Decimal::fromRaw(82000)), QStringLiteral("8,2"));
}

TEST(ReadingText, NamesItsReferenceOnlyWhenThereIsOne)
{
    // The second member is the reference; when it is empty, the brackets go too, as the next case
    // shows.
    EXPECT_EQ((Reading{QStringLiteral("surpoids"), QStringLiteral("OMS 2000"), {}}).withReference(),
              QStringLiteral("surpoids (OMS 2000)"));
    EXPECT_EQ((Reading{QStringLiteral("surpoids"), {}, {}}).withReference(),
              QStringLiteral("surpoids"));
}

} // namespace
