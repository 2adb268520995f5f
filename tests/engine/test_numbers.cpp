/*
 * Pins down the fixed-point Decimal, which counts ten-thousandths in a 64-bit integer, and the
 * functions that turn text into numbers. Nearly all suites are tables: a row holds a name, an
 * input and the expected result, and a parameterised test runs once for each row. The readers are
 * run under several locales, set by guards that live for one pass of a loop, because their results
 * must not depend on the desktop. The point and typed readers take the number at the start of a
 * text and give 0 if there is none, whereas the regional ones refuse a text that is not wholly a
 * number.
 */
#include "engine/numbers.h"
#include "tests/common/coreprinters.h"
#include "tests/common/locales.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;

constexpr std::int64_t Int64Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Int64Min = std::numeric_limits<std::int64_t>::min();
// Used as an input that the conversion to Decimal must refuse, with either sign.
constexpr double Infinity = std::numeric_limits<double>::infinity();

using testing_support::PrintTo;
using testing_support::rowName;

// Lets a table compare plain integers. A refused operation stays nullopt, so it cannot be mistaken
// for a raw value of 0.
std::optional<std::int64_t> rawOf(std::optional<Decimal> value)
{
    return value ? std::optional<std::int64_t>(value->raw()) : std::nullopt;
}

// Only for values known to fit: value() throws if the conversion was refused.
Decimal dec(double value)
{
    return Decimal::fromDouble(value).value();
}

// --- Fixed-point conversion from double ---------------------------------------------------

struct FromDoubleRow
{
    const char *name;
    double value;
    // The expected count of ten-thousandths, so 65 is written 650000; nullopt if the double must
    // be refused.
    std::optional<std::int64_t> raw;
};

class DecimalFromDouble : public ::testing::TestWithParam<FromDoubleRow>
{};

// Compares the raw integers, so a result that is off by a single ten-thousandth fails.
TEST_P(DecimalFromDouble, RoundsToNearestTenThousandth)
{
    EXPECT_EQ(rawOf(Decimal::fromDouble(GetParam().value)), GetParam().raw);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DecimalFromDouble,
    ::testing::Values(
        FromDoubleRow{"Whole", 65, 650000}, FromDoubleRow{"ThreeDecimals", 24.567, 245670},
        FromDoubleRow{"NegativeThreeDecimals", -24.567, -245670},
        FromDoubleRow{"BinaryBelowHundredths", 0.57, 5700},
        FromDoubleRow{"BelowHalfGoesDown", 0.000049999, 0},
        FromDoubleRow{"AboveHalfGoesUp", 0.000050001, 1},
        FromDoubleRow{"HalfToEvenZero", 0.00005, 0},
        FromDoubleRow{"HalfToEvenTwoFromOne", 0.00015, 2},
        FromDoubleRow{"HalfToEvenTwoFromThree", 0.00025, 2},
        FromDoubleRow{"HalfToEvenFour", 0.00035, 4},
        FromDoubleRow{"NegativeHalfToEven", -0.00015, -2},
        FromDoubleRow{"NegativeHalfStaysEven", -0.00025, -2},
        FromDoubleRow{"LongFractionRoundsUp", 22.857142857142858, 228571},
        FromDoubleRow{"LargeKeepsLastTenThousandth", 1e12 + 0.0001220703125, 10000000000000001},
        FromDoubleRow{"TinyIsZero", 1e-300, 0}, FromDoubleRow{"NegativeZero", -0.0, 0},
        FromDoubleRow{"LargestInRange", 922337203685477.5, 9223372036854775000},
        FromDoubleRow{"JustAboveRange", 922337203685477.6, std::nullopt},
        FromDoubleRow{"LowestInRange", -922337203685477.5, -9223372036854775000},
        FromDoubleRow{"JustBelowRange", -922337203685477.6, std::nullopt},
        FromDoubleRow{"Huge", 1e300, std::nullopt},
        FromDoubleRow{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt},
        FromDoubleRow{"PlusInfinity", Infinity, std::nullopt},
        FromDoubleRow{"MinusInfinity", -Infinity, std::nullopt}),
    rowName<FromDoubleRow>);

