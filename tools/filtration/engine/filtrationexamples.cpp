/*
 * Builds rows that set an expected result, written out in the tables here, beside what the engine
 * gives for the same input. Patients go in as text through estimate, so the reading of the fields
 * and their limits take part; the stages, the risk grid, Q and the body surface call their engine
 * functions directly. Each step appends to one shared vector. The two results are only put side by
 * side as text, not compared here, so both must be written in the same form.
 */
#include "tools/filtration/engine/filtrationexamples.h"

#include "tools/filtration/engine/bodysurface.h"
#include "tools/filtration/engine/ekfc.h"
#include "tools/filtration/engine/filtration.h"
#include "tools/filtration/engine/gfrfields.h"
#include "tools/filtration/engine/kdigo.h"

namespace gfr {

namespace {

using Origin = WorkedExample::Origin;

// Opens every row, so that all these examples carry the same tool name.
const QString Tool = QStringLiteral("Débit de filtration glomérulaire");
// The source of the rows that test limits and categories, as opposed to those whose numbers were
// recomputed.
const QString KdigoCut = QStringLiteral("KDIGO 2024");

// The input of one example, kept as typed text because estimate reads text. Only pointers are
// held, so the strings must outlive the patient; the tables use literals.
struct Patient
{
    const char *age;
    // A decimal is to be written with a point: describe turns it into a comma for display, while
    // estimatesOf passes the text on unchanged.
    const char *creatinine;
    CreatinineUnit unit;
    Sex sex;
};

// The first CKD-EPI patient reads « 50 ans, 80 µmol/l, femme ».
QString describe(const Patient &p)
{
    const bool micromoles = p.unit == CreatinineUnit::MicromolesPerLitre;
    return QString::fromLatin1(p.age) + QStringLiteral(" ans, ")
           + QString::fromLatin1(p.creatinine).replace(QLatin1Char('.'), QLatin1Char(','))
           + (micromoles ? QStringLiteral(" µmol/l, ") : QStringLiteral(" mg/l, "))
           + (p.sex == Sex::Woman ? QStringLiteral("femme") : QStringLiteral("homme"));
}

// A patient whom estimate refuses gives nullopt, which later becomes the no-result text in the
// row, so a bad example stays visible and the rest of the table is still built.
std::optional<Estimates> estimatesOf(const Patient &p)
{
    const auto result = estimate(QString::fromLatin1(p.age), QString::fromLatin1(p.creatinine),
                                 p.unit, p.sex);
    if (const auto *estimates = std::get_if<Estimates>(&result))
        return *estimates;
    return std::nullopt;
}

// Plain digits, the same form as the expected rates, which also go through QString::number.
QString rateText(const std::optional<Estimate> &e)
{
    return e ? QString::number(e->rate) : worked::noResult();
}

// Both CKD-EPI equations, computed apart from the program by the published equations written
// out in a few lines of Python (creatinine in mg/dl = µmol/l / 88.42), then rounded to the
// nearest whole number: the same values as the equations' own tests.
void addCkdEpi(std::vector<WorkedExample> &rows)
{
    // One patient with the rate expected from each equation; it yields two rows.
    struct Row
    {
        Patient patient;
        int rate2009, rate2021;
    };
    // For the first patient, 80 / 88.42 = 0.905 mg/dl, 1.293 times the woman's knee of 0.7; the
    // 2009 equation then gives 141 × 0.733 × 0.704 × 1.018 = 74.1, shown as 74.
    static const Row table[] = {
        {{"50", "80", CreatinineUnit::MicromolesPerLitre, Sex::Woman}, 74, 77},
        {{"70", "120", CreatinineUnit::MicromolesPerLitre, Sex::Man}, 52, 56},
    };
    for (const Row &row : table) {
        const std::optional<Estimates> e = estimatesOf(row.patient);
        // std::optional is spelled out in the conditional because a bare Estimate and std::nullopt
        // have no common type.
        rows.push_back({Tool, QStringLiteral("CKD-EPI 2009"), describe(row.patient),
                        QString::number(row.rate2009),
                        rateText(e ? std::optional(e->ckdEpi2009) : std::nullopt),
                        QStringLiteral("Levey et al., Ann Intern Med 2009"), Origin::Recomputed});
        rows.push_back({Tool, QStringLiteral("CKD-EPI 2021"), describe(row.patient),
                        QString::number(row.rate2021),
                        rateText(e ? std::optional(e->ckdEpi2021) : std::nullopt),
                        QStringLiteral("Inker et al., N Engl J Med 2021"), Origin::Recomputed});
    }
}

// EKFC (Pottel et al., Ann Intern Med 2021), computed apart in Python: Q by the paper's
// polynomial up to 25 years (in µmol/l; in mg/l divided by 88.4, times 10), 62 and 80 µmol/l
// (7.0 and 9.0 mg/l) from 26 years; 107.3 × (Scr/Q)^-0.322 below Q, ^-1.132 from Q up;
// × 0.990^(age - 40) above 40 years; the nearest whole number. A creatinine equal to Q gives
// 107.3 up to 40 years whatever the sex; Q of a man of 25 years is 80.86, not yet 80.
void addEkfc(std::vector<WorkedExample> &rows)
{
    struct Row
    {
        Patient patient;
        int rate;
    };
    // The patients fall on both sides of Q, of 25 years and of 40 years, and reach the highest age
    // EKFC takes. The last one checks mg/l: 9 / 7.0 = 1.286 gives 80.7, and 0.990^20 brings it to
    // 66.0.
    static const Row table[] = {
        {{"50", "80", CreatinineUnit::MicromolesPerLitre, Sex::Woman}, 73},
        {{"70", "120", CreatinineUnit::MicromolesPerLitre, Sex::Man}, 50},
        {{"40", "62", CreatinineUnit::MicromolesPerLitre, Sex::Woman}, 107},
        {{"30", "80", CreatinineUnit::MicromolesPerLitre, Sex::Man}, 107},
        {{"25", "80", CreatinineUnit::MicromolesPerLitre, Sex::Man}, 108},
        {{"18", "100", CreatinineUnit::MicromolesPerLitre, Sex::Man}, 74},
        {{"20", "50", CreatinineUnit::MicromolesPerLitre, Sex::Woman}, 115},
        {{"100", "200", CreatinineUnit::MicromolesPerLitre, Sex::Man}, 21},
        {{"60", "9", CreatinineUnit::MilligramsPerLitre, Sex::Woman}, 66},
    };
    const QString source = QStringLiteral("Pottel et al., Ann Intern Med 2021");
    for (const Row &row : table) {
        const std::optional<Estimates> e = estimatesOf(row.patient);
        // Estimates holds the creatinine as typed but neither its unit nor the sex, so both must
        // come from the same patient again; another unit would divide by the wrong Q.
        const std::optional<Estimate> rate = e ? ekfcEstimate(*e, row.patient.unit, row.patient.sex)
                                               : std::nullopt;
        rows.push_back({Tool, QStringLiteral("EKFC"), describe(row.patient),
                        QString::number(row.rate), rateText(rate), source, Origin::Recomputed});
    }
    // Q is checked by itself, since a rate rounded to a whole number can hide a small error in it.
    struct QRow
    {
        int age;
        Sex sex;
        // Two decimals and a comma, as worked::rounded writes the computed value.
        const char *q;
    };
    // 18 is the lowest age estimate accepts; 25 and 26 stand on either side of the change from the
    // polynomial to the fixed values, where Q steps from 80.86 to 80 for a man and from 62.43 to
    // 62 for a woman.
    static const QRow qs[] = {
        {18, Sex::Man, "72,32"},   {18, Sex::Woman, "59,77"}, {25, Sex::Man, "80,86"},
        {25, Sex::Woman, "62,43"}, {26, Sex::Man, "80,00"},   {26, Sex::Woman, "62,00"},
    };
    for (const QRow &q : qs) {
        rows.push_back(
            {Tool, QStringLiteral("Q de l'EKFC (µmol/l)"),
             QString::number(q.age) + QStringLiteral(" ans, ")
                 + (q.sex == Sex::Woman ? QStringLiteral("femme") : QStringLiteral("homme")),
             QString::fromUtf8(q.q),
             worked::rounded(ekfcQ(q.age, q.sex, CreatinineUnit::MicromolesPerLitre), 2), source,
             Origin::Recomputed});
    }
}

// KDIGO's filtration rate categories on both sides of each limit, the rate being the whole
// number shown.
void addStages(std::vector<WorkedExample> &rows)
{
    // The stage is the expected answer for the rate; stageOf is called only for the other side of
    // the row.
    struct Cut
    {
        int rate;
        Stage stage;
    };
    // Rates are whole numbers, so two neighbours such as 60 and 59 pin a limit down completely.
    static const Cut cuts[] = {
        {90, Stage::G1},  {89, Stage::G2},  {60, Stage::G2}, {59, Stage::G3a}, {45, Stage::G3a},
        {44, Stage::G3b}, {30, Stage::G3b}, {29, Stage::G4}, {15, Stage::G4},  {14, Stage::G5},
    };
    for (const Cut &cut : cuts) {
        // The expected text is put together here from the name and the words, while the other
        // comes ready-made from stageReading. They match only if stageReading uses the same
        // layout, down to the no-break space before the colon.
        rows.push_back({Tool, QStringLiteral("Catégorie de DFG"),
                        QString::number(cut.rate) + QStringLiteral(" ml/min/1,73 m²"),
                        stageName(cut.stage) + QStringLiteral("\u00a0: ") + stageWords(cut.stage),
                        stageReading(stageOf(cut.rate)).text, KdigoCut, Origin::PublishedCutoff});
    }
}

// KDIGO's albuminuria categories on both sides of each limit, in both units, as typed: 3 and
// 30 mg/mmol (30 and 300 mg/g) belong to A2.
void addAlbuminuria(std::vector<WorkedExample> &rows)
{
    // The typed text is both shown and read as it stands, so it already has its decimal comma,
    // unlike a patient's creatinine.
    struct Cut
    {
        const char *typed;
        AlbuminUnit unit;
        Albuminuria category;
    };
    // The same 30 is tested in both units: it is the top of A2 in mg/mmol but the bottom of A2 in
    // mg/g, so a mix-up of units shows in the values next to it.
    static const Cut cuts[] = {
        {"2,9", AlbuminUnit::MilligramsPerMillimole, Albuminuria::A1},
        {"3", AlbuminUnit::MilligramsPerMillimole, Albuminuria::A2},
        {"30", AlbuminUnit::MilligramsPerMillimole, Albuminuria::A2},
        {"30,1", AlbuminUnit::MilligramsPerMillimole, Albuminuria::A3},
        {"29,9", AlbuminUnit::MilligramsPerGram, Albuminuria::A1},
        {"30", AlbuminUnit::MilligramsPerGram, Albuminuria::A2},
        {"300", AlbuminUnit::MilligramsPerGram, Albuminuria::A2},
        {"300,1", AlbuminUnit::MilligramsPerGram, Albuminuria::A3},
    };
    for (const Cut &cut : cuts) {
        const QString typed = QString::fromUtf8(cut.typed);
        // The result needs a name of its own because the pointer taken from it on the next line
        // points inside it.
        const auto ratio = readAlbuminuria(typed, cut.unit);
        const double *value = std::get_if<double>(&ratio);
        const bool perMillimole = cut.unit == AlbuminUnit::MilligramsPerMillimole;
        rows.push_back(
            {Tool, QStringLiteral("Catégorie d'albuminurie"),
             typed + (perMillimole ? QStringLiteral(" mg/mmol") : QStringLiteral(" mg/g")),
             albuminuriaName(cut.category),
             value ? albuminuriaName(albuminuriaOf(*value, cut.unit)) : worked::noResult(),
             KdigoCut, Origin::PublishedCutoff});
    }
}

// KDIGO's risk grid, every cell: green for G1-G2 A1; yellow for G1-G2 A2 and G3a A1; orange
// for G1-G2 A3, G3a A2 and G3b A1; red for the rest.
void addRiskGrid(std::vector<WorkedExample> &rows)
{
    using enum Risk;
    // Indexed by stage, then by category, in the order of the two arrays below: expected[2][1] is
    // G3a with A2, High. Reordering one array alone would set risks against the wrong cells.
    static const Risk expected[6][3] = {
        {Low, ModeratelyIncreased, High},      {Low, ModeratelyIncreased, High},
        {ModeratelyIncreased, High, VeryHigh}, {High, VeryHigh, VeryHigh},
        {VeryHigh, VeryHigh, VeryHigh},        {VeryHigh, VeryHigh, VeryHigh},
    };
    static const Stage stages[6] = {Stage::G1,  Stage::G2, Stage::G3a,
                                    Stage::G3b, Stage::G4, Stage::G5};
    static const Albuminuria categories[3] = {Albuminuria::A1, Albuminuria::A2, Albuminuria::A3};
    // The bounds must follow the array sizes; the loops give 18 rows, from G1 A1 to G5 A3.
    for (int g = 0; g < 6; ++g) {
        for (int a = 0; a < 3; ++a) {
            const Risk risk = riskOf(stages[g], categories[a]);
            const Risk published = expected[g][a];
            // Both texts pass through the same riskWords and riskColourName, so a difference
            // between them points to riskOf.
            rows.push_back(
                {Tool, QStringLiteral("Grille de risque"),
                 stageName(stages[g]) + QLatin1Char(' ') + albuminuriaName(categories[a]),
                 riskWords(published) + QStringLiteral(" (") + riskColourName(published)
                     + QLatin1Char(')'),
                 riskWords(risk) + QStringLiteral(" (") + riskColourName(risk) + QLatin1Char(')'),
                 KdigoCut, Origin::PublishedCutoff});
        }
    }
}

// Du Bois's surface and the de-indexed rate, computed apart in Python:
// 0.007184 × 70^0.425 × 175^0.725 = 1.8481, and 77 × 1.8481 / 1.73 = 82.26.
void addBodySurface(std::vector<WorkedExample> &rows)
{
    // Weight in kg, then height in cm, the order duBois takes them in.
    struct Row
    {
        double weight, height;
        const char *surface;
    };
    static const Row table[] = {{70, 175, "1,85"}, {50, 150, "1,43"}, {120, 165, "2,23"}};
    const QString source = QStringLiteral("Du Bois et Du Bois, Arch Intern Med 1916");
    for (const Row &row : table) {
        rows.push_back({Tool, QStringLiteral("Surface corporelle (m²)"),
                        worked::rounded(row.weight, 0) + QStringLiteral(" kg, ")
                            + worked::rounded(row.height, 0) + QStringLiteral(" cm"),
                        QString::fromUtf8(row.surface),
                        worked::rounded(duBois(row.weight, row.height), 2), source,
                        Origin::Recomputed});
    }
    // The rate is given directly, per 1.73 m², so these rows test the scaling without any equation
    // before it.
    struct Dosing
    {
        int rate;
        double weight, height;
        int expected;
    };
    // One body above 1.73 m² and one below: the first raises 77 to 82, the second, with 1.4325 m²,
    // lowers 50 to 41.4, shown as 41.
    static const Dosing dosings[] = {{77, 70, 175, 82}, {50, 50, 150, 41}};
    for (const Dosing &d : dosings) {
        // deindexed gets the surface straight from duBois, unrounded, as it does in dosingRates.
        rows.push_back({Tool, QStringLiteral("DFG désindexé (ml/min)"),
                        QString::number(d.rate) + QStringLiteral(" ml/min/1,73 m², ")
                            + worked::rounded(d.weight, 0) + QStringLiteral(" kg, ")
                            + worked::rounded(d.height, 0) + QStringLiteral(" cm"),
                        QString::number(d.expected),
                        QString::number(deindexed(d.rate, duBois(d.weight, d.height))), source,
                        Origin::Recomputed});
    }
}

} // namespace

std::vector<WorkedExample> filtrationWorkedExamples()
{
    std::vector<WorkedExample> rows;
    // The order of these calls is the order of the rows; no step reads what another has added.
    addCkdEpi(rows);
    addEkfc(rows);
    addStages(rows);
    addAlbuminuria(rows);
    addRiskGrid(rows);
    addBodySurface(rows);
    return rows;
}

} // namespace gfr
