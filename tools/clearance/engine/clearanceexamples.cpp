#include "tools/clearance/engine/clearanceexamples.h"

#include "tools/clearance/engine/clearance.h"
#include "tools/clearance/engine/clearancereadings.h"

namespace {

using Origin = WorkedExample::Origin;

const QString Tool = QStringLiteral("Clearance de créatinine");
const QString Formula = QStringLiteral("Cockcroft et Gault");

std::optional<Decimal> clearanceOf(std::int16_t poids, const char *age, std::int16_t creatinine,
                                   bool homme)
{
    ClearanceInputs inputs;
    inputs.Poids = poids;
    inputs.Age = lireDecimalPoint(QString::fromLatin1(age)).value_or(Decimal());
    inputs.Creatinine = creatinine;
    inputs.Sexe = homme;
    return computeClearance(inputs);
}

QString text(const std::optional<Decimal> &value)
{
    return value ? worked::shown(*value) : worked::noResult();
}

QString inputs(std::int16_t poids, const char *age, std::int16_t creatinine, bool homme)
{
    return QString::number(poids) + QStringLiteral(" kg, ")
           + QString::fromLatin1(age).replace(QLatin1Char('.'), QLatin1Char(','))
           + QStringLiteral(" ans, ") + QString::number(creatinine) + QStringLiteral(" mg/l, ")
           + (homme ? QStringLiteral("homme") : QStringLiteral("femme"));
}

} // namespace

std::vector<WorkedExample> clearanceWorkedExamples()
{
    std::vector<WorkedExample> rows;

    // The published equation for a man, (140 - 60) × 70 / (72 × 1.0 mg/100 ml) = 77.777...,
    // cut as the box cuts (Cockcroft and Gault, Nephron 1976): the window's K = 7.2 with the
    // creatinine in mg/l is the same equation. The woman's published × 0.85 gives 66.11, which
    // the window's 8.8 does not: that row would claim what the window does not give.
    rows.push_back({Tool, Formula + QStringLiteral(" (forme publiée, homme)"),
                    inputs(70, "60", 10, true), QStringLiteral("77,77"),
                    text(clearanceOf(70, "60", 10, true)),
                    QStringLiteral("Cockcroft et Gault, Nephron 1976"), Origin::Recomputed});

    // The window's worked values, K = 8.8 for a woman.
    struct Seed
    {
        std::int16_t poids;
        const char *age;
        std::int16_t creatinine;
        bool homme;
        const char *expected;
    };
    static const Seed seeds[] = {
        {70, "60", 10, true, "77,77"},   {70, "60", 10, false, "63,63"},
        {60, "80", 12, false, "34,09"},  {80, "45", 9, true, "117,28"},
        {70, "60.5", 10, true, "77,29"},
    };
    for (const Seed &s : seeds) {
        rows.push_back({Tool, Formula, inputs(s.poids, s.age, s.creatinine, s.homme),
                        QString::fromUtf8(s.expected),
                        text(clearanceOf(s.poids, s.age, s.creatinine, s.homme)),
                        QStringLiteral("valeurs de l'outil"), Origin::ProgramValue});
    }

    // The renal function groups of the FDA's guidance (2024) on both sides of each limit, as
    // the box shows the value: 89,99 is not yet 90.
    struct Cut
    {
        std::int64_t raw;
        ClearanceBand band;
    };
    static const Cut cuts[] = {
        {900000, ClearanceBand::Normale}, {899900, ClearanceBand::Legere},
        {600000, ClearanceBand::Legere},  {599900, ClearanceBand::Moderee},
        {300000, ClearanceBand::Moderee}, {299900, ClearanceBand::Severe},
        {150000, ClearanceBand::Severe},  {149900, ClearanceBand::Insuffisance},
    };
    for (const Cut &cut : cuts) {
        const Decimal value = Decimal::fromRaw(cut.raw);
        const std::optional<ClearanceBand> band = clearanceBandOf(value);
        rows.push_back(
            {Tool, QStringLiteral("Groupe pour l'adaptation des doses"),
             worked::shown(value) + QStringLiteral(" ml/min"), clearanceBandName(cut.band),
             band ? clearanceBandName(*band) : worked::noResult(),
             QStringLiteral("FDA 2024, groupes de fonction rénale"), Origin::PublishedCutoff});
    }
    return rows;
}
