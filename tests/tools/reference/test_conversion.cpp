#include "engine/resulttext.h"
#include "tests/common/coreprinters.h"
#include "tools/reference/engine/conversion.h"

#include <gtest/gtest.h>

using conversion::convertir;
using conversion::Direction;

namespace {

struct ConversionCase
{
    const char *name;
    const char *factor;
    Direction direction;
    QString typed;
    std::optional<QString> result;
};

class Conversions : public ::testing::TestWithParam<ConversionCase>
{};

TEST_P(Conversions, WriteTheOtherBox)
{
    const ConversionCase &row = GetParam();
    const Decimal factor = lireDecimalPoint(QString::fromUtf8(row.factor)).value();
    // The text the window writes from the value.
    const std::optional<conversion::Converted> converted = convertir(row.typed, factor,
                                                                     row.direction);
    EXPECT_EQ(converted ? ArrondiSansEspace(converted->value) : std::nullopt, row.result);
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
        ConversionCase{"decimal_comma", "1", ToMolar, "12,5", "12.5"},
        ConversionCase{"second_separator_stops", "1", ToMolar, "1,5,2", "1.5"},
        ConversionCase{"glucose_with_comma", "5.551", ToMolar, "1,26", "6.99"},
        ConversionCase{"exact_hundredths_kept", "1", ToMolar, "1.15", "1.15"},
        ConversionCase{"glucose", "5.551", ToMolar, "1.26", "6.99"},
        ConversionCase{"empty_box_is_zero", "5.551", ToMolar, "", "0"},
        ConversionCase{"text_without_number_is_zero", "5.551", ToMass, "abc", "0"},
        ConversionCase{"negative_value", "5.55", ToMolar, "-1", "-5.55"},
        ConversionCase{"small_negative_goes_down", "1", ToMolar, "-0.001", "-0.01"},
        ConversionCase{"small_factor_divides", "0.0001", ToMass, "1", "10000"},
        ConversionCase{"large_but_representable", "1", ToMolar, "1E12", "1000000000000"},
        ConversionCase{"factor_zero_to_molar_writes_nothing", "0", ToMolar, "5", std::nullopt},
        ConversionCase{"factor_zero_to_mass_writes_nothing", "0", ToMass, "5", std::nullopt},
        ConversionCase{"product_beyond_the_range", "5.55", ToMolar, "1E300", std::nullopt},
        ConversionCase{"quotient_beyond_the_range", "0.0001", ToMass, "1E12", std::nullopt},
        ConversionCase{"cut_beyond_the_range", "1", ToMolar, "9E14", std::nullopt},
        ConversionCase{"typed_beyond_a_double", "1", ToMolar, "1E400", std::nullopt}),
    [](const ::testing::TestParamInfo<ConversionCase> &info) {
        return std::string(info.param.name);
    });

// The window's summary reports the value as the conversion read it; one too large for the
// fixed-point type is not reported, though its conversion is shown.
TEST(ConversionInput, IsTheNumberRead)
{
    const Decimal glucose = lireDecimalPoint(u"5.551").value();
    EXPECT_EQ(convertir(u"1,26", glucose, ToMolar)->typed, Decimal::fromDouble(1.26));
    const Decimal tiny = lireDecimalPoint(u"0.0001").value();
    const auto large = convertir(u"1E15", tiny, ToMolar);
    ASSERT_TRUE(large.has_value());
    EXPECT_EQ(large->typed, std::nullopt);
    EXPECT_EQ(ArrondiSansEspace(large->value), "100000000000");
}

} // namespace
