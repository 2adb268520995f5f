#pragma once

#include "explain/explanation.h"

// The texts of the weight window, line by line as they are shown: the spaces at the start and
// at the end of a line are part of the text.

// Written when the window opens.
inline const Explanation
    PoidsInstructions{QStringLiteral("     POIDS ET OBESITES"),
                      {
                          QStringLiteral(""),
                          QStringLiteral(""),
                          QStringLiteral("Entrez les valeurs dans chaque champ..."),
                          QStringLiteral(""),
                          QStringLiteral("L'appui sur 'Enter' ou sur la flèche 'Bas' vous fait "),
                          QStringLiteral("passer automatiquement au champ suivant."),
                          QStringLiteral(""),
                          QStringLiteral("(Les boutons '?' apportent des précisions sur"),
                          QStringLiteral("chaque indice ...)"),
                      }};

// "?" beside Lorentz. Says nothing of the current values.
inline const Explanation LorentzExplanation{
    QStringLiteral("     FORMULE DE LORENTZ"),
    {
        QStringLiteral("                P = (T - 100 )-(T - 150)/ K"),
        QStringLiteral(""),
        QStringLiteral("                  P est le Poids Idéal en kg"),
        QStringLiteral("                   T est la Taille en cm et"),
        QStringLiteral("       avec K=4 si homme, K=2 si femme"),
        QStringLiteral(""),
        QStringLiteral("     La formule empirique de Lorentz fournit des poids 'idéaux' qui "
                       "correspondent au milieu des fourchettes pondérales fournies par les tables "
                       "des compagnies d'assurance pour les squelettes moyens."),
        QStringLiteral(""),
        QStringLiteral("     C'est une formule qui ne tient compte ni du sexe, ni de l'âge, ni de "
                       "la morphologie."),
    }};

// "?" beside Creff. The formula prints A / 110 while the computation divides the age
// by 10: the text is kept as it has always read.
inline const Explanation
    CreffExplanation{QStringLiteral("     FORMULE DE CREFF"),
                     {
                         QStringLiteral("           P = (T - 100 + A / 110) * 0,9 * K    "),
                         QStringLiteral(""),
                         QStringLiteral("               P est le Poids Idéal en kg"),
                         QStringLiteral("                   T est la Taille en cm"),
                         QStringLiteral("    et K= 1,1 chez l'homme et 0,9 chez la femme"),
                         QStringLiteral(""),
                         QStringLiteral(""),
                         QStringLiteral("La formule de Creff est plus souple que celle de Lorentz "
                                        "dans la mesure où elle tient compte de l'âge et du sexe."),
                     }};

// "?" beside the body mass index.
inline const Explanation BmiExplanation{
    QStringLiteral("     INDICE DE MASSE CORPORELLE"),
    {
        QStringLiteral("    (Body Mass Index ou Indice de Quetelet)"),
        QStringLiteral(""),
        QStringLiteral("               BMI = Poids(kg) / [Taille(m)] ²"),
        QStringLiteral(""),
        QStringLiteral("                   P est le poids en kg"),
        QStringLiteral("                   T est le taille en mètre"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("       Toute variation de cet indice témoigne de la modification de la "
                       "masse grasse chez l'adulte comme chez l'enfant."),
        QStringLiteral(""),
        QStringLiteral(
            "       De plus le BMI est applicable quel que soit le degré d'obésité et fournit une "
            "évaluation précise de l'adiposité. Il est devenu la référence internationale."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("               BMI < 25 : Pas d'obésité"),
        QStringLiteral("               de 25 à 30 : obésité modérée"),
        QStringLiteral("               de 30 à 40: obésité franche"),
        QStringLiteral("               > 40 : obésité sévère."),
    }};

// "?" beside the waist-to-hip ratio.
inline const Explanation RthExplanation{
    QStringLiteral("     RAPPORT TAILLE / HANCHES"),
    {
        QStringLiteral(
            "        Ce rapport permet de distinguer les obésités androïdes (ou abdominales) où le "
            "RTH > 0,9 des obésités gynoïdes (ou fémorales) où le RTH < 0,9."),
        QStringLiteral(""),
        QStringLiteral("     S'il est > 0,8 chez la femme ou > 1 chez l'homme, le sujet présente "
                       "une insulinorésistance."),
        QStringLiteral(""),
        QStringLiteral("       Dans ce cas on trouve, avec une fréquence particulière:"),
        QStringLiteral("- diabète et intolérance au glucose"),
        QStringLiteral("- profil lipidique athérogène (HDL bas, LDL élevé, hypertriglycéridémie),"),
        QStringLiteral("- aumentation du risque cardiovasculaire (coronarien en particulier)"),
        QStringLiteral("- et hypertension artérielle,"),
        QStringLiteral("l'ensemble réalisant au maximum le syndrome X."),
    }};
