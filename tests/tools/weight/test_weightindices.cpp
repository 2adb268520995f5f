#include "engine/resulttext.h"
#include "tests/common/coreprinters.h"
#include "tests/common/locales.h"
#include "tools/weight/engine/weightindices.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using testing_support::PrintTo;

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;

using Text = std::optional<QString>;
constexpr std::nullopt_t None = std::nullopt;
constexpr std::int16_t Int16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t Int16Max = std::numeric_limits<std::int16_t>::max();

Decimal kg(double value)
{
    return Decimal::fromDouble(value).value();
}

// --- The four indices -----------------------------------------------------------------------

struct IndicesRow
{
    const char *name;
    WeightInputs inputs;
    Text lorentz, creff, bmi, rth;
};

class WeightIndices : public ::testing::TestWithParam<IndicesRow>
{};

// Each row gives the texts the window writes from the values, in Arrondi's form.
TEST_P(WeightIndices, WritesEachIndexOnlyWhenItCanBeComputed)
{
    const IndicesRow &row = GetParam();
    const WeightResults results = computeWeightIndices(row.inputs);
    EXPECT_EQ(Arrondi(results.lorentz), row.lorentz);
    EXPECT_EQ(Arrondi(results.creff), row.creff);
    EXPECT_EQ(Arrondi(results.bmi), row.bmi);
    EXPECT_EQ(Arrondi(results.rth), row.rth);
}

constexpr bool Man = true;
constexpr bool Woman = false;

