#include "tools/questionnaires/engine/questionnaireexamples.h"

#include "tools/questionnaires/engine/fagerstrom.h"
#include "tools/questionnaires/engine/mmse.h"
#include "tools/questionnaires/engine/questionnairereadings.h"

namespace {

using Origin = WorkedExample::Origin;

const QString Nicotine = QStringLiteral("Dépendance à la nicotine");
const QString Folstein = QStringLiteral("Mini Mental Status Evaluation");
const QString ToolValues = QStringLiteral("valeurs de l'outil");

// The most points each of the eight questions gives, in their order: three questions worth 2,
// five worth 1, 11 in all.
constexpr qint16 Highest[Fagerstrom::QuestionCount] = {2, 2, 2, 1, 1, 1, 1, 1};

QString totalOf(bool highest)
{
    Fagerstrom test;
    for (int k = 1; k <= Fagerstrom::QuestionCount; ++k)
        test.repondre(k, highest ? Highest[k - 1] : 0);
    const std::optional<int> total = test.total();
    return total ? QString::number(*total) : worked::noResult();
}

QString scoreOf(mmse::Reponse every, bool lastUnmarked)
{
    mmse::Reponses reponses;
    reponses.fill(every);
    if (lastUnmarked)
        reponses.back() = mmse::Reponse::Aucune;
    const std::optional<int> score = mmse::CalculerScore(reponses);
    return score ? QString::number(*score) : worked::noResult();
}

} // namespace

std::vector<WorkedExample> fagerstromWorkedExamples()
{
    std::vector<WorkedExample> rows;
    rows.push_back({Nicotine, QStringLiteral("Total"),
                    QStringLiteral("la réponse la plus basse partout"), QStringLiteral("0"),
                    totalOf(false), ToolValues, Origin::ProgramValue});
    rows.push_back({Nicotine, QStringLiteral("Total"),
                    QStringLiteral("la réponse la plus haute partout"), QStringLiteral("11"),
                    totalOf(true), ToolValues, Origin::ProgramValue});

    // The bands of the window's explanation, on both sides of each limit.
    struct Cut
    {
        int total;
        const char *expected;
    };
    static const Cut cuts[] = {
        {0, "non ou peu dépendant (de 0 à 4)"},
        {4, "non ou peu dépendant (de 0 à 4)"},
        {5, "dépendant (5 ou 6)"},
        {6, "dépendant (5 ou 6)"},
        {7, "fortement dépendant (7 ou 8)"},
        {8, "fortement dépendant (7 ou 8)"},
        {9, "très fortement dépendant (9 ou +)"},
        {11, "très fortement dépendant (9 ou +)"},
    };
    for (const Cut &cut : cuts) {
        const std::optional<Reading> reading = fagerstromReading(cut.total);
        rows.push_back({Nicotine, QStringLiteral("Lecture du total"),
                        QStringLiteral("total ") + QString::number(cut.total),
                        QString::fromUtf8(cut.expected),
                        reading ? reading->text : worked::noResult(),
                        QStringLiteral("explication de l'outil"), Origin::ProgramValue});
    }
    return rows;
}

std::vector<WorkedExample> mmseWorkedExamples()
{
    std::vector<WorkedExample> rows;
    rows.push_back({Folstein, QStringLiteral("Score"),
                    QStringLiteral("30 items «\u00a0Vrai\u00a0»"), QStringLiteral("30"),
                    scoreOf(mmse::Reponse::Vrai, false), ToolValues, Origin::ProgramValue});
    rows.push_back({Folstein, QStringLiteral("Score"),
                    QStringLiteral("30 items «\u00a0Faux\u00a0»"), QStringLiteral("0"),
                    scoreOf(mmse::Reponse::Faux, false), ToolValues, Origin::ProgramValue});
    rows.push_back({Folstein, QStringLiteral("Score"),
                    QStringLiteral("29 items «\u00a0Vrai\u00a0», le dernier sans réponse"),
                    worked::noResult(), scoreOf(mmse::Reponse::Vrai, true), ToolValues,
                    Origin::ProgramValue});
    return rows;
}
