/*
 * Checks the readings and sources that accompany a nicotine score. Every total from 0 to 11 must
 * give a reading whose words match both the table written here and Fagerstrom::lecture, and totals
 * outside that range must give none. The sources must name the paper and the 8-question form, and
 * their texts must pass the same typography check as the notes.
 */
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/nicotine/engine/fagerstrom.h"
#include "tools/nicotine/engine/fagerstromreadings.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;

TEST(FagerstromReading, ReadsEachTotalAsTheWindowsExplanationDoes)
{
    // The explanation: 0 to 4 not or little dependent, 5 or 6 dependent, 7 or 8 strongly,
    // 9 and above very strongly.
    const char *expected[12] = {
        "non ou peu dépendant (de 0 à 4)",
        "non ou peu dépendant (de 0 à 4)",
        "non ou peu dépendant (de 0 à 4)",
        "non ou peu dépendant (de 0 à 4)",
        "non ou peu dépendant (de 0 à 4)",
        "dépendant (5 ou 6)",
        "dépendant (5 ou 6)",
        "fortement dépendant (7 ou 8)",
        "fortement dépendant (7 ou 8)",
        "très fortement dépendant (9 ou +)",
        "très fortement dépendant (9 ou +)",
        "très fortement dépendant (9 ou +)",
    };
    for (int total = 0; total <= 11; ++total) {
        const std::optional<Reading> reading = fagerstromReading(total);
        // Stops the test at an empty result, since the lines below dereference it.
        ASSERT_TRUE(reading) << total;
        EXPECT_EQ(reading->text, QString::fromUtf8(expected[total])) << total;
        // The wording is available from two functions, and this keeps them from drifting apart
        // when only one is edited.
        EXPECT_EQ(reading->text, Fagerstrom::lecture(total));
        EXPECT_FALSE(reading->reference.isEmpty());
        EXPECT_EQ(testing_support::frenchTypographyFaults(reading->note), QStringList());
    }
}

TEST(FagerstromReading, NoReadingOutsideTheQuestionnairesTotals)
{
    // The nearest totals outside 0 to 11, where an off-by-one bound would show.
    EXPECT_FALSE(fagerstromReading(-1));
    EXPECT_FALSE(fagerstromReading(12));
}

TEST(FagerstromSources, NameThePaperAndWhichFormTheWindowAsks)
{
    const QList<Source> fagerstrom = fagerstromSources();
    // Must come before front(), which requires a list that is not empty.
    ASSERT_FALSE(fagerstrom.isEmpty());
    EXPECT_TRUE(fagerstrom.front().citation.contains(QStringLiteral("Addict Behav 1978")));
    EXPECT_TRUE(fagerstrom.front().variant.contains(QStringLiteral("8 questions")));
    for (const Source &s : fagerstrom) {
        for (const QString &text : {s.formula, s.citation, s.variant, s.limits})
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    }
}

} // namespace
