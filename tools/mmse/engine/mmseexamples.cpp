/*
 * Recomputes the MMSE score for three sets of answers and sets each result beside an expected
 * text: all right, all wrong, and one item left unmarked. scoreOf builds the answers and calls the
 * same mmse::CalculerScore as the window, so a change there shows up in these rows.
 */
#include "tools/mmse/engine/mmseexamples.h"

#include "tools/mmse/engine/mmse.h"

namespace {

using Origin = WorkedExample::Origin;

const QString Folstein = QStringLiteral("Mini Mental Status Evaluation");
const QString ToolValues = QStringLiteral("valeurs de l'outil");

QString scoreOf(mmse::Reponse every, bool lastUnmarked)
{
    mmse::Reponses reponses;
    reponses.fill(every);
    if (lastUnmarked)
        reponses.back() = mmse::Reponse::Aucune;
    const std::optional<int> score = mmse::CalculerScore(reponses);
    // Tests whether a score exists, not its value: thirty Faux give 0, which must come out as "0"
    // and not as no result.
    return score ? QString::number(*score) : worked::noResult();
}

} // namespace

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
