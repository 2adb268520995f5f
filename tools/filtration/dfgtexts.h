#pragma once

#include "explain/explanation.h"

// The texts of the filtration rate window, line by line as they are shown. Each is short enough
// to be read whole in the explanation window, which does not scroll.

// Written when the window opens.
inline const Explanation
    DfgInstructions{QStringLiteral("     DEBIT DE FILTRATION GLOMERULAIRE"),
                    {
                        QStringLiteral("Entrez l'âge en années et la créatininémie, puis"),
                        QStringLiteral("choisissez son unité (µmol/l ou mg/l) et le sexe."),
                        QStringLiteral("Si vous les avez\u00a0: l'albuminurie (rapport"),
                        QStringLiteral("albumine/créatinine urinaire, en mg/mmol ou en"),
                        QStringLiteral("mg/g), la taille en cm et le poids en kg."),
                        QStringLiteral(""),
                        QStringLiteral("L'appui sur 'Enter' ou sur la flèche 'Bas' vous fait"),
                        QStringLiteral("passer au champ suivant."),
                        QStringLiteral(""),
                        QStringLiteral("Les trois estimations, CKD-EPI 2009, CKD-EPI 2021"),
                        QStringLiteral("et EKFC, s'affichent en ml/min/1,73 m² avec leur"),
                        QStringLiteral("stade KDIGO et suivent chaque frappe. Avec"),
                        QStringLiteral("l'albuminurie, la grille KDIGO marque le risque de"),
                        QStringLiteral("chacune\u00a0; avec la taille et le poids, chaque débit"),
                        QStringLiteral("est désindexé en ml/min pour adapter les doses."),
                        QStringLiteral(""),
                        QStringLiteral("Elles valent de 18 à 120 ans (EKFC jusqu'à 100 ans),"),
                        QStringLiteral("pour une créatininémie de 20 à 2000 µmol/l (2,3 à"),
                        QStringLiteral("226 mg/l)."),
                        QStringLiteral(""),
                        QStringLiteral("(Les boutons '?' donnent les formules, les stades"),
                        QStringLiteral("et les références ...)"),
                    }};

// "?" at the top: both CKD-EPI equations and KDIGO's stages.
inline const Explanation
    DfgExplanation{QStringLiteral("     EQUATIONS CKD-EPI"),
                   {
                       QStringLiteral(
                           "DFG en ml/min/1,73 m²\u00a0; Scr\u00a0: créatininémie en mg/dl"),
                       QStringLiteral("(µmol/l ÷ 88,42 ou mg/l ÷ 10)."),
                       QStringLiteral("CKD-EPI 2009, sans le facteur ethnique\u00a0:"),
                       QStringLiteral("   141 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^-1,209"),
                       QStringLiteral("   × 0,993^âge × 1,018 chez la femme"),
                       QStringLiteral("   κ = 0,7 chez la femme, 0,9 chez l'homme"),
                       QStringLiteral("   α = -0,329 chez la femme, -0,411 chez l'homme"),
                       QStringLiteral("CKD-EPI 2021, κ comme en 2009\u00a0:"),
                       QStringLiteral("   142 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^-1,200"),
                       QStringLiteral("   × 0,9938^âge × 1,012 chez la femme"),
                       QStringLiteral("   α = -0,241 chez la femme, -0,302 chez l'homme"),
                       QStringLiteral("Stades de DFG (KDIGO 2024)\u00a0:"),
                       QStringLiteral("   G1     ≥ 90      normal ou élevé"),
                       QStringLiteral("   G2     60-89    légèrement diminué"),
                       QStringLiteral("   G3a   45-59    légèrement à modérément diminué"),
                       QStringLiteral("   G3b   30-44    modérément à sévèrement diminué"),
                       QStringLiteral("   G4     15-29    sévèrement diminué"),
                       QStringLiteral("   G5     < 15      insuffisance rénale"),
                       QStringLiteral("G1 et G2 ne sont une maladie rénale chronique qu'avec"),
                       QStringLiteral("un marqueur d'atteinte rénale ('?' de la grille)."),
                       QStringLiteral("Levey AS et al., Ann Intern Med 2009;150:604-12."),
                       QStringLiteral("Inker LA et al., N Engl J Med 2021;385:1737-49."),
                   }};