// --- Checked arithmetic -----------------------------------------------------------------

struct ArithmeticRow
{
    const char *name;
    // Held as a function so that the calculation runs inside the test. An exception from dec() or
    // from an empty optional then fails that one row and does not strike while the table is being
    // built.
    std::function<std::optional<Decimal>()> operation;
    std::optional<std::int64_t> raw;
};

class DecimalArithmetic : public ::testing::TestWithParam<ArithmeticRow>
{};

// Rows that fit and rows that overflow share this one check, since rawOf turns a refusal into
// nullopt.
TEST_P(DecimalArithmetic, ReportsOverflow)
{
    EXPECT_EQ(rawOf(GetParam().operation()), GetParam().raw);
}

// The ends of the range, about ±922337203685477.58.
const Decimal Max = Decimal::fromRaw(Int64Max);
const Decimal Min = Decimal::fromRaw(Int64Min);
// The smallest step, 0.0001. Adding it to Max or taking it from Min is the least that can leave
// the range.
const Decimal Tiny = Decimal::fromRaw(1);
const Decimal MinusTiny = Decimal::fromRaw(-1);

// The expected values are raw: 1.5 plus -0.25 is 1.25, written 12500. Min times -1 is refused
// because the positive side of the range is one step shorter than the negative. times() takes a
// plain factor, so 100 turns -245670 into -24567000 with no rescaling. 922337203685478 fits in 64
// bits by itself, but not once multiplied by 10000.
INSTANTIATE_TEST_SUITE_P(
    Table, DecimalArithmetic,
    ::testing::Values(
        ArithmeticRow{"Plus", [] { return dec(1.5).plus(dec(-0.25)); }, 12500},
        ArithmeticRow{"PlusReachesMax", [] { return Max.minus(Tiny)->plus(Tiny); }, Int64Max},
        ArithmeticRow{"PlusOverflows", [] { return Max.plus(Tiny); }, std::nullopt},
        ArithmeticRow{"PlusUnderflows", [] { return Min.plus(MinusTiny); }, std::nullopt},
        ArithmeticRow{"Minus", [] { return dec(1).minus(dec(2.5)); }, -15000},
        ArithmeticRow{"MinusUnderflows", [] { return Min.minus(Tiny); }, std::nullopt},
        ArithmeticRow{"MinusOverflows", [] { return Decimal().minus(Min); }, std::nullopt},
        ArithmeticRow{"Times", [] { return dec(-24.567).times(100); }, -24567000},
        ArithmeticRow{"TimesOverflows", [] { return Max.times(2); }, std::nullopt},
        ArithmeticRow{"TimesMinusOneOfMin", [] { return Min.times(-1); }, std::nullopt},
        ArithmeticRow{"FromInt", [] { return Decimal::fromInt(-30); }, -300000},
        ArithmeticRow{"FromIntOverflows", [] { return Decimal::fromInt(922337203685478); },
                      std::nullopt}),
    rowName<ArithmeticRow>);

struct FloorRow
{
    const char *name;
    std::int64_t raw;
    // A whole number, not a raw one: the raw value 30000 has the floor 3.
    std::int64_t floor;
};

class DecimalFloor : public ::testing::TestWithParam<FloorRow>
{};

// Integer division in C++ cuts toward zero, which is wrong for negative fractions: -25000 / 10000
// gives -2, while the floor of -2.5 is -3. A negative whole such as -10000 must still stay at -1
// and not drop to -2.
TEST_P(DecimalFloor, GoesTowardMinusInfinity)
{
    EXPECT_EQ(Decimal::fromRaw(GetParam().raw).floor(), GetParam().floor);
}

