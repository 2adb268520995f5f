/*
 * Checks the conversion engine on values alone, with no window. A typed text, a factor and a
 * direction go into convertir, which gives back either a Converted or a Problem; outcomeOf reduces
 * that to one comparable Outcome, so a single table can hold successes and refusals alike. The
 * remaining tests look at what surrounds the result: the number as it was read, the French
 * reasons, the operation put into words, the source of the factor and the worked examples.
 */
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/conversion/engine/conversion.h"
#include "tools/conversion/engine/conversionexamples.h"

#include <gtest/gtest.h>

#include <ostream>

using conversion::convertir;
using conversion::Direction;
using conversion::Problem;

namespace conversion {

// Declared in the namespace of Problem because GoogleTest finds PrintTo by argument-dependent
// lookup. A failed comparison then prints the French reason instead of the bytes of the value.
inline void PrintTo(Problem problem, std::ostream *os)
{
    *os << problemText(problem).toStdString();
}

} // namespace conversion

namespace {

// What the other box shows, or why it shows nothing.
using Outcome = std::variant<QString, Problem>;

// Keeps only the shown text of a success; the number read is dropped here and checked by
// ConversionInput.
Outcome outcomeOf(const std::variant<conversion::Converted, Problem> &converted)
{
    if (const auto *problem = std::get_if<Problem>(&converted))
        return *problem;
    return std::get<conversion::Converted>(converted).shown;
}

// One row of the table. The factor is text, read before the conversion, while the typed value goes
// to convertir untouched, blanks and comma included.
struct ConversionCase
{
    const char *name;
    const char *factor;
    Direction direction;
    QString typed;
    // A string literal in a row makes this a QString, a Problem value makes it a refusal, so the
    // row itself says which outcome is expected.
    Outcome result;
};

class Conversions : public ::testing::TestWithParam<ConversionCase>
{};

TEST_P(Conversions, WriteTheOtherBoxOrSayWhyNot)
{
    const ConversionCase &row = GetParam();
    // A row's factor must be readable, since value() is taken at once. A factor of "0" reads well
    // and reaches convertir as zero, which is the case that gives NoFactor.
    const Decimal factor = lireDecimalPoint(QString::fromUtf8(row.factor)).value();
    const Outcome outcome = outcomeOf(convertir(row.typed, factor, row.direction));
    if (const auto *expected = std::get_if<QString>(&row.result)) {
        // The message is evaluated just when the assertion fails, that is when the outcome holds a
        // Problem, so the std::get in it cannot throw.
        ASSERT_TRUE(std::holds_alternative<QString>(outcome))
            << conversion::problemText(std::get<Problem>(outcome)).toStdString();
        EXPECT_EQ(std::get<QString>(outcome), *expected);
    } else {
        // Comparing the variants checks the kind as well as the value: a converted text where a
        // Problem was expected fails too.
        EXPECT_EQ(outcome, row.result);
    }
}

constexpr Direction ToMolar = Direction::MassToMolar;
constexpr Direction ToMass = Direction::MolarToMass;

INSTANTIATE_TEST_SUITE_P(
    Values, Conversions,
    ::testing::Values(
        ConversionCase{"mass_to_molar", "5.55", ToMolar, "1", "5.55"},
        ConversionCase{"and_back", "5.55", ToMass, "5.55", "1"},
        ConversionCase{"cut_not_rounded", "8.84", ToMass, "2.5", "0.28"},
        ConversionCase{"tiny_value_cut_to_zero", "1", ToMolar, "0.004", "0"},
        ConversionCase{"zero_is_a_concentration", "5.55", ToMolar, "0", "0"},
        ConversionCase{"decimal_comma", "1", ToMolar, "12,5", "12.5"},
        ConversionCase{"blanks_between_digits", "1", ToMolar, " 1 200,5 ", "1200.5"},
        ConversionCase{"glucose_with_comma", "5.551", ToMolar, "1,26", "6.99"},
        ConversionCase{"exact_hundredths_kept", "1", ToMolar, "1.15", "1.15"},
        ConversionCase{"glucose", "5.551", ToMolar, "1.26", "6.99"},
        ConversionCase{"bare_decimal_part", "1", ToMolar, ",5", "0.5"},
        ConversionCase{"exponent", "1", ToMolar, "1E3", "1000"},
        ConversionCase{"small_factor_divides", "0.0001", ToMass, "1", "10000"},
        ConversionCase{"large_but_representable", "1", ToMolar, "1E12", "1000000000000"},
        // Read as 0 before, and reported as « 0 g/l » typed.
        ConversionCase{"text_without_number", "5.551", ToMass, "abc", Problem::Unreadable},
        ConversionCase{"number_and_unit", "5.551", ToMolar, "12 mg", Problem::Unreadable},
        ConversionCase{"second_separator", "1", ToMolar, "1,5,2", Problem::Unreadable},
        ConversionCase{"sign_alone", "1", ToMolar, "-", Problem::Unreadable},
        ConversionCase{"hexadecimal", "1", ToMolar, "&H10", Problem::Unreadable},
        ConversionCase{"empty_box", "5.551", ToMolar, "", Problem::Empty},
        ConversionCase{"blank_box", "5.551", ToMolar, "  ", Problem::Empty},
        ConversionCase{"negative_value", "5.55", ToMolar, "-1", Problem::Negative},
        ConversionCase{"small_negative", "1", ToMolar, "-0.001", Problem::Negative},
        ConversionCase{"factor_zero_to_molar", "0", ToMolar, "5", Problem::NoFactor},
        ConversionCase{"factor_zero_to_mass", "0", ToMass, "5", Problem::NoFactor},
        ConversionCase{"product_beyond_the_range", "5.55", ToMolar, "1E300", Problem::TooLarge},
        ConversionCase{"quotient_beyond_the_range", "0.0001", ToMass, "1E12", Problem::TooLarge},
        ConversionCase{"cut_beyond_the_range", "1", ToMolar, "9E14", Problem::TooLarge},
        ConversionCase{"typed_beyond_a_double", "1", ToMolar, "1E400", Problem::TooLarge}),
    [](const ::testing::TestParamInfo<ConversionCase> &info) {
        // GoogleTest accepts only letters, digits and underscores here, and each name must be
        // unique within the suite.
        return std::string(info.param.name);
    });

// The window's summary reports the value as the conversion read it; one too large for the
// fixed-point type is not reported, though its conversion is shown.
TEST(ConversionInput, IsTheNumberRead)
{
    const Decimal glucose = lireDecimalPoint(u"5.551").value();
    const auto read = convertir(u"1,26", glucose, ToMolar);
    ASSERT_TRUE(std::holds_alternative<conversion::Converted>(read));
    EXPECT_EQ(std::get<conversion::Converted>(read).typed, Decimal::fromDouble(1.26));
    const Decimal tiny = lireDecimalPoint(u"0.0001").value();
    // 1E15 × 0.0001 = 1E11: the result fits although the typed value does not, so the size of the
    // typed value alone must not refuse the conversion.
    const auto large = convertir(u"1E15", tiny, ToMolar);
    ASSERT_TRUE(std::holds_alternative<conversion::Converted>(large));
    EXPECT_EQ(std::get<conversion::Converted>(large).typed, std::nullopt);
    EXPECT_EQ(std::get<conversion::Converted>(large).shown, "100000000000");
}

TEST(ConversionProblems, EachHasItsOwnFrenchReason)
{
    QStringList texts;
    // The reasons are listed by hand, so a Problem added to the enumeration has to be added here
    // to be checked.
    for (const Problem problem : {Problem::Empty, Problem::Unreadable, Problem::Negative,
                                  Problem::TooLarge, Problem::NoFactor}) {
        const QString text = conversion::problemText(problem);
        EXPECT_FALSE(text.isEmpty());
        // Looked up before the text is appended, otherwise each text would find itself.
        EXPECT_FALSE(texts.contains(text)) << text.toStdString();
        EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
        texts.append(text);
    }
    // The factor comes from the data file, so this reason has to tell the user which file to look
    // at.
    EXPECT_TRUE(conversion::problemText(Problem::NoFactor).contains("Conv.txt"));
}

// What the converted value is made of, in the words of the record.
TEST(ConversionReading, GivesTheTypedValueTheOperationAndTheFactorsFile)
{
    const Decimal glucose = lireDecimalPoint(u"5.55").value();
    const Decimal uric = lireDecimalPoint(u"5.948").value();
    // The direction picks the sign: × from mass to molar, ÷ the other way. Numbers take the French
    // comma here, unlike the converted text, which has a point.
    EXPECT_EQ(conversion::reading(Decimal::fromDouble(1.8).value(), "g/l", glucose, ToMolar)
                  .withReference(),
              "1,8 g/l × 5,55 (facteur de Conv.txt)");
    EXPECT_EQ(conversion::reading(Decimal::fromInt(300).value(), "µmol/l", uric, ToMass)
                  .withReference(),
              "300 µmol/l ÷ 5,948 (facteur de Conv.txt)");
}

// No paper gives the factors: the source is the data file, named with the factor used.
TEST(ConversionSources, NameTheFactorAndTheFileItCameFrom)
{
    // The dosage name and the factor are both put into the citation, so the source is built for
    // each measurement rather than fixed.
    const QList<Source> sources = conversion::sources("Glucose", lireDecimalPoint(u"5.55").value());
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.first().citation,
              "valeur molaire = valeur en masse × 5,55, facteur du dosage «\u00a0Glucose\u00a0» "
              "dans le fichier Conv.txt.");
    EXPECT_TRUE(sources.first().limits.contains("coupé au centième"));
    for (const QString &text : {sources.first().citation, sources.first().limits})
        EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
}

TEST(ConversionWorkedExamples, AreTheWindowsWorkedValues)
{
    const std::vector<WorkedExample> rows = conversionWorkedExamples();
    ASSERT_EQ(rows.size(), 4u);
    QStringList computed;
    for (const WorkedExample &row : rows) {
        EXPECT_TRUE(row.passes()) << row.inputs.toStdString();
        EXPECT_EQ(row.origin, WorkedExample::Origin::ProgramValue);
        computed.append(row.computed);
    }
    // passes() compares each example with its own expectation; this list also pins the values and
    // their order, so an example changed together with its expectation is still noticed.
    EXPECT_EQ(computed, QStringList({"5,55", "1", "0,28", "0"}));
}

} // namespace
