/*
 * Checks how a computed clearance is put into words: the band it falls in, the sentence and
 * reference that go with the band, and the sources listed after a result. The bands are tested
 * from raw fixed-point values so that each limit can be approached exactly. A clearance of zero or
 * below has neither band nor reading.
 */
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/clearance/engine/clearance.h"
#include "tools/clearance/engine/clearancereadings.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;

struct BandRow
{
    const char *name;
    // 900000 is 90 ml/min and 899999 is 89.9999, the nearest value below it.
    std::int64_t raw; // ten-thousandths
    ClearanceBand band;
};

class DosingBands : public ::testing::TestWithParam<BandRow>
{};

// The band and the sentence come from two calls on the same value, so this also holds them to each
// other.
TEST_P(DosingBands, FollowTheValueTheBoxShows)
{
    const BandRow &row = GetParam();
    EXPECT_EQ(clearanceBandOf(Decimal::fromRaw(row.raw)), row.band);
    const std::optional<Reading> reading = clearanceReading(Decimal::fromRaw(row.raw));
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->text, QStringLiteral("estimation pour l'adaptation des doses\u00a0: ")
                                 + clearanceBandName(row.band));
    // Kept apart from the text: the sentence itself does not contain the reference.
    EXPECT_EQ(reading->reference, QStringLiteral("FDA 2024"));
}

// The renal function groups of the FDA's guidance on pharmacokinetics in impaired renal
// function (2024): normal from 90, mild 60-89, moderate 30-59, severe 15-29, kidney failure
// below 15 ml/min. The box cuts to hundredths: 89.9999 shows 89,99, not yet 90.
INSTANTIATE_TEST_SUITE_P(
    Limits, DosingBands,
    ::testing::Values(BandRow{"A117ClearanceIsNormal", 1172839, ClearanceBand::Normale},
                      BandRow{"A90ClearanceIsNormal", 900000, ClearanceBand::Normale},
                      BandRow{"AClearanceJustUnder90IsMild", 899999, ClearanceBand::Legere},
                      BandRow{"A60ClearanceIsMild", 600000, ClearanceBand::Legere},
                      BandRow{"A59_99ClearanceIsModerate", 599900, ClearanceBand::Moderee},
                      BandRow{"A30ClearanceIsModerate", 300000, ClearanceBand::Moderee},
                      BandRow{"A29_99ClearanceIsSevere", 299900, ClearanceBand::Severe},
                      BandRow{"A15ClearanceIsSevere", 150000, ClearanceBand::Severe},
                      BandRow{"A14_99ClearanceIsKidneyFailure", 149900, ClearanceBand::Insuffisance},
                      BandRow{"AHundredthOfAMillilitreIsKidneyFailure", 100,
                              ClearanceBand::Insuffisance}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ClearanceReading, AClearanceThatIsNotPositiveEstimatesNothing)
{
    // An age of 140 gives 0, an age above it or a negative creatinine a negative clearance:
    // the window shows them as computed, and no reading goes with them.
    ClearanceInputs inputs;
    inputs.Poids = 70;
    inputs.Age = *Decimal::fromInt(140);
    // The sex is left at its default, which does not matter here since the numerator is zero.
    inputs.Creatinine = 10;
    const std::optional<Decimal> zero = computeClearance(inputs);
    ASSERT_TRUE(zero);
    EXPECT_FALSE(clearanceReading(*zero));
    inputs.Age = *Decimal::fromInt(150);
    // (140 - 150) × 70 / 72 is -9.72: the clearance exists, so the optional can be dereferenced,
    // and it is the reading that has to be empty.
    EXPECT_FALSE(clearanceReading(*computeClearance(inputs)));
    // -0.0001 shows -0.01.
    EXPECT_FALSE(clearanceBandOf(Decimal::fromRaw(-1)));
}

TEST(ClearanceReading, SaysItIsForDosingAndNotAStage)
{
    // 77.7777 ml/min, in the mild band from 60 to 89.
    const Reading reading = *clearanceReading(Decimal::fromRaw(777777));
    EXPECT_EQ(reading.text, QStringLiteral("estimation pour l'adaptation des doses\u00a0: "
                                           "diminution légère (60 à 89 ml/min)"));
    EXPECT_TRUE(reading.note.startsWith(QStringLiteral("Ce n'est pas un stade")));
    // Text and note are joined so that one call checks both.
    EXPECT_EQ(testing_support::frenchTypographyFaults(reading.text + reading.note), QStringList());
}

// With K = 8.8 against 7.2, a woman has 0.818 of a man's clearance and not 0.85: for 77.77 that is
// 63.63 instead of 66.11. The source has to state this difference.
TEST(ClearanceSources, TheWindowsWomanCoefficientIsNamedAgainstThePublishedOne)
{
    const QList<Source> sources = clearanceSources();
    ASSERT_FALSE(sources.isEmpty());
    // The formula's source has to stay first in the list, because the checks below read it by
    // position.
    const Source &cg = sources.front();
    EXPECT_TRUE(cg.citation.contains(QStringLiteral("Nephron 1976")));
    EXPECT_TRUE(cg.citation.contains(QStringLiteral("0,85")));
    EXPECT_TRUE(cg.variant.contains(QStringLiteral("8,8")));
    EXPECT_TRUE(cg.limits.contains(QStringLiteral("stable")));
    for (const Source &s : sources) {
        for (const QString &text : {s.formula, s.citation, s.variant, s.limits})
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    }
}

} // namespace