// The raw value -1 is the negative number nearest to zero and already has the floor -1. At the
// bottom, -922337203685477.5808 goes down to -922337203685478, which is farther from zero than the
// floor of Max.
INSTANTIATE_TEST_SUITE_P(Table, DecimalFloor,
                         ::testing::Values(FloorRow{"Zero", 0, 0},
                                           FloorRow{"JustBelowTwo", 19999, 1},
                                           FloorRow{"Whole", 30000, 3},
                                           FloorRow{"JustBelowZero", -1, -1},
                                           FloorRow{"NegativeWhole", -10000, -1},
                                           FloorRow{"NegativeFraction", -25000, -3},
                                           FloorRow{"Max", Int64Max, 922337203685477},
                                           FloorRow{"Min", Int64Min, -922337203685478}),
                         rowName<FloorRow>);

// EXPECT_EQ compares without tolerance, so the result must be the same double that the compiler
// makes of the literal.
TEST(DecimalToDouble, IsTheNearestDouble)
{
    EXPECT_EQ(Decimal::fromRaw(245670).toDouble(), 24.567);
    EXPECT_EQ(Decimal::fromRaw(-5).toDouble(), -0.0005);
    // Doubles of this size are 0.125 apart, so the literal becomes 922337203685477.625. That is
    // also the double refused above as JustAboveRange, so Max does not survive a round trip
    // through double.
    EXPECT_EQ(Decimal::fromRaw(Int64Max).toDouble(), 922337203685477.5807);
    EXPECT_EQ(Decimal::fromRaw(Int64Min).toDouble(), -922337203685477.5808);
}

// --- Point reader -----------------------------------------------------------------------

// The point reader must not care about any locale, Qt's or the C library's.
struct LocaleSetting
{
    const char *name;
    QLocale locale;
    // Changes LC_NUMERIC only, which is what the C library's number functions consult for the
    // decimal separator.
    const char *cNumericLocale; // nullptr: leave the C locale alone
};

// The first French C locale installed here, if any.
const char *frenchCLocale()
{
    // The same locale goes by different names on different systems, so several spellings are tried
    // in turn.
    for (const char *name : {"fr_FR.UTF-8", "fr_FR.utf8", "fr_FR", "fr_FR.ISO-8859-1"}) {
        // The returned pointer may be overwritten by the next setlocale call, hence the copy in a
        // string. The old setting is put back whether or not the name is known, so the probe
        // leaves no trace.
        const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
        const bool available = std::setlocale(LC_NUMERIC, name) != nullptr;
        std::setlocale(LC_NUMERIC, saved.c_str());
        if (available)
            return name;
    }
    // Not an error: localeSettings then leaves out its third entry, and the tests run with the two
    // Qt locales alone.
    return nullptr;
}

// The first two settings change only Qt's locale. The third also sets a French C locale, under
// which functions such as strtod expect a comma and would stop at the point in 175.9.
std::vector<LocaleSetting> localeSettings()
{
    std::vector<LocaleSetting> settings{{"English", englishLocale(), nullptr},
                                        {"French", frenchLocale(), nullptr}};
    if (const char *cLocale = frenchCLocale())
        settings.push_back({"FrenchWithCLocale", frenchLocale(), cLocale});
    return settings;
}

// Holds a C numeric locale for the length of a scope. The setting belongs to the whole process, so
// without the restoring destructor it would leak into later tests.
class CNumericGuard
{
public:
    // The initialiser runs before the body, so the old setting is saved before it is changed. A
    // null name changes nothing, and the destructor then sets again what was already there.
    explicit CNumericGuard(const char *name)
        : m_saved(std::setlocale(LC_NUMERIC, nullptr))
    {
        if (name)
            std::setlocale(LC_NUMERIC, name);
    }
    ~CNumericGuard() { std::setlocale(LC_NUMERIC, m_saved.c_str()); }

private:
    // An owned copy, since the text setlocale returns does not outlast the next call.
    std::string m_saved;
};

