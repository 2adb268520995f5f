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

// "?": both equations, the stages, and what the estimate is not for.
inline const Explanation
    DfgExplanation{QStringLiteral("     EQUATIONS CKD-EPI"),
                   {
                       QStringLiteral("Les équations CKD-EPI estiment le débit de"),
                       QStringLiteral("filtration glomérulaire (DFG) en ml/min/1,73 m²"),
                       QStringLiteral("à partir de la créatininémie Scr en mg/dl, de l'âge"),
                       QStringLiteral("en années et du sexe."),
                       QStringLiteral(""),
                       QStringLiteral("CKD-EPI 2009 (sans le facteur ethnique) :"),
                       QStringLiteral("DFG = 141 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^-1,209"),
                       QStringLiteral("        × 0,993^âge × 1,018 chez la femme"),
                       QStringLiteral("   κ = 0,7 chez la femme, 0,9 chez l'homme"),
                       QStringLiteral("   α = -0,329 chez la femme, -0,411 chez l'homme"),
                       QStringLiteral(""),
                       QStringLiteral("CKD-EPI 2021 :"),
                       QStringLiteral("DFG = 142 × min(Scr/κ, 1)^α × max(Scr/κ, 1)^-1,200"),
                       QStringLiteral("        × 0,9938^âge × 1,012 chez la femme"),
                       QStringLiteral("   κ = 0,7 chez la femme, 0,9 chez l'homme"),
                       QStringLiteral("   α = -0,241 chez la femme, -0,302 chez l'homme"),
                       QStringLiteral(""),
                       QStringLiteral("Scr en mg/dl = µmol/l ÷ 88,42 = mg/l ÷ 10"),
                       QStringLiteral(""),
                       QStringLiteral("Stades de la maladie rénale chronique :"),
                       QStringLiteral("   G1     ≥ 90      normal ou élevé"),
                       QStringLiteral("   G2     60-89    légèrement diminué"),
                       QStringLiteral("   G3a   45-59    légèrement à modérément diminué"),
                       QStringLiteral("   G3b   30-44    modérément à sévèrement diminué"),
                       QStringLiteral("   G4     15-29    sévèrement diminué"),
                       QStringLiteral("   G5     < 15      insuffisance rénale terminale"),
                       QStringLiteral(""),
                       QStringLiteral("Ces équations estiment le DFG pour classer la"),
                       QStringLiteral("maladie rénale ; l'adaptation des doses de"),
                       QStringLiteral("médicaments se fonde encore souvent sur la"),
                       QStringLiteral("clearance de Cockcroft et Gault (outil « Clearance"),
                       QStringLiteral("de créatinine »)."),
                       QStringLiteral(""),
                       QStringLiteral("Références :"),
                       QStringLiteral("Levey AS et al., Ann Intern Med 2009;150:604-12."),
                       QStringLiteral("Inker LA et al., N Engl J Med 2021;385:1737-49."),
                   }};
