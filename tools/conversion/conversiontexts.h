#pragma once

#include "explain/explanation.h"

// The texts of the conversion window, line for line as they are shown.

inline const Explanation ConvModeEmploi{
    QStringLiteral("     CONVERSIONS : MODE D'EMPLOI"),
    {
        QStringLiteral("1. Cliquez dans la liste de gauche sur l'élément désiré. Vous pouvez "
                       "faire défiler la liste avec les flèhes (haut ou bas). Vous pouvez "
                       "également accélerer la recherche en tapant la 1° lettre du dosage à "
                       "rechercher."),
        QString(),
        QStringLiteral("2. Cliquez sur la case (g ou Mol) choisie."),
        QString(),
        QStringLiteral("3. Entrez la valeur à convertir."),
        QString(),
        QStringLiteral("4. Appuyez sur Enter ou sur une flèche (haut ou bas)."),
    },
};