struct PointRow
{
    const char *name;
    QString text;
    // nullopt means too large for a double. Text without a number is not a failure here: it reads
    // as 0.
    std::optional<double> value;
};

class PointReader : public ::testing::TestWithParam<PointRow>
{};

// The trace names the setting in a failure message. Both guards end with each pass, so one setting
// does not carry over into the next.
TEST_P(PointReader, ReadsUnderEveryLocale)
{
    for (const LocaleSetting &setting : localeSettings()) {
        SCOPED_TRACE(setting.name);
        LocaleGuard guard(setting.locale);
        CNumericGuard cGuard(setting.cNumericLocale);
        // Exact comparison: the reader must give the correctly rounded double.
        EXPECT_EQ(lireNombrePoint(GetParam().text), GetParam().value);
    }
}

// Builds inputs of hundreds or thousands of digits, too long to write out in the tables.
QString repeated(char c, int count)
{
    return QString(count, QLatin1Char(c));
}

// Blanks, tabs and line ends are skipped even between digits, so "7 0" is 70, but a no-break space
// ends the number. Reading stops at the first character that does not fit: "1.2.3" gives 1.2 and
// "&O178" gives 15. An exponent cannot be judged without its digits: 400 zeros after the point,
// then 1E405, make 10^-401 × 10^405 = 10000. &H1 followed by 256 zeros is 2^1024, just past the
// largest double. A result too small for a double is 0, not a failure.
INSTANTIATE_TEST_SUITE_P(
    Table, PointReader,
    ::testing::Values(
        PointRow{"Whole", "70", 70}, PointRow{"Decimal", "175.9", 175.9},
        PointRow{"TenthIsCorrectlyRounded", "0.1", 0.1}, PointRow{"BlankBetweenDigits", "7 0", 70},
        PointRow{"BlanksEverywhere", " 1 2 . 5 ", 12.5},
        PointRow{"TabsAndLineEnds", "\t1\n2\r\n.5", 12.5}, PointRow{"Plus", "+5", 5},
        PointRow{"Minus", "-5.5", -5.5}, PointRow{"BlankAfterSign", "- 5", -5},
        PointRow{"LeadingZeros", "007", 7}, PointRow{"NoWholePart", ".5", 0.5},
        PointRow{"TrailingPoint", "5.", 5}, PointRow{"SecondPointStops", "1.2.3", 1.2},
        PointRow{"CommaStops", "72,5", 72}, PointRow{"LettersStop", "12abc", 12},
        PointRow{"SecondSignStops", "1-2", 1},
        PointRow{"NonBreakingSpaceStops", QString::fromUtf8("1\u00a02"), 1},
        PointRow{"Exponent", "1E2", 100}, PointRow{"LowerCaseExponent", "2.5e1", 25},
        PointRow{"NegativeExponent", "1E-2", 0.01}, PointRow{"ExponentD", "1D2", 100},
        PointRow{"LowerCaseD", "1d+2", 100}, PointRow{"ExponentWithoutDigits", "12E", 12},
        PointRow{"ExponentSignWithoutDigits", "12E+", 12},
        PointRow{"BlanksInExponent", "1 E - 2", 0.01}, PointRow{"Hexadecimal", "&H1F", 31},
        PointRow{"LowerCaseHexadecimal", "&h1f", 31}, PointRow{"HexadecimalStops", "&HFG", 15},
        PointRow{"HexadecimalIsWhole", "&H1.8", 1}, PointRow{"HexadecimalWithoutDigits", "&H", 0},
        PointRow{"LongHexadecimal", "&HFFFFFFFFFFFFFFFF", 18446744073709551615.0},
        PointRow{"Octal", "&O17", 15}, PointRow{"LowerCaseOctal", "&o17", 15},
        PointRow{"OctalStopsAtEight", "&O178", 15},
        PointRow{"LongOctal", "&O1777777777777777777777", 18446744073709551615.0},
        PointRow{"AmpersandAlone", "&", 0}, PointRow{"Empty", "", 0},
        PointRow{"OnlyBlanks", " \t ", 0}, PointRow{"NoDigits", "abc", 0},
        PointRow{"SignAlone", "-", 0}, PointRow{"PointAlone", ".", 0},
        PointRow{"ExponentAlone", "E5", 0}, PointRow{"TooLarge", "1E400", std::nullopt},
        PointRow{"TooLargeNegative", "-1E400", std::nullopt},
        PointRow{"HugeExponent", "1E99999999999999999999", std::nullopt},
        PointRow{"TooSmallIsZero", "1E-400", 0},
        PointRow{"LargestDouble", "1.7976931348623157E308", 1.7976931348623157e308},
        PointRow{"ZerosOffsetExponent", "0." + repeated('0', 400) + "1E405", 10000},
        PointRow{"DigitsOffsetExponent", "1" + repeated('0', 400) + "E-400", 1},
        PointRow{"TooManyHexadecimalDigits", "&H1" + repeated('0', 256), std::nullopt}),
    rowName<PointRow>);

