#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/weight/engine/weightindices.h"
#include "tools/weight/engine/weightreadings.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;

Decimal value(std::int64_t raw)
{
    return Decimal::fromRaw(raw);
}

// --- The classes of the body mass index -----------------------------------------------------

struct BmiRow
{
    const char *name;
    std::int64_t raw; // ten-thousandths
    const char *reading;
};

class BmiClasses : public ::testing::TestWithParam<BmiRow>
{};

TEST_P(BmiClasses, FollowTheValueTheBoxShows)
{
    const BmiRow &row = GetParam();
    const std::optional<Reading> reading = bmiReading(value(row.raw));
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->text, QString::fromUtf8(row.reading));
    EXPECT_EQ(reading->reference, QStringLiteral("OMS 2000"));
    EXPECT_EQ(reading->withReference(),
              QString::fromUtf8(row.reading) + QStringLiteral(" (OMS 2000)"));
}

// WHO's classes (Technical Report Series 894, 2000) are written to hundredths: underweight
// below 18.50, normal 18.50-24.99, pre-obese 25.00-29.99, obese I 30.00-34.99, II 35.00-39.99,
// III from 40.00. The box cuts to hundredths, so a value a hair below a limit shows below it
// and reads the class below, as the physician sees it.
INSTANTIATE_TEST_SUITE_P(
    Limits, BmiClasses,
    ::testing::Values(BmiRow{"AnIndexOf18_49IsUnderweight", 184900, "maigreur"},
                      BmiRow{"AnIndexOf18_50IsANormalWeight", 185000, "poids normal"},
                      BmiRow{"AnIndexOf22_85IsANormalWeight", 228571, "poids normal"},
                      BmiRow{"AnIndexJustUnder25ShowsAs24_99AndIsANormalWeight", 249999,
                             "poids normal"},
                      BmiRow{"AnIndexOf25IsOverweight", 250000, "surpoids"},
                      BmiRow{"AnIndexOf29_99IsOverweight", 299900, "surpoids"},
                      BmiRow{"AnIndexOf30IsObesityClassI", 300000, "obésité classe I"},
                      BmiRow{"AnIndexOf34_99IsObesityClassI", 349999, "obésité classe I"},
                      BmiRow{"AnIndexOf35IsObesityClassII", 350000, "obésité classe II"},
                      BmiRow{"AnIndexOf39_99IsObesityClassII", 399900, "obésité classe II"},
                      BmiRow{"AnIndexOf40IsObesityClassIII", 400000, "obésité classe III"},
                      BmiRow{"AnIndexOf80IsObesityClassIII", 800000, "obésité classe III"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BmiReading, AnIndexThatIsNotPositiveHasNoClass)
{
    // A negative weight is computed by the window as typed; no class describes its result.
    EXPECT_FALSE(bmiReading(value(0)));
    EXPECT_FALSE(bmiReading(value(-228571)));
    // Cut toward minus infinity as the box is: -0.0001 shows -0.01, still no class.
    EXPECT_FALSE(bmiReading(value(-1)));
}

TEST(BmiReading, AChildGetsNoAdultClassAndIsToldHowItsIndexIsRead)
{
    const std::optional<Reading> child = bmiReading(value(300000), 12);
    ASSERT_TRUE(child);
    EXPECT_EQ(child->text, QStringLiteral("pas de classe de l'adulte avant 18 ans"));
    EXPECT_TRUE(child->note.contains(QStringLiteral("courbes de corpulence")));
    // From 18 years on, and while the age is not typed (0), the adult's classes hold.
    EXPECT_EQ(bmiReading(value(300000), 18)->text, QStringLiteral("obésité classe I"));
    EXPECT_EQ(bmiReading(value(300000), 0)->text, QStringLiteral("obésité classe I"));
}

TEST(BmiReading, TheWindowsOwnComputationReadsAtTheLimitAsItShows)
{
    // 72.24 kg for 1.70 m: 24.9965, shown 24,99 (cut, not rounded): a normal weight.
    WeightInputs inputs;
    inputs.Taille = 170;
    inputs.Poids = *lireDecimalPoint(u"72.24");
    const std::optional<Decimal> bmi = computeWeightIndices(inputs).bmi;
    ASSERT_TRUE(bmi);
    EXPECT_EQ(bmiClassOf(*bmi), BmiClass::PoidsNormal);
    inputs.Poids = *lireDecimalPoint(u"72.25");
    EXPECT_EQ(bmiClassOf(*computeWeightIndices(inputs).bmi), BmiClass::Surpoids);
}

// --- The waist-to-hip ratio -----------------------------------------------------------------

struct RatioRow
{
    const char *name;
    std::int64_t raw;
    bool homme;
    bool increased;
};

class WaistHip : public ::testing::TestWithParam<RatioRow>
{};

TEST_P(WaistHip, TheThresholdItselfIsIncreasedRisk)
{
    const RatioRow &row = GetParam();
    const std::optional<Reading> reading = waistHipReading(value(row.raw), row.homme);
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->reference, QStringLiteral("OMS 2008"));
    EXPECT_EQ(reading->text.startsWith(QStringLiteral("risque de complications métaboliques "
                                                      "nettement augmenté")),
              row.increased)
        << reading->text.toStdString();
    EXPECT_TRUE(reading->text.contains(row.homme ? QStringLiteral("0,90 chez l'homme")
                                                 : QStringLiteral("0,85 chez la femme")));
}

// WHO's expert consultation (2008, published 2011): substantially increased risk of metabolic
// complications from 0.90 for a man and 0.85 for a woman. 0.8999 shows 0,89: below.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, WaistHip,
    ::testing::Values(RatioRow{"AManAt0_89IsBelow", 8900, true, false},
                      RatioRow{"AManJustUnder0_90ShowsAs0_89AndIsBelow", 8999, true, false},
                      RatioRow{"AManAt0_90IsAtIncreasedRisk", 9000, true, true},
                      RatioRow{"AWomanAt0_84IsBelow", 8400, false, false},
                      RatioRow{"AWomanAt0_85IsAtIncreasedRisk", 8500, false, true},
                      RatioRow{"AWomanAt0_89IsAtIncreasedRiskWhereAManIsNot", 8900, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(WaistHipReading, ARatioThatIsNotPositiveHasNoReading)
{
    EXPECT_FALSE(waistHipReading(value(0), true));
    EXPECT_FALSE(waistHipReading(value(-8000), false));
}

// --- Sources ---------------------------------------------------------------------------------

TEST(WeightSources, EachFormulaNamesItsSourceAndTheWindowsFormsAreNamed)
{
    const QList<Source> sources = weightSources();
    ASSERT_EQ(sources.size(), 4);
    for (const Source &s : sources) {
        EXPECT_FALSE(s.formula.isEmpty());
        EXPECT_FALSE(s.citation.isEmpty()) << s.formula.toStdString();
        for (const QString &text : {s.formula, s.citation, s.variant, s.limits})
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    }
    // The two ideal weights whose published forms differ from the window's say which it is.
    EXPECT_TRUE(sources[0].variant.contains(QStringLiteral("divise par 2 chez la femme")));
    EXPECT_TRUE(sources[1].variant.contains(QStringLiteral("selon le sexe")));
    EXPECT_TRUE(sources[2].citation.contains(QStringLiteral("894")));
    EXPECT_TRUE(sources[3].citation.contains(QStringLiteral("2008")));
}

TEST(WeightReadings, EveryTextKeepsFrenchTypography)
{
    for (const std::int64_t raw : {184900, 250000, 400000}) {
        const Reading r = *bmiReading(value(raw), 12);
        EXPECT_EQ(testing_support::frenchTypographyFaults(r.text + r.note), QStringList());
    }
    for (const bool homme : {true, false}) {
        for (const std::int64_t raw : {8000, 9500}) {
            const Reading r = *waistHipReading(value(raw), homme);
            EXPECT_EQ(testing_support::frenchTypographyFaults(r.text), QStringList());
        }
    }
}

} // namespace
