/*
 * Holds the two explanation pages of the nicotine window, both written to the same information
 * window: the first when the form is built, the second when its help button is clicked.
 */
#pragma once

#include "explain/explanation.h"

namespace dependtexts {

// The advice to answer every question matches the form, which shows a score only once all eight
// have an answer.
inline const Explanation Instructions{
    QStringLiteral("     DEPENDANCE A LA NICOTINE"),
    {
        QStringLiteral("        Cliquez sur les options proposées."),
        QStringLiteral("        Au clavier\u00a0: Tab passe d'une question à la suivante, les "
                       "flèches d'une réponse à l'autre, la barre d'espace choisit la réponse."),
        QString(),
        QStringLiteral("       Il faut répondre à toutes les questions pour que s'affiche un "
                       "résultat."),
        QString(),
        QStringLiteral("       Celui-ci mesure l'importance de la dépendance à la nicotine."),
        QString(),
        QStringLiteral("       La touche '?' vous donnera les détails du test et son "
                       "interprétation."),
    }};

// The four bands at the end are repeated in Fagerstrom::lecture, which compares against 4, 6 and
// 8. Changing a limit here means changing it there and in the worked examples, or the page and the
// displayed reading will disagree.
inline const Explanation Fagerstrom{
    QStringLiteral("     TEST DE FAGERSTROM"),
    {
        QStringLiteral("        Le questionnaire de Fagerström permet d'évaluer, chez le fumeur, "
                       "l'importance de la dépendance tabagique."),
        QString(),
        QStringLiteral("       Il va permettre de poser, à l'aide de quelques questions simples, "
                       "l'indication d'un sevrage à l'aide de produits (patches et gommes à "
                       "macher) contenant de la nicotine."),
        QString(),
        QStringLiteral("       Le fumeur dépendant voit alors les manifestations physiques et "
                       "psychiques du manque s'estomper lors du sevrage. Celui-ci n'en est que "
                       "plus facile..."),
        QString(),
        QStringLiteral("       Résultats du test:"),
        QStringLiteral("- de 0 à 4: non ou peu dépendant"),
        QStringLiteral("- 5 ou 6: dépendant"),
        QStringLiteral("- 7 ou 8: fortement dépendant"),
        QStringLiteral("- 9 ou +: très fortement dépendant."),
    }};

} // namespace dependtexts
