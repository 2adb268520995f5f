/*
 * Builds the bibliography entries behind the filtration rate window's figures: three creatinine
 * equations, the KDIGO classification and the Du Bois surface. Each entry holds four French texts:
 * a name, the published reference, a remark on how the formula is applied, which may be empty, and
 * the limits of its use. Nothing is computed here, so a formula or threshold quoted in a text has
 * to be kept in step by hand with the code that applies it, such as albuminuriaOf for the limits
 * of A1 to A3. The list is built afresh on each call and belongs to the caller.
 */
#include "tools/filtration/engine/filtrationsources.h"

namespace gfr {

// The texts follow French typography: a decimal comma, and an escaped no-break space before a
// colon or semicolon, so that neither sign starts a line when the text wraps. Adjacent literals
// join without a separator, hence the space left at the end of a piece where the next begins a new
// word.
QList<Source> filtrationSources()
{
    // What the three creatinine equations share: where the creatinine says less about the
    // filtration than about the muscles or a kidney that is changing.
    const QString creatinineLimits = QStringLiteral(
        "Adulte à créatininémie stable. Moins fiable pendant la grossesse, aux extrêmes de masse "
        "musculaire (amputation, dénutrition, culturisme), en cas d'insuffisance rénale aiguë, "
        "de régime végétarien strict ou de prise de créatine.");
    // The three equations share creatinineLimits; EKFC appends its own age range and Q values,
    // opening with a space to part the sentences. For the last entry, 70 kg and 170 cm give
    // 0.007184 × 70^0.425 × 170^0.725, about 1.81 m², so a rate of 60 ml/min/1.73 m² becomes 60 ×
    // 1.81 / 1.73, about 63 ml/min.
    return {
        Source{QStringLiteral("CKD-EPI 2009"),
               QStringLiteral("Levey AS, Stevens LA, Schmid CH et al. A new equation to estimate "
                              "glomerular filtration rate. Ann Intern Med 2009;150:"
                              "604-612. doi:10.7326/0003-4819-150-9-200905050-00006."),
               QStringLiteral("Sans le facteur ethnique de l'équation publiée (× 1,159), comme "
                              "les laboratoires français la rendent."),
               creatinineLimits},
        Source{QStringLiteral("CKD-EPI 2021"),
               QStringLiteral("Inker LA, Eneanya ND, Coresh J et al. New creatinine- and "
                              "cystatin C-based equations to estimate GFR without race. N Engl J "
                              "Med 2021;385:1737-1749. doi:10.1056/NEJMoa2102953."),
               {},
               creatinineLimits},
        Source{QStringLiteral("EKFC"),
               QStringLiteral("Pottel H, Björk J, Courbebaisse M et al. Development and "
                              "validation of a modified full age spectrum creatinine-based "
                              "equation to estimate glomerular filtration rate. Ann Intern Med "
                              "2021;174:183-191. doi:10.7326/M20-4366."),
               {},
               creatinineLimits
                   + QStringLiteral(" Établie de 2 à 100 ans, avec Q = 62 µmol/l chez la femme "
                                    "et 80 µmol/l chez l'homme à partir de 26 ans, Q suivant "
                                    "l'âge jusqu'à 25 ans\u00a0; ces Q sont ceux de populations "
                                    "européennes blanches.")},
        Source{QStringLiteral("Stades et grille de risque KDIGO"),
               QStringLiteral("KDIGO 2024 Clinical practice guideline for the evaluation and "
                              "management of chronic kidney disease. Kidney Int 2024;"
                              "105(4S):S117-S314. doi:10.1016/j.kint.2023.10.018. DFG\u00a0: "
                              "G1 90 et plus, G2 60-89, G3a 45-59, G3b 30-44, G4 15-29, G5 < 15 "
                              "ml/min/1,73 m²\u00a0; albumine/créatinine urinaire\u00a0: A1 < 3 "
                              "mg/mmol (< 30 mg/g), A2 3-30 (30-300), A3 > 30 (> 300)."),
               {},
               QStringLiteral("Une maladie rénale chronique suppose une anomalie présente depuis "
                              "plus de 3 mois\u00a0; G1 et G2 n'en sont une qu'avec un marqueur "
                              "d'atteinte rénale. Ces stades classent la maladie\u00a0; ils ne "
                              "servent pas à adapter les doses.")},
        Source{QStringLiteral("Surface corporelle (Du Bois)"),
               QStringLiteral("Du Bois D, Du Bois EF. A formula to estimate the approximate "
                              "surface area if height and weight be known. Arch Intern Med "
                              "1916;17:863-871. "
                              "doi:10.1001/archinte.1916.00080130010002. Surface = 0,007184 × "
                              "poids^0,425 × taille^0,725 (kg, cm)."),
               {},
               QStringLiteral("Sous-estime la surface des personnes obèses. Le DFG désindexé, "
                              "DFG × surface / 1,73, en ml/min, sert à adapter les doses, non à "
                              "classer la maladie rénale.")},
    };
}

} // namespace gfr