// No time limit is set here; slow work would show as a test that seems to hang.
TEST(PointReaderLongText, StaysLinear)
{
    // A pasted wall of digits: quadratic work here would take minutes.
    constexpr int Count = 200'000;
    // Far beyond the largest double, so it is refused once the size is known.
    EXPECT_EQ(lireNombrePoint(repeated('9', Count)), std::nullopt);
    EXPECT_EQ(lireNombrePoint("0." + repeated('0', Count) + "1"), 0.0);
    // 200000 ones with an exponent of -199999 leave one digit before the point, so the value is
    // 1.111… and neither too large nor too small.
    EXPECT_EQ(lireNombrePoint(repeated('1', Count) + "E-" + QString::number(Count - 1)),
              1.1111111111111112);
    EXPECT_EQ(lireNombrePoint("&O" + repeated('7', Count)), std::nullopt);
}

struct DecimalPointRow
{
    const char *name;
    const char *text;
    // Raw ten-thousandths, as in the tables above; nullopt if the text does not give a Decimal.
    std::optional<std::int64_t> raw;
};

class DecimalPointReader : public ::testing::TestWithParam<DecimalPointRow>
{};

// The rows are plain ASCII, so reading them as Latin-1 loses nothing.
TEST_P(DecimalPointReader, RoundsWhatWasRead)
{
    EXPECT_EQ(rawOf(lireDecimalPoint(QString::fromLatin1(GetParam().text))), GetParam().raw);
}

// A value can fail at two stages. 1E15 reads well as a double but exceeds the Decimal range, which
// ends near 9.2E14, while 1E400 is already too large for a double. "72,5" stops at the comma and
// gives 72, hence 720000.
INSTANTIATE_TEST_SUITE_P(Table, DecimalPointReader,
                         ::testing::Values(DecimalPointRow{"Weight", "55.5", 555000},
                                           DecimalPointRow{"CommaStops", "72,5", 720000},
                                           DecimalPointRow{"HalfToEven", "0.00015", 2},
                                           DecimalPointRow{"FifthDecimalDown", "0.00004", 0},
                                           DecimalPointRow{"NoDigits", "abc", 0},
                                           DecimalPointRow{"NearLowestLimit", "-922337203685477.5",
                                                           -9223372036854775000},
                                           DecimalPointRow{"OutOfRange", "1E15", std::nullopt},
                                           DecimalPointRow{"TooLargeForDouble", "1E400",
                                                           std::nullopt}),
                         rowName<DecimalPointRow>);

// --- Typed values -----------------------------------------------------------------------

QString commasAsPoints(QString text)
{
    // The parameter is taken by value, so the replacement works on a copy and the row's own text
    // keeps its commas.
    return text.replace(QLatin1Char(','), QLatin1Char('.'));
}

