#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/mmse/engine/mmsereadings.h"

#include <gtest/gtest.h>

namespace {

using testing_support::PrintTo;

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

TEST(MmseSources, NameThePaperAndTheFrenchFormTheWindowAsks)
{
    const QList<Source> folstein = mmseSources();
    ASSERT_FALSE(folstein.isEmpty());
    EXPECT_TRUE(folstein.front().citation.contains(QStringLiteral("J Psychiatr Res")));
    EXPECT_TRUE(folstein.front().variant.contains(QStringLiteral("GRECO")));
    for (const Source &s : folstein) {
        for (const QString &text : {s.formula, s.citation, s.variant, s.limits})
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    }
}

} // namespace
