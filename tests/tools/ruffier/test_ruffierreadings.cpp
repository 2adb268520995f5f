#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/ruffier/engine/ruffierreadings.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;

struct BandRow
{
    const char *name;
    std::int64_t raw; // ten-thousandths
    const char *reading;
    bool seeADoctor;
};

class RuffierBands : public ::testing::TestWithParam<BandRow>
{};

TEST_P(RuffierBands, EachLimitBelongsToTheBandAbove)
{
    const BandRow &row = GetParam();
    const Reading reading = ruffier::ruffierReading(Decimal::fromRaw(row.raw));
    EXPECT_EQ(reading.text, QString::fromUtf8(row.reading));
    EXPECT_EQ(reading.reference, QStringLiteral("barème usuel de médecine du sport"));
    EXPECT_EQ(!reading.note.isEmpty(), row.seeADoctor);
}

// The grid French sports medicine uses for the Ruffier index: below 0 very good, 0 to 5 good,
// 5 to 10 average, 10 to 15 insufficient, 15 and above poor (a further examination).
INSTANTIATE_TEST_SUITE_P(
    Grid, RuffierBands,
    ::testing::Values(
        BandRow{"MinusTwoIsAVeryGoodAdaptation", -20000, "très bonne adaptation à l'effort", false},
        BandRow{"MinusATenthIsAVeryGoodAdaptation", -1000, "très bonne adaptation à l'effort",
                false},
        BandRow{"ZeroIsAGoodAdaptation", 0, "bonne adaptation à l'effort", false},
        BandRow{"FourPointNineIsAGoodAdaptation", 49000, "bonne adaptation à l'effort", false},
        BandRow{"FiveIsAnAverageAdaptation", 50000, "adaptation à l'effort moyenne", false},
        BandRow{"EightIsAnAverageAdaptation", 80000, "adaptation à l'effort moyenne", false},
        BandRow{"TenIsAnInsufficientAdaptation", 100000, "adaptation à l'effort insuffisante", true},
        BandRow{"FifteenIsAPoorAdaptation", 150000, "mauvaise adaptation à l'effort", true}),
    [](const auto &info) { return std::string(info.param.name); });

class DicksonBands : public ::testing::TestWithParam<BandRow>
{};

TEST_P(DicksonBands, EachLimitBelongsToTheBandAbove)
{
    const BandRow &row = GetParam();
    const Reading reading = ruffier::dicksonReading(Decimal::fromRaw(row.raw));
    EXPECT_EQ(reading.text, QString::fromUtf8(row.reading));
    EXPECT_EQ(!reading.note.isEmpty(), row.seeADoctor);
}

// The Ruffier-Dickson grid: below 0 excellent, then bands of 2 up to 10, poor from 10.
INSTANTIATE_TEST_SUITE_P(
    Grid, DicksonBands,
    ::testing::Values(
        BandRow{"MinusOneIsAnExcellentAdaptation", -10000, "excellente adaptation à l'effort",
                false},
        BandRow{"ZeroIsAVeryGoodAdaptation", 0, "très bonne adaptation à l'effort", false},
        BandRow{"OnePointNineIsAVeryGoodAdaptation", 19000, "très bonne adaptation à l'effort",
                false},
        BandRow{"TwoPointSixIsAGoodAdaptation", 26000, "bonne adaptation à l'effort", false},
        BandRow{"FourIsAnAverageAdaptation", 40000, "adaptation à l'effort moyenne", false},
        BandRow{"SixIsALowAdaptation", 60000, "adaptation à l'effort faible", false},
        BandRow{"EightPointTwoIsAVeryLowAdaptation", 82000, "adaptation à l'effort très faible",
                false},
        BandRow{"TenIsAPoorAdaptation", 100000, "mauvaise adaptation à l'effort", true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(RuffierSources, BothFormulasNameDicksonsPaperAndTheGridTheyAreReadBy)
{
    const QList<Source> sources = ruffier::ruffierSources();
    ASSERT_EQ(sources.size(), 2);
    for (const Source &s : sources) {
        EXPECT_TRUE(s.citation.contains(QStringLiteral("Dickson J")));
        EXPECT_TRUE(s.citation.contains(QStringLiteral("1950")));
        EXPECT_FALSE(s.limits.isEmpty());
        for (const QString &text : {s.formula, s.citation, s.variant, s.limits})
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    }
    const Reading poor = ruffier::ruffierReading(Decimal::fromRaw(200000));
    EXPECT_EQ(testing_support::frenchTypographyFaults(poor.text + poor.note), QStringList());
}

} // namespace