INSTANTIATE_TEST_SUITE_P(
    Values, WeightIndices,
    ::testing::Values(
        IndicesRow{"Man175", {175, kg(70), 80, 100, 40, Man}, " 68.75", " 78.21", " 22.85", " 0.8"},
        IndicesRow{"Woman175", {175, kg(70), 80, 100, 40, Woman}, " 62.5", " 63.99", " 22.85", " 0.8"},
        IndicesRow{"Woman160", {160, kg(55.5), 70, 95, 30, Woman}, " 55", " 51.03", " 21.67", " 0.73"},
        IndicesRow{"Woman50GivesAZeroLorentzOnly", {50, {}, 0, 0, 0, Woman}, " 0", None, None, None},
        IndicesRow{"NothingWithoutAHeight", {0, kg(70), 0, 0, 40, Man}, None, None, None, None},
        IndicesRow{"CreffNeedsTheAge", {175, kg(70), 0, 0, 0, Man}, " 68.75", None, " 22.85", None},
        IndicesRow{"RthNeedsTheHips", {0, {}, 80, 0, 0, Man}, None, None, None, None},
        IndicesRow{"RthNeedsTheWaist", {0, {}, 0, 100, 0, Man}, None, None, None, None},
        // Cut, never rounded, and cut on the exact four-decimal value.
        IndicesRow{"RthKeepsItsLastHundredth", {0, {}, 115, 100, 0, Man}, None, None, None, " 1.15"},
        IndicesRow{"RthBelowOneGetsItsZero", {0, {}, 29, 100, 0, Man}, None, None, None, " 0.29"},
        IndicesRow{"RthTwoThirdsIsCut", {0, {}, 2, 3, 0, Man}, None, None, None, " 0.66"},
        IndicesRow{"NegativeValuesAreComputed",
                   {-10, kg(-5), -80, 100, -20, Woman},
                   "-30",
                   "-90.72",
                   "-500",
                   "-0.8"},
        // The 16-bit terms of the height: T - 150 fits down to -32618, T - 100 to -32668.
        IndicesRow{"LowestHeightForLorentz",
                   {-32618, {}, 0, 0, 1, Woman},
                   "-16334",
                   "-26501.5",
                   None,
                   None},
        IndicesRow{"BelowLowestHeightForLorentz",
                   {-32619, {}, 0, 0, 1, Woman},
                   None,
                   "-26502.31",
                   None,
                   None},
        IndicesRow{"BelowLowestHeightForCreff", {-32669, kg(1), 0, 0, 1, Man}, None, None, " 0", None},
        IndicesRow{"LowestHeight", {Int16Min, kg(70), 0, 0, 40, Man}, None, None, " 0", None},
        // The ratio is turned into four decimals before the cut: -0.99997 is -1.
        IndicesRow{"HighestValues",
                   {Int16Max, kg(70), Int16Max, Int16Min, Int16Max, Man},
                   " 24512.75",
                   " 35584.26",
                   " 0",
                   "-1"},
        // A weight that overflows Arrondi's hundredths, and one that overflows the BMI itself.
        IndicesRow{"HugeWeightWritesNoBmi", {100, kg(1e13), 0, 0, 0, Man}, " 12.5", None, None, None},
        IndicesRow{"LargestWeightOnTheSmallestHeight",
                   {1, Decimal::fromRaw(std::numeric_limits<std::int64_t>::max()), 0, 0, 0, Man},
                   "-61.75",
                   None,
                   None,
                   None}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Reading the fields ---------------------------------------------------------------------

enum class Regional { French, English };

struct ReadingRow
{
    const char *name;
    Regional locale;
    WeightFields fields;
    WeightInputs expected;
};

// What every row starts from: the values of an earlier reading.
const WeightInputs Previous{170, Decimal::fromInt(60).value(), 75, 95, 30, Man};

class WeightReading : public ::testing::TestWithParam<ReadingRow>
{};

TEST_P(WeightReading, KeepsTheValueOfAFieldThatCannotBeRead)
{
    const ReadingRow &row = GetParam();
    const LocaleGuard locale(row.locale == Regional::French ? frenchLocale() : englishLocale());
    WeightInputs inputs = Previous;
    readWeightFields(inputs, row.fields);
    EXPECT_EQ(inputs.Taille, row.expected.Taille);
    EXPECT_EQ(inputs.Poids.raw(), row.expected.Poids.raw());
    EXPECT_EQ(inputs.TourTaille, row.expected.TourTaille);
    EXPECT_EQ(inputs.TourHanches, row.expected.TourHanches);
    EXPECT_EQ(inputs.Age, row.expected.Age);
    EXPECT_EQ(inputs.Sexe, Previous.Sexe);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, WeightReading,
    ::testing::Values(ReadingRow{"AllFive",
                                 Regional::French,
                                 {u"175", u"70", u"80", u"100", u"40"},
                                 {175, kg(70), 80, 100, 40, Man}},
                      ReadingRow{"EmptyWholeNumbersKeepTheirValuesEmptyWeightIsZero",
                                 Regional::French,
                                 {u"", u"", u"", u"", u""},
                                 {170, {}, 75, 95, 30, Man}},
                      ReadingRow{"FrenchCommaInTheHeightIsCutDown",
                                 Regional::French,
                                 {u"175,9", u"", u"", u"", u""},
                                 {175, {}, 75, 95, 30, Man}},
                      ReadingRow{"FrenchPointInTheHeightIsRejected",
                                 Regional::French,
                                 {u"175.9", u"", u"", u"", u""},
                                 {170, {}, 75, 95, 30, Man}},
                      // French values on a desktop in English: read as on a French one.
                      ReadingRow{"EnglishDesktopPointInTheHeightIsRejected",
                                 Regional::English,
                                 {u"175.9", u"", u"", u"", u""},
                                 {170, {}, 75, 95, 30, Man}},
                      ReadingRow{"EnglishDesktopCommaInTheHeightIsCutDown",
                                 Regional::English,
                                 {u"175,9", u"", u"", u"", u""},
                                 {175, {}, 75, 95, 30, Man}},
                      ReadingRow{"NegativeHalfGoesDown",
                                 Regional::French,
                                 {u"-2,5", u"", u"", u"", u""},
                                 {-3, {}, 75, 95, 30, Man}},
                      ReadingRow{"BlanksAroundAWholeNumber",
                                 Regional::English,
                                 {u"", u"", u" 81 ", u"", u""},
                                 {170, {}, 81, 95, 30, Man}},
                      ReadingRow{"LettersAreRejected",
                                 Regional::English,
                                 {u"abc", u"", u"8o", u"", u"x"},
                                 {170, {}, 75, 95, 30, Man}},
                      ReadingRow{"WholeNumberBeyond16BitsIsRejected",
                                 Regional::English,
                                 {u"-40000", u"", u"32768", u"-32768", u"32767"},
                                 {170, {}, 75, -32768, 32767, Man}},
                      ReadingRow{"WeightCommaIsADecimalSeparatorInFrench",
                                 Regional::French,
                                 {u"", u"85,5", u"", u"", u""},
                                 {170, kg(85.5), 75, 95, 30, Man}},
                      ReadingRow{"WeightCommaIsADecimalSeparatorInEnglish",
                                 Regional::English,
                                 {u"", u"85,5", u"", u"", u""},
                                 {170, kg(85.5), 75, 95, 30, Man}},
                      ReadingRow{"WeightPointInFrench",
                                 Regional::French,
                                 {u"", u"72.5", u"", u"", u""},
                                 {170, kg(72.5), 75, 95, 30, Man}},
                      ReadingRow{"WeightBlankBetweenDigits",
                                 Regional::French,
                                 {u"", u"7 0", u"", u"", u""},
                                 {170, kg(70), 75, 95, 30, Man}},
                      ReadingRow{"WeightFifthDecimalTiesToEven",
                                 Regional::French,
                                 {u"", u"70.00005", u"", u"", u""},
                                 {170, kg(70), 75, 95, 30, Man}},
                      ReadingRow{"WeightBeyondTheFixedPointIsRejected",
                                 Regional::French,
                                 {u"", u"1e15", u"", u"", u""},
                                 {170, kg(60), 75, 95, 30, Man}},
                      ReadingRow{"WeightBeyondADoubleIsRejected",
                                 Regional::French,
                                 {u"", u"1e400", u"", u"", u""},
                                 {170, kg(60), 75, 95, 30, Man}}),
    [](const auto &info) { return std::string(info.param.name); });

// What each field gave, for the summary to set beside the value used: nothing where the value
// stayed as it was.
TEST(WeightReading, GivesTheNumberEachFieldGave)
{
    const LocaleGuard french(frenchLocale());
    WeightInputs inputs = Previous;
    const WeightReadings read = readWeightFields(inputs,
                                                 {u"175,9", u"70,5", u"", u"quatre-vingt", u"40"});
    EXPECT_EQ(read.taille, Decimal::fromDouble(175.9));
    EXPECT_EQ(read.poids, Decimal::fromDouble(70.5));
    EXPECT_EQ(read.tourTaille, std::nullopt);
    EXPECT_EQ(read.tourHanches, std::nullopt);
    EXPECT_EQ(read.age, Decimal::fromInt(40));
    EXPECT_EQ(inputs.TourHanches, Previous.TourHanches);
}

} // namespace
