#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// The Fagerström questionnaire of nicotine dependence: eight questions, the points of an answer
// being the index of the option chosen. The total exists only once every question has been
// answered; from then on it follows every change of answer.
class Fagerstrom
{
public:
    static constexpr int QuestionCount = 8;

    // Question k (1 to 8) answered with the option of that index.
    void repondre(int k, qint16 points);

    // True once each of the eight questions has had an answer.
    bool VerifierReponses() const;
    // The plain sum of the eight answers' points, 0 to 11.
    int CalculerScore() const;
    // The total, or nothing while a question is still unanswered.
    std::optional<int> total() const;
    // The points of question k's answer, or nothing while it has none.
    std::optional<qint16> reponse(int k) const;

    // What the test's explanation reads in a total: "non ou peu dépendant" up to 4, then
    // "dépendant", "fortement dépendant" and "très fortement dépendant" from 9 on; the range
    // follows in parentheses as the explanation gives it.
    static QString lecture(int total);

private:
    std::array<qint16, QuestionCount> Reponse{};
    std::array<bool, QuestionCount> Repondu{};
};
