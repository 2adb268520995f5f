#pragma once

#include "explain/explanation.h"

namespace ruffier {

inline const Explanation StartupText{
    QStringLiteral("     EPREUVE DE RUFFIER"),
    {
        QStringLiteral("Entrez les valeurs dans chaque champ."),
        QString(),
        QStringLiteral("L'appui sur 'Enter' ou sur la flèche 'Bas' vous fait"),
        QStringLiteral("passer au champ suivant."),
        QString(),
        QStringLiteral("Noter le nombre de pulsations par 15 secondes"),
        QStringLiteral("sans calculer la fréquence par minute."),
        QString(),
        QStringLiteral("Du premier champ, on passe au bouton 'Demarrer',"),
        QStringLiteral(" ce qui déclenche un compteur de 30 'bip' en 45"),
        QStringLiteral("sec., correspondant aux 30 flexions requises par"),
        QStringLiteral("le test. Un 'bip' plus long marque la fin de l'épreuve."),
        QString(),
        QStringLiteral("Notez ensuite la fréquence cardiaque (sur 15 sec.)"),
        QStringLiteral("à la fin de l'épreuve et après repos de 1 min. Les"),
        QStringLiteral("indices s'inscriront dans leur case respective."),
        QString(),
        QStringLiteral("Cliquez sur les boutons '?' pour de plus amples"),
        QStringLiteral("informations sur les indices de Ruffier et de"),
        QStringLiteral("Ruffier-Dickson."),
    },
};

inline const Explanation RuffierText{
    QStringLiteral("     INDICE DE RUFFIER"),
    {
        QStringLiteral("L'indice de Ruffier mesure la réponse à l'effort"),
        QStringLiteral("de la fréquence cardiaque."),
        QString(),
        QStringLiteral("Sa formule est la suivante:"),
        QStringLiteral("           IR = [ (P0 + P1 + P2 ) - 200 ] / 10"),
        QStringLiteral("P0 étant le pouls radial sur 15 sec au repos,"),
        QStringLiteral("P1 le pouls sur 15 sec à la fin du test,"),
        QStringLiteral("P2 le pouls sur 15 sec après 1 min de récupération."),
        QString(),
        QStringLiteral("On obtient l'échelle suivante permettant d'évaluer"),
        QStringLiteral("la forme du sujet:"),
        QString(),
        QStringLiteral("               Excellente            Si = 0"),
        QStringLiteral("               Très bonne          De 0 à 5"),
        QStringLiteral("               Bonne                  De 5 à 10"),
        QStringLiteral("               Moyenne              De 10 à 15"),
        QStringLiteral("               Médiocre              De 15 à 20"),
    },
};

inline const Explanation RuffierDicksonText{
    QStringLiteral("     INDICE DE RUFFIER-DICKSON"),
    {
        QStringLiteral("L'indice de Ruffier-Dickson se calcule"),
        QStringLiteral("différemment et vise à minimiser l'importance des"),
        QStringLiteral("réactions émotives du sujet observables sur les"),
        QStringLiteral("valeurs de la fréquence cardiaque au repos (P0)."),
        QString(),
        QStringLiteral("Sa formule est la suivante:"),
        QStringLiteral("           I = [ (P1 - 70) + 2 * (P2 - P0) ] / 10"),
        QStringLiteral("P0 étant le pouls radial sur 15 sec au repos,"),
        QStringLiteral("P1 le pouls sur 15 sec à la fin du test,"),
        QStringLiteral("P2 le pouls sur 15 sec après 1 min de récupération."),
        QString(),
        QStringLiteral("On obtient l'échelle suivante permettant d'évaluer"),
        QStringLiteral("la forme du sujet:"),
        QString(),
        QStringLiteral("               Excellent            Si = 0"),
        QStringLiteral("               Très bon            De 0 à 2"),
        QStringLiteral("               Bon                    De 2 à 4"),
        QStringLiteral("               Moyen                De 4 à 6"),
        QStringLiteral("               Faible                 De 6 à 8"),
        QStringLiteral("               Très faible          De 8 à 10"),
        QStringLiteral("               Médiocre            Si > 10"),
    },
};

} // namespace ruffier
