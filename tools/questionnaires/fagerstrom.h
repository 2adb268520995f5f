#pragma once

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

private:
    std::array<qint16, QuestionCount> Reponse{};
    std::array<bool, QuestionCount> Repondu{};
};
