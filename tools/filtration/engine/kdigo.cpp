/*
 * Sorts a urinary albumin ratio into KDIGO's categories, crosses it with a filtration stage, and
 * puts the outcome into French words, colours and readings. A ratio goes through albuminuriaOf to
 * a category; stage and category go through riskOf, which looks up the grid by the row and column
 * helpers; the reading functions at the end join a name, its words, the source and a note. The
 * functions keep no state and can be called in any order. The stage arrives already decided, so no
 * filtration rate is compared here.
 */
#include "tools/filtration/engine/kdigo.h"

namespace gfr {

namespace {

const QString Kdigo = QStringLiteral("KDIGO 2024");

// Spelt out instead of cast from the enum, so the grid does not depend on the order in which Stage
// is declared. Here, as in the other switches below, the last enumerator breaks out to the final
// return, so every path gives a value.
int row(Stage stage)
{
    switch (stage) {
    case Stage::G1:
        return 0;
    case Stage::G2:
        return 1;
    case Stage::G3a:
        return 2;
    case Stage::G3b:
        return 3;
    case Stage::G4:
        return 4;
    case Stage::G5:
        break;
    }
    return 5;
}

int column(Albuminuria category)
{
    switch (category) {
    case Albuminuria::A1:
        return 0;
    case Albuminuria::A2:
        return 1;
    case Albuminuria::A3:
        break;
    }
    return 2;
}

} // namespace

QString stageWords(Stage stage)
{
    switch (stage) {
    case Stage::G1:
        return QStringLiteral("normal ou élevé");
    case Stage::G2:
        return QStringLiteral("légèrement diminué");
    case Stage::G3a:
        return QStringLiteral("légèrement à modérément diminué");
    case Stage::G3b:
        return QStringLiteral("modérément à sévèrement diminué");
    case Stage::G4:
        return QStringLiteral("sévèrement diminué");
    case Stage::G5:
        break;
    }
    return QStringLiteral("insuffisance rénale");
}

Albuminuria albuminuriaOf(double ratio, AlbuminUnit unit)
{
    const bool perMillimole = unit == AlbuminUnit::MilligramsPerMillimole;
    const double a2From = perMillimole ? 3 : 30;
    const double a2To = perMillimole ? 30 : 300;
    // The first comparison is strict and the second is not, which puts both limits in A2: in
    // mg/mmol, 2.9 gives A1, 3 and 30 give A2, 30.1 gives A3. In mg/g the same steps fall at 30
    // and 300.
    if (ratio < a2From)
        return Albuminuria::A1;
    if (ratio <= a2To)
        return Albuminuria::A2;
    return Albuminuria::A3;
}

QString albuminuriaName(Albuminuria category)
{
    switch (category) {
    case Albuminuria::A1:
        return QStringLiteral("A1");
    case Albuminuria::A2:
        return QStringLiteral("A2");
    case Albuminuria::A3:
        break;
    }
    return QStringLiteral("A3");
}

QString albuminuriaWords(Albuminuria category)
{
    switch (category) {
    case Albuminuria::A1:
        return QStringLiteral("normale à légèrement augmentée");
    case Albuminuria::A2:
        return QStringLiteral("modérément augmentée");
    case Albuminuria::A3:
        break;
    }
    return QStringLiteral("sévèrement augmentée");
}

Risk riskOf(Stage stage, Albuminuria category)
{
    using enum Risk;
    // Rows and columns must keep the order that row() and column() return. G3a with A2 reads
    // grid[2][1], which is High.
    static constexpr Risk grid[6][3] = {
        {Low, ModeratelyIncreased, High},      // G1
        {Low, ModeratelyIncreased, High},      // G2
        {ModeratelyIncreased, High, VeryHigh}, // G3a
        {High, VeryHigh, VeryHigh},            // G3b
        {VeryHigh, VeryHigh, VeryHigh},        // G4
        {VeryHigh, VeryHigh, VeryHigh},        // G5
    };
    return grid[row(stage)][column(category)];
}

QString riskWords(Risk risk)
{
    switch (risk) {
    case Risk::Low:
        return QStringLiteral("risque faible");
    case Risk::ModeratelyIncreased:
        return QStringLiteral("risque modérément augmenté");
    case Risk::High:
        return QStringLiteral("risque élevé");
    case Risk::VeryHigh:
        break;
    }
    return QStringLiteral("risque très élevé");
}

QString riskColourName(Risk risk)
{
    switch (risk) {
    case Risk::Low:
        return QStringLiteral("vert");
    case Risk::ModeratelyIncreased:
        return QStringLiteral("jaune");
    case Risk::High:
        return QStringLiteral("orange");
    case Risk::VeryHigh:
        break;
    }
    return QStringLiteral("rouge");
}

// Has to agree with riskColourName, which gives the same colour in words where it cannot be seen.
quint32 riskColour(Risk risk)
{
    switch (risk) {
    case Risk::Low:
        return 0x00A651;
    case Risk::ModeratelyIncreased:
        return 0xFFE600;
    case Risk::High:
        return 0xF7941D;
    case Risk::VeryHigh:
        break;
    }
    return 0xED1C24;
}

Reading stageReading(Stage stage, std::optional<Albuminuria> category)
{
    QString note;
    if (stage == Stage::G1 || stage == Stage::G2) {
        // An absent category and A1 share the general note, since neither shows a marker. The
        // presence test comes first because an empty optional must not be dereferenced.
        if (category && *category != Albuminuria::A1) {
            note = QStringLiteral("L'albuminurie ") + albuminuriaName(*category)
                   + QStringLiteral(" est un marqueur d'atteinte rénale\u00a0: maladie rénale "
                                    "chronique si elle persiste plus de 3 mois.");
        } else {
            note = QStringLiteral("G1 et G2 ne sont une maladie rénale chronique qu'avec un "
                                  "marqueur d'atteinte rénale (albuminurie, anomalie du "
                                  "sédiment urinaire ou de l'imagerie) présent depuis plus de "
                                  "3 mois.");
        }
    } else {
        // From G3a on, the lasting low rate is enough by itself, so the category is not consulted.
        note = QStringLiteral("Maladie rénale chronique si le débit reste sous 60 ml/min/1,73 m² "
                              "plus de 3 mois.");
    }
    return Reading{stageName(stage) + QStringLiteral("\u00a0: ") + stageWords(stage), Kdigo, note};
}

Reading albuminuriaReading(Albuminuria category)
{
    // A1 gets no note, having no raised result to confirm.
    return Reading{albuminuriaName(category) + QStringLiteral("\u00a0: ")
                       + albuminuriaWords(category),
                   Kdigo,
                   category == Albuminuria::A1
                       ? QString()
                       : QStringLiteral("Un seul dosage ne suffit pas\u00a0: la catégorie "
                                        "compte quand l'albuminurie persiste plus de 3 mois.")};
}

Reading riskReading(Stage stage, Albuminuria category)
{
    const Risk risk = riskOf(stage, category);
    // Low occurs in the grid for G1 A1 and G2 A1 alone, so testing the risk amounts to testing for
    // those two cells; a change to the grid would move this note too.
    const bool noOtherMarker = risk == Risk::Low;
    return Reading{stageName(stage) + QLatin1Char(' ') + albuminuriaName(category)
                       + QStringLiteral("\u00a0: ") + riskWords(risk),
                   Kdigo,
                   noOtherMarker ? QStringLiteral("Sans autre marqueur d'atteinte rénale, pas de "
                                                  "maladie rénale chronique.")
                                 : QString()};
}

} // namespace gfr
