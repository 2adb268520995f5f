/*
 * Checks the scoring class on its own, without a window: points go in by question number through
 * repondre, and total gives a value only once all eight questions are answered. The cases cover
 * the sum, a missing answer, a changed answer, the wording for a total and the reading back of
 * single answers. Each case builds its own Fagerstrom, so no answers carry over.
 */
#include "tools/nicotine/engine/fagerstrom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace {

struct Answers
{
    // Becomes the suffix of the generated test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char *name;
    // Zero-based, while the questions count from 1: question k is at k - 1.
    std::array<qint16, 8> points;
    int total;
};

class FagerstromTotal : public ::testing::TestWithParam<Answers>
{};

TEST_P(FagerstromTotal, IsThePlainSumOnceAllEightAreAnswered)
{
    Fagerstrom test;
    const Answers &a = GetParam();
    for (int k = 1; k <= 8; ++k) {
        // Asked before each answer, so the total is seen to be absent with 0 to 7 answers given.
        // In "all_lowest" this separates an unanswered question from one answered with 0.
        EXPECT_FALSE(test.total().has_value()) << "question " << k << " still unanswered";
        test.repondre(k, a.points[k - 1]);
    }
    EXPECT_TRUE(test.VerifierReponses());
    EXPECT_EQ(test.total(), a.total);
}

// The extremes fix the range: 2+2+2 and five times 1 make 11.
INSTANTIATE_TEST_SUITE_P(Answers, FagerstromTotal,
                         ::testing::Values(Answers{"all_lowest", {0, 0, 0, 0, 0, 0, 0, 0}, 0},
                                           Answers{"all_highest", {2, 2, 2, 1, 1, 1, 1, 1}, 11},
                                           Answers{"mixed", {1, 0, 2, 1, 0, 1, 0, 1}, 6}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(Fagerstrom, SevenAnswersInAnyOrderGiveNoTotal)
{
    for (int missing = 1; missing <= 8; ++missing) {
        Fagerstrom test;
        // Answers from the last question down, so the total cannot depend on the order.
        for (int k = 8; k >= 1; --k) {
            if (k != missing)
                test.repondre(k, 1);
        }
        EXPECT_FALSE(test.total().has_value()) << "question " << missing << " unanswered";
        test.repondre(missing, 0);
        // Seven answers of 1 and a last one of 0 make 7: a zero completes the test too.
        EXPECT_EQ(test.total(), 7);
    }
}

TEST(Fagerstrom, ChangedAnswerReplacesItsPoints)
{
    Fagerstrom test;
    for (int k = 1; k <= 8; ++k)
        test.repondre(k, 0);
    test.repondre(1, 2);
    EXPECT_EQ(test.total(), 2);
    test.repondre(1, 1);
    // Adding instead of replacing would give 3 here.
    EXPECT_EQ(test.total(), 1);
}

// The reading the test's explanation gives for a total, at both ends of each of its ranges.
TEST(Fagerstrom, ReadingFollowsTheRangesOfTheExplanation)
{
    const std::pair<int, const char *> readings[] = {
        {0, "non ou peu dépendant (de 0 à 4)"},
        {4, "non ou peu dépendant (de 0 à 4)"},
        {5, "dépendant (5 ou 6)"},
        {6, "dépendant (5 ou 6)"},
        {7, "fortement dépendant (7 ou 8)"},
        {8, "fortement dépendant (7 ou 8)"},
        {9, "très fortement dépendant (9 ou +)"},
        {11, "très fortement dépendant (9 ou +)"},
    };
    for (const auto &[total, reading] : readings)
        EXPECT_EQ(Fagerstrom::lecture(total), QString::fromUtf8(reading)) << total;
}

TEST(Fagerstrom, EachAnswerIsKeptWithItsPoints)
{
    Fagerstrom test;
    EXPECT_FALSE(test.reponse(3).has_value());
    test.repondre(3, 2);
    EXPECT_EQ(test.reponse(3), qint16(2));
    // Numbers on either side of 1 to 8 give an empty result.
    EXPECT_FALSE(test.reponse(0).has_value());
    EXPECT_FALSE(test.reponse(9).has_value());
}

} // namespace
