#pragma once

#include "explain/explanation.h"

// The texts of the filtration rate window, line by line as they are shown.

// Written when the window opens.
inline const Explanation
    DfgInstructions{QStringLiteral("     DEBIT DE FILTRATION GLOMERULAIRE"),
                    {
                        QStringLiteral("Entrez l'âge en années et la créatininémie, puis"),
                        QStringLiteral("choisissez son unité (µmol/l ou mg/l) et le sexe."),
                        QStringLiteral(""),
                        QStringLiteral("L'appui sur 'Enter' ou sur la flèche 'Bas' vous fait"),
                        QStringLiteral("passer au champ suivant."),
                        QStringLiteral(""),
                        QStringLiteral("Les deux estimations, CKD-EPI 2009 et CKD-EPI 2021,"),
                        QStringLiteral("s'affichent en ml/min/1,73 m² avec le stade de la"),
                        QStringLiteral("maladie rénale chronique, et suivent chaque frappe."),
                        QStringLiteral(""),
                        QStringLiteral("Elles valent de 18 à 120 ans, pour une créatininémie"),
                        QStringLiteral("de 20 à 2000 µmol/l (2,3 à 226 mg/l)."),
                        QStringLiteral(""),
                        QStringLiteral("(Le bouton '?' donne les formules, les stades et"),
                        QStringLiteral("les références ...)"),
                    }};

// "?": both equations, the stages, and what the estimate is not for. Short enough to be read
// whole in the explanation window, which does not scroll.
inline const Explanation DfgExplanation{
    QStringLiteral("     EQUATIONS CKD-EPI"),
    {
        QStringLiteral("DFG en ml/min/1,73 m²\u00a0; Scr\u00a0: créatininémie en mg/dl"),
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
        QStringLiteral("Stades de la maladie rénale chronique\u00a0:"),
        QStringLiteral("   G1     ≥ 90      normal ou élevé"),
        QStringLiteral("   G2     60-89    légèrement diminué"),
        QStringLiteral("   G3a   45-59    légèrement à modérément diminué"),
        QStringLiteral("   G3b   30-44    modérément à sévèrement diminué"),
        QStringLiteral("   G4     15-29    sévèrement diminué"),
        QStringLiteral("   G5     < 15      insuffisance rénale terminale"),
        QStringLiteral("Ces équations classent la maladie rénale\u00a0; les doses"),
        QStringLiteral("des médicaments suivent encore souvent la clearance"),
        QStringLiteral("de Cockcroft et Gault («\u00a0Clearance de créatinine\u00a0»)."),
        QStringLiteral("Levey AS et al., Ann Intern Med 2009;150:604-12."),
        QStringLiteral("Inker LA et al., N Engl J Med 2021;385:1737-49."),
    }};
