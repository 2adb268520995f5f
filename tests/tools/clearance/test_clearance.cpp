/*
 * Checks the arithmetic of the clearance without a window, in the order the data takes: a text to
 * the nearest whole number, three texts to ClearanceInputs, the inputs to a clearance, and the
 * clearance to the text of the box. No adult range is applied at this level, so an age of 141 or a
 * negative creatinine is still computed. An empty optional stands for a number that does not fit
 * or a clearance that cannot be computed.
 */
#include "engine/resulttext.h"
#include "tests/common/coreprinters.h"
#include "tools/clearance/engine/clearance.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace {

using testing_support::PrintTo;

using testing_support::rowName;

// --- Nearest whole number -------------------------------------------------------------------

struct WholeRow
{
    // Goes into the name of the test, so it has to be unique in its table and made of letters,
    // digits or underscores.
    const char *name;
    const char16_t *text;
    // Empty when the rounded number does not fit 16 bits. A text of letters is 0, not empty.
    std::optional<std::int16_t> value;
};

class NearestWholeNumber : public ::testing::TestWithParam<WholeRow>
{};

TEST_P(NearestWholeNumber, RoundsHalvesToEven)
{
    EXPECT_EQ(lireEntierProche(GetParam().text), GetParam().value);
}

// The limits apply after the rounding: 32767.49 becomes 32767 and fits, 32767.5 goes to the even
// 32768 and does not, while -32768.5 goes to the even -32768 and does.
INSTANTIATE_TEST_SUITE_P(
    Texts, NearestWholeNumber,
    ::testing::Values(
        WholeRow{"Whole", u"70", 70}, WholeRow{"HalfDownToEven", u"12.5", 12},
        WholeRow{"HalfUpToEven", u"13.5", 14}, WholeRow{"BelowHalf", u"12.49", 12},
        WholeRow{"AboveHalf", u"12.51", 13}, WholeRow{"NegativeHalfToEven", u"-12.5", -12},
        WholeRow{"NegativeHalfAwayToEven", u"-13.5", -14}, WholeRow{"CommaHalfToEven", u"9,5", 10},
        WholeRow{"CommaAboveHalf", u"72,6", 73}, WholeRow{"SecondCommaStops", u"72,4,9", 72},
        WholeRow{"Empty", u"", 0}, WholeRow{"Letters", u"abc", 0}, WholeRow{"Blanks", u" 1 0 ", 10},
        WholeRow{"Hexadecimal", u"&H10", 16}, WholeRow{"Exponent", u"1.5E1", 15},
        WholeRow{"Highest", u"32767.49", 32767},
        WholeRow{"HalfAboveHighest", u"32767.5", std::nullopt},
        WholeRow{"LowestByItsHalf", u"-32768.5", -32768},
        WholeRow{"BelowLowest", u"-32769", std::nullopt},
        WholeRow{"BeyondADouble", u"1e400", std::nullopt}),
    rowName<WholeRow>);

// --- Reading the fields ---------------------------------------------------------------------

TEST(ClearanceReading, FieldThatCannotBeReadKeepsItsValueEmptyFieldReadsZero)
{
    ClearanceInputs inputs;
    readClearanceFields(inputs, u"70", u"60.5", u"10");
    EXPECT_EQ(inputs.Poids, 70);
    // The age is held in ten-thousandths, so 60.5 is 605000.
    EXPECT_EQ(inputs.Age.raw(), 605000);
    EXPECT_EQ(inputs.Creatinine, 10);
    // The second reading uses the same inputs, to show what survives. 40000 is above the 16-bit
    // 32767, and 1e15 would need 1e19 ten-thousandths, beyond 64 bits, so weight and age stay as
    // they were.
    readClearanceFields(inputs, u"40000", u"1e15", u"");
    EXPECT_EQ(inputs.Poids, 70);
    EXPECT_EQ(inputs.Age.raw(), 605000);
    EXPECT_EQ(inputs.Creatinine, 0);
    EXPECT_TRUE(inputs.Sexe) << "a man unless told otherwise";
}

