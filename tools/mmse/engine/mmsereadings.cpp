/*
 * Supplies the fixed French wording that goes with an MMSE score, and the references behind it.
 * FrmMMSE attaches the reading to its score box and to the score line of its summary, then ends
 * that summary with the sources. Neither function keeps state.
 */
#include "tools/mmse/engine/mmsereadings.h"

#include "tools/mmse/engine/mmse.h"

std::optional<Reading> mmseReading(int score)
{
    // Both ends are valid scores: 0 and 30 get the reading, -1 and 31 get none.
    if (score < 0 || score > mmse::ItemCount)
        return std::nullopt;
    // The same words whatever the score: the score itself stands before them, in the box and
    // on the summary's line.
    return Reading{QStringLiteral("à interpréter selon l'âge et le niveau d'études"),
                   QStringLiteral("GRECO"),
                   QStringLiteral("Le MMSE ne permet pas, à lui seul, de poser un diagnostic de "
                                  "démence\u00a0; le seuil qui doit alerter dépend de l'âge et "
                                  "surtout du niveau socio-culturel (étalonnage français du "
                                  "GRECO).")};
}

// FrmMMSE::summary turns this list into lines once and keeps them, so the content must not vary
// between calls. The 25 and 20 in the last text also stand in MmseHelp; change them together.
QList<Source> mmseSources()
{
    return {
        Source{QStringLiteral("Mini Mental State Examination"),
               QStringLiteral("Folstein MF, Folstein SE, McHugh PR. «\u00a0Mini-mental "
                              "state\u00a0»\u00a0: a practical method for grading the cognitive "
                              "state of patients for the clinician. J Psychiatr Res "
                              "1975;12:189-198. doi:10.1016/0022-3956(75)90026-6."),
               QStringLiteral("Version française consensuelle du GRECO\u00a0: Derouesné C et "
                              "al. Presse Méd 1999;28(21):1141-1148\u00a0; étalonnage\u00a0: "
                              "Kalafat M, Hugonot-Diener L, Poitrenaud J. Rev Neuropsychol "
                              "2003;13:209-236."),
               QStringLiteral("Le score dépend de l'âge et surtout du niveau d'études\u00a0; il "
                              "ne pose à lui seul aucun diagnostic. Les seuils de l'explication "
                              "de l'outil (25 et 20) ne tiennent pas compte du niveau "
                              "d'études.")},
    };
}