// A typed value reads as the point rule reads the same text with a point for every comma.
TEST_P(PointReader, ReadsTheSameWhenTypedWithPointsForCommas)
{
    // Belongs to the PointReader suite and so runs over its whole table. Only the two readers are
    // compared, not the expected value in the row: "72,5" is 72 in that table but reads as 72.5 on
    // both sides here.
    EXPECT_EQ(lireNombreSaisi(GetParam().text), lireNombrePoint(commasAsPoints(GetParam().text)));
}

// Reuses PointRow for texts with a comma, whose expected values hold for the typed reader.
class TypedReader : public ::testing::TestWithParam<PointRow>
{};

TEST_P(TypedReader, TakesTheCommaAsDecimalSeparatorUnderEveryLocale)
{
    for (const LocaleSetting &setting : localeSettings()) {
        SCOPED_TRACE(setting.name);
        LocaleGuard guard(setting.locale);
        CNumericGuard cGuard(setting.cNumericLocale);
        EXPECT_EQ(lireNombreSaisi(GetParam().text), GetParam().value);
        // Checks the table itself against the point rule: both readings must give the value
        // written in the row, not merely agree with each other.
        EXPECT_EQ(lireNombrePoint(commasAsPoints(GetParam().text)), GetParam().value);
    }
}

// The comma and the point are the same separator here, and the second one ends the number
// whichever it is: "1,5.2" and "1.5,2" both give 1.5. No separator is taken within an exponent or
// a hexadecimal number, so "1E2,5" is 100 and "&H1,8" is 1.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedReader,
    ::testing::Values(
        PointRow{"Glucose", "1,10", 1.1}, PointRow{"Weight", "85,5", 85.5},
        PointRow{"CommaIsCorrectlyRounded", "0,1", 0.1}, PointRow{"SecondCommaStops", "1,5,2", 1.5},
        PointRow{"CommaAfterPointStops", "1.5,2", 1.5},
        PointRow{"PointAfterCommaStops", "1,5.2", 1.5}, PointRow{"NoWholePart", ",5", 0.5},
        PointRow{"TrailingComma", "5,", 5}, PointRow{"CommaAlone", ",", 0},
        PointRow{"Negative", "-72,6", -72.6}, PointRow{"BlanksAroundComma", " 72 , 6 ", 72.6},
        PointRow{"ThousandsSpace", "1 000,5", 1000.5}, PointRow{"ThenExponent", "1,5E2", 150},
        PointRow{"CommaInExponentStops", "1E2,5", 100},
        PointRow{"HexadecimalStopsAtComma", "&H1,8", 1},
        PointRow{"TooLarge", "1,5E400", std::nullopt}),
    rowName<PointRow>);

class TypedDecimalReader : public ::testing::TestWithParam<DecimalPointRow>
{};

// Only a few rows are needed, enough to show that the comma is taken and that rounding and range
// are those of the point version.
TEST_P(TypedDecimalReader, RoundsWhatWasRead)
{
    EXPECT_EQ(rawOf(lireDecimalSaisi(QString::fromLatin1(GetParam().text))), GetParam().raw);
}

INSTANTIATE_TEST_SUITE_P(Table, TypedDecimalReader,
                         ::testing::Values(DecimalPointRow{"Weight", "72,6", 726000},
                                           DecimalPointRow{"HalfToEven", "0,00015", 2},
                                           DecimalPointRow{"OutOfRange", "1E15", std::nullopt}),
                         rowName<DecimalPointRow>);

// --- Regional readers -------------------------------------------------------------------

// The desktops a French physician may type on: the values read as on a French one under all.
std::vector<std::pair<const char *, QLocale>> desktops()
{
    // The list mixes commas and points as decimal separators and includes an Arabic locale. The C
    // locale stands for a system with no regional setting.
    return {{"fr_FR", frenchLocale()},
            {"fr_CH", QLocale(QLocale::French, QLocale::Switzerland)},
            {"en_US", englishLocale()},
            {"de_DE", QLocale(QLocale::German, QLocale::Germany)},
            {"ar_EG", QLocale(QLocale::Arabic, QLocale::Egypt)},
            {"C", QLocale::c()}};
}

