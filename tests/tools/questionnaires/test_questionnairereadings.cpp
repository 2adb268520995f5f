#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/questionnaires/engine/fagerstrom.h"
#include "tools/questionnaires/engine/questionnairereadings.h"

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
        ASSERT_TRUE(reading) << total;
        EXPECT_EQ(reading->text, QString::fromUtf8(expected[total])) << total;
        EXPECT_EQ(reading->text, Fagerstrom::lecture(total));
        EXPECT_FALSE(reading->reference.isEmpty());
        EXPECT_EQ(testing_support::frenchTypographyFaults(reading->note), QStringList());
    }
}

TEST(FagerstromReading, NoReadingOutsideTheQuestionnairesTotals)
{
    EXPECT_FALSE(fagerstromReading(-1));
    EXPECT_FALSE(fagerstromReading(12));
}

TEST(MmseReading, SaysOnlyWhatTheScoreAloneSupports)
{
    const std::optional<Reading> reading = mmseReading(24);
    ASSERT_TRUE(reading);
    // The score stands before the reading wherever it is shown: the reading does not repeat it.
    EXPECT_EQ(reading->text, QStringLiteral("à interpréter selon l'âge et le niveau d'études"));
    EXPECT_EQ(reading->withReference(),
              QStringLiteral("à interpréter selon l'âge et le niveau d'études (GRECO)"));
    // No band is drawn from the score, at either end: the note says why.
    for (int score : {0, 19, 20, 25, 26, 30})
        EXPECT_EQ(mmseReading(score), reading) << score;
    EXPECT_FALSE(reading->text.contains(QStringLiteral("démence")));
    EXPECT_TRUE(reading->note.contains(QStringLiteral("à lui seul")));
    EXPECT_TRUE(reading->note.contains(QStringLiteral("niveau socio-culturel")));
    EXPECT_EQ(testing_support::frenchTypographyFaults(reading->note), QStringList());
    EXPECT_FALSE(mmseReading(-1));
    EXPECT_FALSE(mmseReading(31));
}

TEST(QuestionnaireSources, NameThePapersAndWhichFormTheWindowAsks)
{
    const QList<Source> fagerstrom = fagerstromSources();
    ASSERT_FALSE(fagerstrom.isEmpty());
    EXPECT_TRUE(fagerstrom.front().citation.contains(QStringLiteral("Addict Behav 1978")));
    EXPECT_TRUE(fagerstrom.front().variant.contains(QStringLiteral("8 questions")));
    const QList<Source> folstein = mmseSources();
    ASSERT_FALSE(folstein.isEmpty());
    EXPECT_TRUE(folstein.front().citation.contains(QStringLiteral("J Psychiatr Res")));
    EXPECT_TRUE(folstein.front().variant.contains(QStringLiteral("GRECO")));
    for (const QList<Source> &sources : {fagerstrom, folstein}) {
        for (const Source &s : sources) {
            for (const QString &text : {s.formula, s.citation, s.variant, s.limits})
                EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
        }
    }
}

} // namespace