// "?" of the body surface: Du Bois and the rates de-indexed for dosing.
inline const Explanation DfgSurfaceExplanation{
    QStringLiteral("     SURFACE CORPORELLE ET DOSES"),
    {
        QStringLiteral("Surface corporelle selon Du Bois, en m², le poids"),
        QStringLiteral("en kg et la taille en cm\u00a0:"),
        QStringLiteral("   0,007184 × poids^0,425 × taille^0,725"),
        QStringLiteral("DFG désindexé, en ml/min, pour cette surface\u00a0:"),
        QStringLiteral("   DFG (ml/min/1,73 m²) × surface / 1,73"),
        QStringLiteral("chacun à partir du débit affiché, arrondi à l'entier."),
        QStringLiteral(""),
        QStringLiteral("Le DFG indexé sur 1,73 m² classe la maladie rénale\u00a0;"),
        QStringLiteral("les doses des médicaments suivent le débit de la"),
        QStringLiteral("personne, en ml/min\u00a0: le DFG désindexé, ou la"),
        QStringLiteral("clearance de Cockcroft et Gault («\u00a0Clearance de"),
        QStringLiteral("créatinine\u00a0») quand le résumé des caractéristiques"),
        QStringLiteral("du produit la demande."),
        QStringLiteral(""),
        QStringLiteral("La formule sous-estime la surface des personnes"),
        QStringLiteral("obèses. Taille de 100 à 250 cm, poids de 20 à 300 kg."),
        QStringLiteral(""),
        QStringLiteral("Du Bois D, Du Bois EF. Arch Intern Med"),
        QStringLiteral("1916;17:863-71."),
    }};

// "?" of the EKFC row: the equation, its Q by age and sex, its limits.
inline const Explanation DfgEkfcExplanation{
    QStringLiteral("     EQUATION EKFC"),
    {
        QStringLiteral("DFG en ml/min/1,73 m²\u00a0; Scr\u00a0: créatininémie, et Q"),
        QStringLiteral("dans la même unité (µmol/l ou mg/l)\u00a0:"),
        QStringLiteral("   107,3 × (Scr/Q)^α"),
        QStringLiteral("   α = -0,322 si Scr/Q < 1, -1,132 sinon"),
        QStringLiteral("   × 0,990^(âge - 40) après 40 ans"),
        QStringLiteral("Q, la créatininémie médiane des sujets sains\u00a0:"),
        QStringLiteral("   à partir de 26 ans, 62 µmol/l (7 mg/l) chez la"),
        QStringLiteral("   femme, 80 µmol/l (9 mg/l) chez l'homme\u00a0;"),
        QStringLiteral("   jusqu'à 25 ans, selon l'âge a, en µmol/l\u00a0:"),
        QStringLiteral("   femme\u00a0: ln Q = 3,080 + 0,177 a - 0,223 ln a"),
        QStringLiteral("              - 0,00596 a² + 0,0000686 a³"),
        QStringLiteral("   homme\u00a0: ln Q = 3,200 + 0,259 a - 0,543 ln a"),
        QStringLiteral("              - 0,00763 a² + 0,0000790 a³"),
        QStringLiteral("Etablie de 2 à 100 ans\u00a0: au-delà, pas d'estimation."),
        QStringLiteral("Ses Q sont ceux de populations européennes"),
        QStringLiteral("blanches. Limites de toute équation de la"),
        QStringLiteral("créatinine\u00a0: adulte à créatininémie stable, hors"),
        QStringLiteral("grossesse, extrêmes de masse musculaire et"),
        QStringLiteral("insuffisance rénale aiguë."),
        QStringLiteral("Pottel H et al., Ann Intern Med 2021;174:183-91."),
    }};

// "?" under the grid: the albuminuria's categories, the grid's colours, what makes a disease.
inline const Explanation DfgKdigoExplanation{
    QStringLiteral("     GRILLE DE RISQUE KDIGO"),
    {
        QStringLiteral("Albuminurie\u00a0: rapport albumine/créatinine sur un"),
        QStringLiteral("échantillon d'urine\u00a0:"),
        QStringLiteral("   A1   < 3 mg/mmol (< 30 mg/g)\u00a0: normale à"),
        QStringLiteral("          légèrement augmentée"),
        QStringLiteral("   A2   3-30 mg/mmol (30-300 mg/g)\u00a0: modérément"),
        QStringLiteral("          augmentée"),
        QStringLiteral("   A3   > 30 mg/mmol (> 300 mg/g)\u00a0: sévèrement"),
        QStringLiteral("          augmentée"),
        QStringLiteral("La grille croise le stade de DFG (G1 à G5) et la"),
        QStringLiteral("catégorie d'albuminurie\u00a0; chaque case a la couleur"),
        QStringLiteral("de son risque\u00a0:"),
        QStringLiteral("   vert\u00a0: risque faible"),
        QStringLiteral("   jaune\u00a0: risque modérément augmenté"),
        QStringLiteral("   orange\u00a0: risque élevé"),
        QStringLiteral("   rouge\u00a0: risque très élevé"),
        QStringLiteral("Chaque équation marque sa case de son nom court"),
        QStringLiteral("(2009, 2021, EKFC)\u00a0; sans albuminurie, la ligne de"),
        QStringLiteral("son stade est marquée en pointillés."),
        QStringLiteral("Maladie rénale chronique\u00a0: anomalie qui dure plus"),
        QStringLiteral("de 3 mois\u00a0; G1 et G2 n'en sont une qu'avec un"),
        QStringLiteral("marqueur d'atteinte rénale (albuminurie A2 ou A3,"),
        QStringLiteral("sédiment urinaire, imagerie)."),
        QStringLiteral("KDIGO 2024, Kidney Int 2024;105(4S):S117-S314."),
    }};
