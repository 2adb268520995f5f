#include "engine/resulttext.h"
#include "tests/common/coreprinters.h"
#include "tests/common/locales.h"
#include "tests/common/typography.h"
#include "tools/ruffier/engine/ruffierindices.h"

#include <gtest/gtest.h>

#include <variant>

using testing_support::englishLocale;
using testing_support::frenchLocale;
using testing_support::LocaleGuard;

namespace {

using testing_support::PrintTo;

struct IndicesCase
{
    const char *name;
    const char *counts[3];
    const char *ruffierFrench;
    const char *dicksonFrench;
};

class Indices : public ::testing::TestWithParam<IndicesCase>
{
protected:
    ruffier::Counts counts() const
    {
        for (int i = 0; i < 3; ++i)
            m_counts[i] = QString::fromUtf8(GetParam().counts[i]);
        return {m_counts[0], m_counts[1], m_counts[2]};
    }

private:
    mutable QString m_counts[3];
};

// The French decimal comma, whatever the desktop's regional settings.
TEST_P(Indices, ShownWithTheDecimalCommaUnderEveryDesktop)
{
    for (const QLocale &desktop : {frenchLocale(), englishLocale(), QLocale::c()}) {
        LocaleGuard locale(desktop);
        ASSERT_TRUE(ruffier::countsPresent(counts()));
        const auto result = ruffier::computeIndices(counts());
        ASSERT_TRUE(std::holds_alternative<ruffier::Indices>(result))
            << desktop.name().toStdString();
        const auto &indices = std::get<ruffier::Indices>(result);
        const IndicesCase &c = GetParam();
        EXPECT_EQ(commaText(indices.ruffier), QString::fromUtf8(c.ruffierFrench));
        EXPECT_EQ(commaText(indices.ruffierDickson), QString::fromUtf8(c.dicksonFrench));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Indices,
    ::testing::Values(
        // P0 72, P1 120, P2 88: (280 - 200) / 10 and (50 + 2 × 16) / 10.
        IndicesCase{"GoodForm", {"18", "30", "22"}, "8", "8,2"},
        IndicesCase{"NegativeRuffier", {"12", "20", "14"}, "-1,6", "2,6"},
        IndicesCase{"AllEqual", {"15", "15", "15"}, "-2", "-1"},
        // A small index keeps its 0 before the separator.
        IndicesCase{"SmallNegative", {"12", "20", "16"}, "-0,8", "4,2"},
        IndicesCase{"BlanksAround", {" 18", "30 ", " 22 "}, "8", "8,2"},
        // The limits of the plausible counts are taken: 24 a minute at the slowest, 160 at
        // rest and 240 after the squats at the quickest.
        IndicesCase{"SlowestCounts", {"6", "6", "6"}, "-12,8", "-4,6"},
        IndicesCase{"QuickestCounts", {"40", "60", "60"}, "44", "33"},
        IndicesCase{"QuickestCountsKeepTheirFraction", {"40,9", "60,9", "60,5"}, "44", "33"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(IndicesReading, FractionalCountsAreRoundedDown)
{
    // 17,5 is 17 (68 beats per minute): the same as typing 17, on a French desktop or not.
    for (const QLocale &desktop : {frenchLocale(), englishLocale(), QLocale::c()}) {
        LocaleGuard locale(desktop);
        const QString counts[3] = {"17,5", "30", "22"};
        const auto result = ruffier::computeIndices({counts[0], counts[1], counts[2]});
        ASSERT_TRUE(std::holds_alternative<ruffier::Indices>(result))
            << desktop.name().toStdString();
        // (68 + 120 + 88 - 200) / 10 = 7.6; (50 + 2 × 20) / 10 = 9.
        EXPECT_EQ(commaText(std::get<ruffier::Indices>(result).ruffier), "7,6");
        EXPECT_EQ(commaText(std::get<ruffier::Indices>(result).ruffierDickson), "9");
    }
}

struct PresenceCase
{
    const char *name;
    const char *counts[3];
    bool present;
};

class Presence : public ::testing::TestWithParam<PresenceCase>
{};

// The test before computing is the same whatever the regional settings.
TEST_P(Presence, ByPointOrComma)
{
    const PresenceCase &c = GetParam();
    const QString counts[3] = {c.counts[0], c.counts[1], c.counts[2]};
    for (const QLocale &l : {frenchLocale(), englishLocale()}) {
        LocaleGuard locale(l);
        EXPECT_EQ(ruffier::countsPresent({counts[0], counts[1], counts[2]}), c.present);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Counts, Presence,
    // Only an empty field holds the computation back; a zero or a text is computed and told.
    ::testing::Values(PresenceCase{"AllThere", {"18", "30", "22"}, true},
                      PresenceCase{"ZeroAtRest", {"0", "30", "22"}, true},
                      PresenceCase{"ZeroAfterEffort", {"18", "0", "22"}, true},
                      PresenceCase{"ZeroAfterRecovery", {"18", "30", "0"}, true},
                      PresenceCase{"EmptyField", {"18", "", "22"}, false},
                      PresenceCase{"BlankField", {"18", "30", "  "}, false},
                      PresenceCase{"NoDigits", {"abc", "30", "22"}, true},
                      PresenceCase{"CommaFraction", {"0,5", "30", "22"}, true},
                      PresenceCase{"CommaZero", {"18", "0,0", "22"}, true},
                      PresenceCase{"PointFraction", {"0.5", "30", "22"}, true},
                      PresenceCase{"LettersAfterDigits", {"18", "30", "22abc"}, true}),
    [](const auto &info) { return std::string(info.param.name); });

struct ProblemCase
{
    const char *name;
    const char *counts[3];
    ruffier::CountProblem::Kind kind;
    int field;
};

class Problems : public ::testing::TestWithParam<ProblemCase>
{};

// Counts that pass the test but cannot be used give a reason, never indices, the same on a
// French desktop or not.
TEST_P(Problems, NoIndicesAndAReason)
{
    const ProblemCase &c = GetParam();
    const QString counts[3] = {c.counts[0], c.counts[1], c.counts[2]};
    for (const QLocale &desktop : {frenchLocale(), englishLocale(), QLocale::c()}) {
        SCOPED_TRACE(desktop.name().toStdString());
        LocaleGuard locale(desktop);
        const auto result = ruffier::computeIndices({counts[0], counts[1], counts[2]});
        ASSERT_TRUE(std::holds_alternative<ruffier::CountProblem>(result));
        const auto &problem = std::get<ruffier::CountProblem>(result);
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.field, c.field);
        EXPECT_FALSE(ruffier::problemText(problem).isEmpty());
        EXPECT_EQ(testing_support::frenchTypographyFaults(ruffier::problemText(problem)),
                  QStringList());
    }
}

using Kind = ruffier::CountProblem::Kind;

INSTANTIATE_TEST_SUITE_P(
    Counts, Problems,
    ::testing::Values(
        ProblemCase{"LettersAfterDigits", {"18", "30", "22abc"}, Kind::Unreadable, 2},
        ProblemCase{"NoDigits", {"18", "abc", "22"}, Kind::Unreadable, 1},
        ProblemCase{"LoneComma", {",", "30", "22"}, Kind::Unreadable, 0},
        ProblemCase{"ZeroAtRest", {"0", "30", "22"}, Kind::Zero, 0},
        ProblemCase{"TwoZerosAfterEffort", {"18", "00", "22"}, Kind::Zero, 1},
        ProblemCase{"CommaZeroAfterRecovery", {"18", "30", "0,0"}, Kind::Zero, 2},
        // The point is not the decimal separator of French counts.
        ProblemCase{"DecimalPoint", {"17.5", "30", "22"}, Kind::Unreadable, 0},
        // Nor is the comma a separator of thousands.
        ProblemCase{"CommaGrouping", {"1,000.5", "30", "22"}, Kind::Unreadable, 0},
        ProblemCase{"NegativeCount", {"18", "-30", "22"}, Kind::Negative, 1},
        // Rates per minute typed in the 15-second fields: 72 at rest would give an index of 28.
        ProblemCase{"PerMinuteAtRest", {"72", "30", "22"}, Kind::TooHigh, 0},
        ProblemCase{"PerMinuteAfterEffort", {"18", "120", "22"}, Kind::TooHigh, 1},
        ProblemCase{"PerMinuteAfterRecovery", {"18", "30", "88"}, Kind::TooHigh, 2},
        ProblemCase{"AboveTheRestLimit", {"41", "45", "30"}, Kind::TooHigh, 0},
        ProblemCase{"AboveTheEffortLimit", {"18", "61", "22"}, Kind::TooHigh, 1},
        ProblemCase{"BelowTheLowestCount", {"18", "30", "5,9"}, Kind::TooLow, 2},
        // Not zero as typed, but no whole beat in 15 seconds.
        ProblemCase{"HalfABeatAtRest", {"0,5", "30", "22"}, Kind::TooLow, 0},
        ProblemCase{"RecoveryRateBeyond16Bits", {"18", "30", "8192"}, Kind::TooHigh, 2},
        ProblemCase{"IndexBeyondFixedPoint", {"1e300", "30", "22"}, Kind::TooHigh, 0}),
    [](const auto &info) { return std::string(info.param.name); });

struct ProblemTextCase
{
    const char *name;
    ruffier::CountProblem problem;
    const char *text;
};

class ProblemTexts : public ::testing::TestWithParam<ProblemTextCase>
{};

// The message names the count and the counts it can hold in 15 seconds; a count above them is
// most likely a rate per minute, and says so.
TEST_P(ProblemTexts, NameTheCountAndItsPlausibleRange)
{
    EXPECT_EQ(ruffier::problemText(GetParam().problem), QString::fromUtf8(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Counts, ProblemTexts,
    ::testing::Values(
        ProblemTextCase{"AtRestTooHigh",
                        {Kind::TooHigh, 0},
                        "Pouls au repos improbable\u00a0: de 6 à 40 pulsations en 15 secondes, "
                        "pas par minute."},
        ProblemTextCase{"AfterEffortTooHigh",
                        {Kind::TooHigh, 1},
                        "Pouls après l'effort improbable\u00a0: de 6 à 60 pulsations en 15 "
                        "secondes, pas par minute."},
        ProblemTextCase{"AfterRecoveryTooLow",
                        {Kind::TooLow, 2},
                        "Pouls après récupération improbable\u00a0: de 6 à 60 pulsations en 15 "
                        "secondes."}),
    [](const auto &info) { return std::string(info.param.name); });

// The window's summary reports the counts the indices took, beside the counts as read.
TEST(IndicesCounts, AreTheWholeCountsAndTheCountsRead)
{
    const LocaleGuard french(frenchLocale());
    const auto result = ruffier::computeIndices({u"18,5", u"30", u" 22,75 "});
    ASSERT_TRUE(std::holds_alternative<ruffier::Indices>(result));
    const auto &indices = std::get<ruffier::Indices>(result);
    EXPECT_EQ(indices.wholeCounts, (std::array<double, 3>{18, 30, 22}));
    EXPECT_EQ(indices.readCounts, (std::array<double, 3>{18.5, 30, 22.75}));
}

} // namespace
