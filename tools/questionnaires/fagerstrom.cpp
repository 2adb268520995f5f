#include "tools/questionnaires/fagerstrom.h"

#include <algorithm>
#include <numeric>

void Fagerstrom::repondre(int k, qint16 points)
{
    Q_ASSERT(k >= 1 && k <= QuestionCount);
    if (k < 1 || k > QuestionCount)
        return;
    Reponse[k - 1] = points;
    Repondu[k - 1] = true;
}

bool Fagerstrom::VerifierReponses() const
{
    return std::all_of(Repondu.cbegin(), Repondu.cend(), [](bool answered) { return answered; });
}

int Fagerstrom::CalculerScore() const
{
    return std::accumulate(Reponse.cbegin(), Reponse.cend(), 0);
}

std::optional<int> Fagerstrom::total() const
{
    if (!VerifierReponses())
        return std::nullopt;
    return CalculerScore();
}
