/*
 * Turns a Fagerström total into a reading with its scale and its caveat, and supplies the source
 * entry that the summary appends. The band itself comes from Fagerstrom::lecture; this layer adds
 * the range check.
 */
#include "tools/nicotine/engine/fagerstromreadings.h"

#include "tools/nicotine/engine/fagerstrom.h"

std::optional<Reading> fagerstromReading(int total)
{
    // lecture() has no bounds of its own: it would call -1 slightly dependent and 12 very strongly
    // dependent. The upper limit is the sum of the best answers, three worth 2 and five worth 1.
    if (total < 0 || total > 11)
        return std::nullopt;
    return Reading{Fagerstrom::lecture(total),
                   QStringLiteral("barème de l'explication du test, 8 questions"),
                   QStringLiteral(
                       "Ce barème est celui du questionnaire en 8 questions (0 à 11)\u00a0;"
                       " il ne s'applique pas au test de Fagerström en 6 questions "
                       "(0 à 10).")};
}

QList<Source> fagerstromSources()
{
    return {
        Source{QStringLiteral("Questionnaire de Fagerström (8 questions, 0 à 11)"),
               QStringLiteral("Fagerström KO. Measuring degree of physical dependence to tobacco "
                              "smoking with reference to individualization of treatment. Addict "
                              "Behav 1978;3:235-241. "
                              "doi:10.1016/0306-4603(78)90024-2."),
               QStringLiteral("L'outil pose les 8 questions du questionnaire de 1978 et lit le "
                              "total par le barème de son explication. Le test de Fagerström "
                              "d'aujourd'hui en compte 6 (0 à 10)\u00a0: Heatherton TF et al. Br "
                              "J Addict 1991;86:1119-1127."),
               QStringLiteral("Ses bandes ne valent pas pour le test en 6 questions, ni le "
                              "total de l'un pour l'autre.")},
    };
}
