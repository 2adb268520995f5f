/*
 * Turns a computed clearance into a dosing band, the band into its French wording, and the wording
 * into a reading with its reference and note. clearanceBandOf decides whether there is anything to
 * say, and its empty result passes through clearanceReading to the caller. The source texts stand
 * apart from the value and are the same for any clearance.
 */
#include "tools/clearance/engine/clearancereadings.h"

#include "engine/workedexample.h"

std::optional<ClearanceBand> clearanceBandOf(Decimal clearance)
{
    // Compared after the cut to hundredths, so the band agrees with the figure in the box: 89.996
    // shows as 89.99, raw 899900, and falls below the 900000 that stands for 90.
    const std::int64_t shown = shownValue(clearance).raw();
    // Tested on the cut value too: 0.004 shows as 0 and gets no band.
    if (shown <= 0)
        return std::nullopt;
    // The limits go from high to low, each test relying on the ones above having failed;
    // reordering them would put 95 in a lower band.
    if (shown >= 900000)
        return ClearanceBand::Normale;
    if (shown >= 600000)
        return ClearanceBand::Legere;
    if (shown >= 300000)
        return ClearanceBand::Moderee;
    if (shown >= 150000)
        return ClearanceBand::Severe;
    return ClearanceBand::Insuffisance;
}

QString clearanceBandName(ClearanceBand band)
{
    switch (band) {
    case ClearanceBand::Normale:
        return QStringLiteral("fonction rénale normale (90 ml/min ou plus)");
    // The wording gives whole numbers, but the band runs up to the next limit: 89.5 is still « 60
    // à 89 ».
    case ClearanceBand::Legere:
        return QStringLiteral("diminution légère (60 à 89 ml/min)");
    case ClearanceBand::Moderee:
        return QStringLiteral("diminution modérée (30 à 59 ml/min)");
    case ClearanceBand::Severe:
        return QStringLiteral("diminution sévère (15 à 29 ml/min)");
    case ClearanceBand::Insuffisance:
        break;
    }
    return QStringLiteral("insuffisance rénale (moins de 15 ml/min)");
}

std::optional<Reading> clearanceReading(Decimal clearance)
{
    const std::optional<ClearanceBand> band = clearanceBandOf(clearance);
    if (!band)
        return std::nullopt;
    return Reading{QStringLiteral("estimation pour l'adaptation des doses\u00a0: ")
                       + clearanceBandName(*band),
                   QStringLiteral("FDA 2024"),
                   QStringLiteral("Ce n'est pas un stade de maladie rénale chronique\u00a0; la "
                                  "dose suit les seuils propres à chaque médicament.")};
}

QList<Source> clearanceSources()
{
    // The 0,82 is 7.2 / 8.8, and 0.818 / 0.85 gives the 4 % stated: 63.63 against 66.11 for a
    // woman of 60, 70 kg, 10 mg/l. These texts must follow any change of K.
    return {
        Source{QStringLiteral("Clearance de la créatinine (Cockcroft et Gault)"),
               QStringLiteral("Cockcroft DW, Gault MH. Prediction of creatinine clearance from "
                              "serum creatinine. Nephron 1976;16:31-41. "
                              "doi:10.1159/000180580. Publiée\u00a0: (140 - âge) × poids / "
                              "(72 × créatininémie en mg/100 ml), 15\u00a0% de moins chez la "
                              "femme (× 0,85)."),
               QStringLiteral("L'outil prend la créatininémie en mg/l avec K = 7,2 chez "
                              "l'homme, ce qui est la forme publiée, et K = 8,8 chez la femme, "
                              "soit × 0,82 au lieu de × 0,85\u00a0: pour une femme, il donne "
                              "environ 4\u00a0% de moins que la forme publiée."),
               QStringLiteral("Adulte à créatininémie stable, poids réel\u00a0; peu fiable aux "
                              "extrêmes de poids et de masse musculaire, chez le sujet très âgé, "
                              "pendant la grossesse et en cas d'insuffisance rénale aiguë. "
                              "Elle estime la clearance en ml/min pour adapter les doses, sans "
                              "la rapporter à 1,73 m².")},
        Source{QStringLiteral("Groupes de fonction rénale pour l'adaptation des doses"),
               QStringLiteral(
                   "FDA. Pharmacokinetics in patients with impaired renal "
                   "function - study design, data analysis, and impact on dosing. "
                   "Guidance for industry, mars 2024. Groupes\u00a0: normale 90 et plus, "
                   "légère 60-89, modérée 30-59, sévère 15-29, insuffisance rénale "
                   "< 15 ml/min."),
               {},
               QStringLiteral("L'explication de l'outil garde son ancien tableau (valeur "
                              "normale 75-125, dialyse sous 10 ml/min).")},
    };
}