// What the weight and creatinine fields hold, for the summary to set beside the whole numbers.
TEST(ClearanceReading, GivesTheWeightAndCreatinineAsTyped)
{
    ClearanceInputs inputs;
    const ClearanceTyped typed = readClearanceFields(inputs, u"82,4", u"47,5", u"9.5");
    EXPECT_EQ(inputs.Poids, 82);
    EXPECT_EQ(inputs.Creatinine, 10);
    EXPECT_EQ(typed.poids, Decimal::fromDouble(82.4));
    EXPECT_EQ(typed.creatinine, Decimal::fromDouble(9.5));
    // Too large for a Decimal, so there is no typed weight to give either.
    EXPECT_EQ(readClearanceFields(inputs, u"1e300", u"", u"").poids, std::nullopt);
}

// --- Cockcroft and Gault --------------------------------------------------------------------

struct ClearanceRow
{
    const char *name;
    std::int16_t poids;
    const char16_t *age;
    std::int16_t creatinine;
    bool man;
    std::optional<QString> shown;
};

class CockcroftGault : public ::testing::TestWithParam<ClearanceRow>
{};

TEST_P(CockcroftGault, ShowsTheClearanceWhenItCanBeComputed)
{
    const ClearanceRow &row = GetParam();
    // value() throws when the text cannot be read, so each age in the table has to be a readable
    // number.
    const ClearanceInputs inputs{row.poids, lireDecimalPoint(row.age).value(), row.creatinine,
                                 row.man};
    EXPECT_EQ(Arrondi(computeClearance(inputs)), row.shown);
}

constexpr bool Man = true;
constexpr bool Woman = false;

INSTANTIATE_TEST_SUITE_P(
    Values, CockcroftGault,
    ::testing::Values(
        ClearanceRow{"Man70", 70, u"60", 10, Man, " 77.77"},
        ClearanceRow{"Woman70", 70, u"60", 10, Woman, " 63.63"},
        ClearanceRow{"Woman60", 60, u"80", 12, Woman, " 34.09"},
        ClearanceRow{"Man80", 80, u"45", 9, Man, " 117.28"},
        ClearanceRow{"AgeKeepsItsDecimals", 70, u"60.5", 10, Man, " 77.29"},
        ClearanceRow{"CreatinineOfOne", 70, u"60", 1, Man, " 777.77"},
        ClearanceRow{"AgeOf140GivesZero", 70, u"140", 10, Man, " 0"},
        ClearanceRow{"AgeAbove140IsNegative", 70, u"141", 10, Man, "-0.98"},
        ClearanceRow{"NegativeCreatinineIsComputed", 70, u"60", -10, Man, "-77.78"},
        ClearanceRow{"NegativeZeroIsPlainZero", 70, u"140", -10, Woman, " 0"},
        ClearanceRow{"NoWeight", 0, u"60", 10, Man, std::nullopt},
        ClearanceRow{"NoAge", 70, u"0", 10, Man, std::nullopt},
        ClearanceRow{"NoCreatinine", 70, u"60", 0, Man, std::nullopt},
        ClearanceRow{"Extremes", 32767, u"-100", -32768, Woman, "-27.28"},
        // Absurd entries: the numerator, 140 - age or the hundredths leave the fixed point.
        ClearanceRow{"NumeratorOverflows", 10000, u"100000000000", 1, Man, std::nullopt},
        ClearanceRow{"YearsLeftOverflow", 1, u"-922337203685400", 1, Man, std::nullopt},
        ClearanceRow{"HundredthsOverflow", 1, u"-922337203685330", 1, Man, std::nullopt},
        ClearanceRow{"LargeButInRange", 1, u"-9223372036714", 1, Man, " 1281023894007.5"}),
    rowName<ClearanceRow>);

} // namespace