struct RegionalRow
{
    const char *name;
    const char *text;
    // nullopt for any text that is not wholly a number, the empty one included, where the point
    // reader would give 0.
    std::optional<double> value;
};

class RegionalReader : public ::testing::TestWithParam<RegionalRow>
{};

// Reading the text as UTF-8 matters for the row that groups its digits with a narrow no-break
// space.
TEST_P(RegionalReader, ReadsTheFrenchFormatUnderEveryDesktop)
{
    for (const auto &[name, locale] : desktops()) {
        LocaleGuard guard(locale);
        EXPECT_EQ(lireNombreRegional(QString::fromUtf8(GetParam().text)), GetParam().value) << name;
    }
}

// The comma is always the decimal separator, so "1,000" is 1 and not a thousand. A point is
// refused instead of ending the number as in the point reader, which is why "175.9" gives nothing
// rather than 175. Blanks around the number are allowed, letters after it are not.
INSTANTIATE_TEST_SUITE_P(
    Table, RegionalReader,
    ::testing::Values(
        RegionalRow{"Comma", "175,9", 175.9}, RegionalRow{"RejectsPoint", "175.9", std::nullopt},
        RegionalRow{"Grouping", "1 000,5", 1000.5},
        RegionalRow{"NarrowNoBreakSpaceGrouping", "1\u202f000,5", 1000.5},
        RegionalRow{"CommaBeforeThreeDigitsIsDecimal", "1,000", 1},
        RegionalRow{"RejectsEnglishGrouping", "1,000.5", std::nullopt},
        RegionalRow{"RejectsGermanGrouping", "1.000,5", std::nullopt},
        RegionalRow{"TrailingComma", "80,", 80}, RegionalRow{"Negative", "-2,5", -2.5},
        RegionalRow{"Exponent", "1,5e2", 150}, RegionalRow{"BlanksAround", " \t175,9  ", 175.9},
        RegionalRow{"Empty", "", std::nullopt}, RegionalRow{"OnlyBlanks", "   ", std::nullopt},
        RegionalRow{"Letters", "abc", std::nullopt},
        RegionalRow{"TrailingLetters", "12abc", std::nullopt},
        RegionalRow{"Infinity", "inf", std::nullopt}, RegionalRow{"NotANumber", "nan", std::nullopt},
        RegionalRow{"Overflow", "1e400", std::nullopt}),
    rowName<RegionalRow>);

// Whatever a French desktop reads, plain digits (which take a shortcut past the locale's parser)
// or not, reads the same under every other desktop.
TEST(RegionalReaderOnEveryDesktop, ReadsWhatAFrenchDesktopReads)
{
    // Built explicitly as French, so the reference stays the same while the guard below changes
    // the desktop's locale.
    const QLocale french = frenchLocale();
    // Mixes plain digits, signs, groupings and malformed texts. In the last one the escape takes
    // exactly four hexadecimal digits, so it is a no-break space followed by 000.
    const char *const texts[] = {"0",         "7",          "175",  "007",    "32767",
                                 "123456789", "1234567890", "80,5", "24,7",   "1,234",
                                 "1 750",     "+3",         "-0",   "12,5,3", "1e3",
                                 "175.9",     "1.000",      "'",    ",5",     "1\u00a0000"};
    for (const auto &[name, locale] : desktops()) {
        LocaleGuard guard(locale);
        for (const char *text : texts) {
            bool ok = false;
            const double expected = french.toDouble(QString::fromUtf8(text), &ok);
            EXPECT_EQ(lireNombreRegional(QString::fromUtf8(text)),
                      ok ? std::optional<double>(expected) : std::nullopt)
                << name << " " << text;
        }
    }
}

