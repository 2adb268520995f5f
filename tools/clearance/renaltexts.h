#pragma once

#include "explain/explanation.h"

// The texts of the clearance window, line by line as they are shown.

// Written when the window opens. "de gauche." comes twice, as it always did.
inline const Explanation
    ClearanceInstructions{QStringLiteral("     CLEARANCE DE CREATININE"),
                          {
                              QStringLiteral("Entrez les valeurs dans chacun des champs"),
                              QStringLiteral("de gauche."),
                              QStringLiteral(""),
                              QStringLiteral("L'appui sur 'Enter' ou sur la flèche 'Bas' vous"),
                              QStringLiteral("fait passer au champ suivant."),
                              QStringLiteral("de gauche."),
                              QStringLiteral(""),
                              QStringLiteral("Quand tous les champs sont remplis, le résultat"),
                              QStringLiteral("s'affiche:"),
                              QStringLiteral(""),
                              QStringLiteral("   100 mL/ min        Valeur Normale (75-125)"),
                              QStringLiteral("   > 30 mL/ min       Insuffisance rénale modérée"),
                              QStringLiteral("   15-30 mL/ min     Insuffisance rénale sévère"),
                              QStringLiteral("   10-15 mL/ min     Prochain recours à dialyse"),
                              QStringLiteral("   < 10 mL/ min       Nécessité de dialyse"),
                          }};

// "?": what the clearance says and how it is estimated.
inline const Explanation ClearanceExplanation{
    QStringLiteral("     CLEARANCE DE CREATININE"),
    {
        QStringLiteral("La créatininémie peut rester dans des valeurs"),
        QStringLiteral("normales, alors que le patient est en insuffisance"),
        QStringLiteral("rénale, en cas d'amaigrissement, ou chez les sujets"),
        QStringLiteral("âgés."),
        QStringLiteral(""),
        QStringLiteral("Seule la clearance mesure la capacité de filtration"),
        QStringLiteral("du rein et permet de dépister une insuffisance"),
        QStringLiteral("rénale."),
        QStringLiteral(""),
        QStringLiteral("La mesure au laboratoire en est laborieuse. Plusieurs"),
        QStringLiteral("formules sont proposées pour l'évaluer par le calcul,"),
        QStringLiteral("la plus connue et la plus utilisée étant la formule"),
        QStringLiteral("de Gault et Cockroft:"),
        QStringLiteral(""),
        QStringLiteral("[ (140 - Age en années) * Poids en kg ] / (K * Creat)"),
        QStringLiteral(""),
        QStringLiteral("       où K= 7,2 chez l'homme et 8,8 chez la femme."),
    }};
