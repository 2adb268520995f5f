/*
 * Pins the exact characters that plainText, texteSigne, Arrondi, ArrondiSansEspace and commaText
 * write, mostly through tables of rows. A Decimal counts ten-thousandths in a 64-bit integer, so
 * raw 1 is 0.0001, and several rows sit at the ends of that range. The forms differ in the decimal
 * mark, in whether a space stands where a minus would go, in whether a zero precedes the mark, and
 * in whether the value is first cut to hundredths. The cutting forms return std::nullopt when the
 * cut overflows.
 */
#include "engine/resulttext.h"
#include "tests/common/coreprinters.h"
#include "tests/common/locales.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <ostream>
#include <string>

// Every form in which a window writes a computed value.

namespace {

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
// This value has no positive counterpart in 64 bits, so a writer that negates first and then
// prints the digits would overflow on it.
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();

using testing_support::PrintTo;
using testing_support::rowName;

Decimal dec(double value)
{
    return Decimal::fromDouble(value).value();
}

struct TextRow
{
    const char *name;
    Decimal value;
    const char *text;
};

class PlainText : public ::testing::TestWithParam<TextRow>
{};

TEST_P(PlainText, WithComma)
{
    EXPECT_EQ(plainText(GetParam().value, QLatin1Char(',')), QLatin1String(GetParam().text));
}

// Trailing zeros go, and a whole value loses its separator too: raw 82000 gives 8,2 and raw 80000
// gives 8. Raw -1 must keep its sign although its whole part is 0.
INSTANTIATE_TEST_SUITE_P(
    Table, PlainText,
    ::testing::Values(TextRow{"Whole", dec(8), "8"}, TextRow{"OneDecimal", dec(8.2), "8,2"},
                      TextRow{"Negative", dec(-1.6), "-1,6"}, TextRow{"BelowOne", dec(0.5), "0,5"},
                      TextRow{"SmallestNegative", Decimal::fromRaw(-1), "-0,0001"},
                      TextRow{"Zero", Decimal(), "0"},
                      TextRow{"LargeWhole", dec(1e14), "100000000000000"},
                      TextRow{"Min", Decimal::fromRaw(Int64Min), "-922337203685477,5808"}),
    rowName<TextRow>);

TEST(PlainTextDefault, SeparatorIsPoint)
{
    EXPECT_EQ(plainText(dec(-0.25)), QLatin1String("-0.25"));
}

class TexteSigneDecimal : public ::testing::TestWithParam<TextRow>
{};

TEST_P(TexteSigneDecimal, ReservesTheSign)
{
    EXPECT_EQ(texteSigne(GetParam().value), QLatin1String(GetParam().text));
}

// A value of zero or more starts with a space where a negative one has its minus. A zero whole
// part is dropped when decimals follow, so 0.5 gives " .5", but 0 itself still writes its digit.
INSTANTIATE_TEST_SUITE_P(
    Table, TexteSigneDecimal,
    ::testing::Values(TextRow{"Whole", dec(30), " 30"}, TextRow{"Zero", Decimal(), " 0"},
                      TextRow{"Negative", dec(-5), "-5"}, TextRow{"Decimals", dec(24.56), " 24.56"},
                      TextRow{"HalfWithoutZero", dec(0.5), " .5"},
                      TextRow{"NegativeWithoutZero", dec(-0.25), "-.25"},
                      TextRow{"SmallestPositive", Decimal::fromRaw(1), " .0001"},
                      TextRow{"NoGrouping", dec(1000000), " 1000000"},
                      TextRow{"Max", Decimal::fromRaw(Int64Max), " 922337203685477.5807"},
                      TextRow{"Min", Decimal::fromRaw(Int64Min), "-922337203685477.5808"}),
    rowName<TextRow>);

TEST(TexteSigneWhole, ReservesTheSign)
{
    EXPECT_EQ(texteSigne(std::int64_t(30)), QLatin1String(" 30"));
    EXPECT_EQ(texteSigne(std::int64_t(0)), QLatin1String(" 0"));
    EXPECT_EQ(texteSigne(std::int64_t(-5)), QLatin1String("-5"));
    // As a number of units this is far past what a Decimal can hold, so the whole-number overload
    // cannot be written by converting to Decimal.
    EXPECT_EQ(texteSigne(Int64Max), QLatin1String(" 9223372036854775807"));
    EXPECT_EQ(texteSigne(Int64Min), QLatin1String("-9223372036854775808"));
}

struct ArrondiRow
{
    const char *name;
    Decimal value;
    const char *text; // nullptr: the cut overflows
};

// The cut goes toward minus infinity, not toward zero: 24.567 becomes 24.56 but -24.567 becomes
// -24.57. Unlike texteSigne, these texts keep the zero before the point.
class ArrondiTable : public ::testing::TestWithParam<ArrondiRow>
{};

TEST_P(ArrondiTable, CutsToHundredths)
{
    // The null test has to come first: QString::fromLatin1(nullptr) gives a null string, which is
    // still a text and not std::nullopt.
    const char *text = GetParam().text;
    EXPECT_EQ(Arrondi(GetParam().value),
              text ? std::optional<QString>(QString::fromLatin1(text)) : std::nullopt);
}

// Largest count whose × 100 still fits in 64 bits.
constexpr std::int64_t CuttableLimit = Int64Max / 100;

// 0.29, 0.57 and 1.15 catch a cut done in floating point: 0.29 * 100 is 28.999999999999996 as a
// double and would cut to 0.28, while raw 2900 * 100 / 10000 is exactly 29. CuttableLimit is
// 92233720368547758, which reads as 9223372036854.7758, so it cuts to .77 and its negative goes
// down to .78. One raw step further either way, the product by 100 no longer fits.
INSTANTIATE_TEST_SUITE_P(
    Table, ArrondiTable,
    ::testing::Values(
        ArrondiRow{"CutsThirdDecimal", dec(24.567), " 24.56"},
        ArrondiRow{"OneDecimal", dec(24.5), " 24.5"}, ArrondiRow{"Whole", dec(65), " 65"},
        ArrondiRow{"ZeroPutBeforePoint", dec(0.857), " 0.85"},
        ArrondiRow{"TwoDecimalsBelowOne", dec(0.29), " 0.29"},
        ArrondiRow{"CutToZero", dec(0.005), " 0"}, ArrondiRow{"Zero", Decimal(), " 0"},
        ArrondiRow{"NegativeBelowOne", dec(-0.5), "-0.5"},
        ArrondiRow{"NegativeGoesDown", dec(-24.567), "-24.57"},
        ArrondiRow{"NeverCarries", dec(99.999), " 99.99"},
        ArrondiRow{"FourDecimals", dec(12.3456), " 12.34"},
        ArrondiRow{"ExactHundredthsBelowOne", dec(0.57), " 0.57"},
        ArrondiRow{"ExactHundredths", dec(1.15), " 1.15"},
        ArrondiRow{"SmallNegativeGoesDown", dec(-0.005), "-0.01"},
        ArrondiRow{"LargeWithoutExponent", dec(1e12), " 1000000000000"},
        ArrondiRow{"LargestCuttable", Decimal::fromRaw(CuttableLimit), " 9223372036854.77"},
        ArrondiRow{"AboveCuttable", Decimal::fromRaw(CuttableLimit + 1), nullptr},
        ArrondiRow{"LowestCuttable", Decimal::fromRaw(-CuttableLimit), "-9223372036854.78"},
        ArrondiRow{"BelowCuttable", Decimal::fromRaw(-CuttableLimit - 1), nullptr}),
    rowName<ArrondiRow>);

// An empty input and an overflowing cut both come out as std::nullopt, so the result alone does
// not tell a caller which of the two happened.
TEST(ArrondiOfAValueNotComputed, GivesNoText)
{
    EXPECT_EQ(Arrondi(std::optional<Decimal>()), std::nullopt);
    EXPECT_EQ(Arrondi(std::optional<Decimal>(dec(24.567))), QStringLiteral(" 24.56"));
    EXPECT_EQ(Arrondi(std::optional<Decimal>(Decimal::fromRaw(CuttableLimit + 1))), std::nullopt);
}

// The conversion's boxes: Arrondi's cut, without the space kept for the sign.
class ArrondiSansEspaceTable : public ::testing::TestWithParam<ArrondiRow>
{};

TEST_P(ArrondiSansEspaceTable, CutsToHundredthsWithoutTheSignSpace)
{
    const char *text = GetParam().text;
    EXPECT_EQ(ArrondiSansEspace(GetParam().value),
              text ? std::optional<QString>(QString::fromLatin1(text)) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ArrondiSansEspaceTable,
    ::testing::Values(ArrondiRow{"Whole", dec(1), "1"}, ArrondiRow{"Cut", dec(0.2828), "0.28"},
                      ArrondiRow{"CutToZero", dec(0.004), "0"},
                      ArrondiRow{"NegativeKeepsItsSign", dec(-12.345), "-12.35"},
                      ArrondiRow{"AboveCuttable", Decimal::fromRaw(CuttableLimit + 1), nullptr}),
    rowName<ArrondiRow>);

// The Ruffier indices: the plain text with the decimal comma, whatever the desktop's regional
// settings.
struct CommaRow
{
    const char *name;
    Decimal value;
    const char *text;
};

class CommaText : public ::testing::TestWithParam<CommaRow>
{};

TEST_P(CommaText, IsTheSameUnderEveryDesktop)
{
    // French settings group thousands with a space and English ones use a decimal point, so 3264,4
    // fails if the desktop's settings leak in. The guard lives for one pass of the loop, and the
    // locale's name is printed because the row's name does not say which pass failed.
    for (const QLocale &desktop : {frenchLocale(), englishLocale(), QLocale::c()}) {
        LocaleGuard locale(desktop);
        EXPECT_EQ(commaText(GetParam().value), QString::fromUtf8(GetParam().text))
            << desktop.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CommaText,
                         ::testing::Values(CommaRow{"Whole", dec(8), "8"},
                                           CommaRow{"OneDecimal", dec(8.2), "8,2"},
                                           CommaRow{"Negative", dec(-1.6), "-1,6"},
                                           CommaRow{"BelowOneKeepsItsZero", dec(-0.8), "-0,8"},
                                           CommaRow{"NoGrouping", dec(3264.4), "3264,4"}),
                         rowName<CommaRow>);

} // namespace