struct RegionalWholeRow
{
    const char *name;
    const char *text;
    // Sixteen bits, -32768 to 32767; nullopt for a text that is no number or a value outside that
    // range.
    std::optional<std::int16_t> value;
};

class RegionalWholeReader : public ::testing::TestWithParam<RegionalWholeRow>
{};

// Rounding is toward minus infinity, so "-2,5" gives -3 and not -2.
TEST_P(RegionalWholeReader, RoundsDownIntoSixteenBitsUnderEveryDesktop)
{
    for (const auto &[name, locale] : desktops()) {
        LocaleGuard guard(locale);
        EXPECT_EQ(lireEntierRegional(QString::fromUtf8(GetParam().text)), GetParam().value) << name;
    }
}

// The range applies to the rounded value: "32767,9" goes down to 32767 and is accepted, while
// "-32768,5" goes down to -32769 and is refused. A point is refused here as in the regional reader
// for fractions.
INSTANTIATE_TEST_SUITE_P(Table, RegionalWholeReader,
                         ::testing::Values(RegionalWholeRow{"Whole", "175", 175},
                                           RegionalWholeRow{"FractionDown", "175,9", 175},
                                           RegionalWholeRow{"NegativeDown", "-2,5", -3},
                                           RegionalWholeRow{"RejectsPoint", "175.9", std::nullopt},
                                           RegionalWholeRow{"BlanksAround", "  80 ", 80},
                                           RegionalWholeRow{"Empty", "", std::nullopt},
                                           RegionalWholeRow{"Letters", "abc", std::nullopt},
                                           RegionalWholeRow{"Largest", "32767,9", 32767},
                                           RegionalWholeRow{"AboveLargest", "32768", std::nullopt},
                                           RegionalWholeRow{"TooLarge", "40000", std::nullopt},
                                           RegionalWholeRow{"Lowest", "-32768", -32768},
                                           RegionalWholeRow{"BelowLowestByFraction", "-32768,5",
                                                            std::nullopt},
                                           RegionalWholeRow{"Infinity", "inf", std::nullopt}),
                         rowName<RegionalWholeRow>);

// What a field's text holds before the readers take it: a number at its start, and a number
// and nothing else.
struct TypedNumberRow
{
    const char *name;
    const char *text;
    // True even if other text follows the number, as in "70 kg".
    bool startsWithNumber;
    // The stricter test: in this table it is never true where startsWithNumber is false.
    bool plain;
};

class TypedNumber : public ::testing::TestWithParam<TypedNumberRow>
{};

// Puts both questions to the same text, so each row shows where the two answers part.
TEST_P(TypedNumber, IsFoundAsTheReadersWouldTakeIt)
{
    const QString text = QString::fromUtf8(GetParam().text);
    EXPECT_EQ(startsWithNumber(text), GetParam().startsWithNumber);
    EXPECT_EQ(isPlainNumber(text), GetParam().plain);
}

// An exponent or a hexadecimal prefix starts a number but is not plain. "&O8" does not start one,
// because 8 is no octal digit and nothing is left to read after the prefix. A sign and a separator
// may come before the first digit, but a separator alone is no number.
INSTANTIATE_TEST_SUITE_P(
    Table, TypedNumber,
    ::testing::Values(TypedNumberRow{"Whole", "72", true, true},
                      TypedNumberRow{"CommaAndBlanks", " 1 200,5 ", true, true},
                      TypedNumberRow{"SignedSeparatorFirst", "-,5", true, true},
                      TypedNumberRow{"WithAUnit", "70 kg", true, false},
                      TypedNumberRow{"Exponent", "1e3", true, false},
                      TypedNumberRow{"Hexadecimal", "&H1F", true, false},
                      TypedNumberRow{"OctalDigitOutOfBase", "&O8", false, false},
                      TypedNumberRow{"Letters", "abc", false, false},
                      TypedNumberRow{"LoneSeparator", ",", false, false},
                      TypedNumberRow{"Empty", "", false, false}),
    rowName<TypedNumberRow>);

} // namespace
