/*
 * Keeps the points of each answer beside a flag saying that it was given, since 0 points is also a
 * valid answer.
 */
#include "tools/nicotine/engine/fagerstrom.h"

#include <algorithm>
#include <numeric>

void Fagerstrom::repondre(int k, qint16 points)
{
    Q_ASSERT(k >= 1 && k <= QuestionCount);
    // Still guards the arrays in release builds, where the assertion disappears.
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
    // Unanswered questions count as 0, so this is a partial sum until VerifierReponses holds;
    // total() makes that check first.
    return std::accumulate(Reponse.cbegin(), Reponse.cend(), 0);
}

std::optional<int> Fagerstrom::total() const
{
    if (!VerifierReponses())
        return std::nullopt;
    return CalculerScore();
}

std::optional<qint16> Fagerstrom::reponse(int k) const
{
    if (k < 1 || k > QuestionCount || !Repondu[k - 1])
        return std::nullopt;
    return Reponse[k - 1];
}

QString Fagerstrom::lecture(int total)
{
    // Ascending upper limits: 5 fails the first test and passes the second.
    if (total <= 4)
        return QStringLiteral("non ou peu dépendant (de 0 à 4)");
    if (total <= 6)
        return QStringLiteral("dépendant (5 ou 6)");
    if (total <= 8)
        return QStringLiteral("fortement dépendant (7 ou 8)");
    return QStringLiteral("très fortement dépendant (9 ou +)");
}
