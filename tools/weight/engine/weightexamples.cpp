#include "tools/weight/engine/weightexamples.h"

#include "tools/weight/engine/weightindices.h"
#include "tools/weight/engine/weightreadings.h"

namespace {

using Origin = WorkedExample::Origin;

const QString Tool = QStringLiteral("Poids et obésité");

struct Patient
{
    std::int16_t taille;
    const char *poids; // kg, as typed
    std::int16_t tourTaille;
    std::int16_t tourHanches;
    std::int16_t age;
    bool homme;
};

WeightResults indicesOf(const Patient &p)
{
    WeightInputs inputs;
    inputs.Taille = p.taille;
    inputs.Poids = lireDecimalPoint(QString::fromLatin1(p.poids)).value_or(Decimal());
    inputs.TourTaille = p.tourTaille;
    inputs.TourHanches = p.tourHanches;
    inputs.Age = p.age;
    inputs.Sexe = p.homme;
    return computeWeightIndices(inputs);
}

QString text(const std::optional<Decimal> &value)
{
    return value ? worked::shown(*value) : worked::noResult();
}

QString sexe(bool homme)
{
    return homme ? QStringLiteral("homme") : QStringLiteral("femme");
}

QString poids(const Patient &p)
{
    return QString::fromLatin1(p.poids).replace(QLatin1Char('.'), QLatin1Char(','));
}

// The values the window has always given (its worked values), each result of each patient.
void addProgramValues(std::vector<WorkedExample> &rows)
{
    struct Row
    {
        Patient patient;
        const char *lorentz, *creff, *bmi, *rth;
    };
    static const Row table[] = {
        {{175, "70", 80, 100, 40, true}, "68,75", "78,21", "22,85", "0,8"},
        {{175, "70", 80, 100, 40, false}, "62,5", "63,99", "22,85", "0,8"},
        {{160, "55.5", 70, 95, 30, false}, "55", "51,03", "21,67", "0,73"},
    };
    const QString source = QStringLiteral("valeurs de l'outil");
    for (const Row &row : table) {
        const Patient &p = row.patient;
        const WeightResults results = indicesOf(p);
        const QString who = QString::number(p.taille) + QStringLiteral(" cm, ") + poids(p)
                            + QStringLiteral(" kg, ") + QString::number(p.age)
                            + QStringLiteral(" ans, ") + sexe(p.homme);
        rows.push_back({Tool, QStringLiteral("Lorentz"), who, QString::fromUtf8(row.lorentz),
                        text(results.lorentz), source, Origin::ProgramValue});
        rows.push_back({Tool, QStringLiteral("Creff"), who, QString::fromUtf8(row.creff),
                        text(results.creff), source, Origin::ProgramValue});
        rows.push_back({Tool, QStringLiteral("IMC"), who, QString::fromUtf8(row.bmi),
                        text(results.bmi), source, Origin::ProgramValue});
        rows.push_back({Tool, QStringLiteral("RTH"),
                        QStringLiteral("taille ") + QString::number(p.tourTaille)
                            + QStringLiteral(" cm, hanches ") + QString::number(p.tourHanches)
                            + QStringLiteral(" cm"),
                        QString::fromUtf8(row.rth), text(results.rth), source,
                        Origin::ProgramValue});
    }
    // A height of 50 cm gives a Lorentz weight of exactly 0 for a woman, which is shown.
    rows.push_back({Tool, QStringLiteral("Lorentz"), QStringLiteral("50 cm, femme"),
                    QStringLiteral("0"), text(indicesOf({50, "0", 0, 0, 0, false}).lorentz), source,
                    Origin::ProgramValue});
}

// Where the window's form of a formula is one of the published forms, the published form
// computed by hand gives the same value: the man's Lorentz (divisor 4), and Creff's
// coefficients of the large (1.1) and slender (0.9) builds, which the window takes for a man
// and a woman. (175 - 100) - 25 / 4 = 68.75; (75 + 4) × 0.9 × 1.1 = 78.21 and × 0.9 = 63.99.
void addPublishedForms(std::vector<WorkedExample> &rows)
{
    const QString creffForm = QStringLiteral("Creff, forme usuelle");
    rows.push_back({Tool, QStringLiteral("Lorentz (homme, diviseur 4)"),
                    QStringLiteral("175 cm, homme"), QStringLiteral("68,75"),
                    text(indicesOf({175, "70", 0, 0, 0, true}).lorentz),
                    QStringLiteral("Lorentz, forme usuelle"), Origin::Recomputed});
    rows.push_back({Tool, QStringLiteral("Creff, morphologie large (l'outil\u00a0: homme)"),
                    QStringLiteral("175 cm, 40 ans"), QStringLiteral("78,21"),
                    text(indicesOf({175, "70", 0, 0, 40, true}).creff), creffForm,
                    Origin::Recomputed});
    rows.push_back({Tool, QStringLiteral("Creff, morphologie gracile (l'outil\u00a0: femme)"),
                    QStringLiteral("175 cm, 40 ans"), QStringLiteral("63,99"),
                    text(indicesOf({175, "70", 0, 0, 40, false}).creff), creffForm,
                    Origin::Recomputed});
}

// WHO's own example: an adult of 70 kg and 1.75 m has an index of 22.9, as WHO rounds it
// (WHO, the international classification of the body mass index). The window cuts it to
// 22,85; to one decimal, rounded, it is WHO's 22,9.
void addWhoExample(std::vector<WorkedExample> &rows)
{
    const std::optional<Decimal> bmi = indicesOf({175, "70", 0, 0, 0, true}).bmi;
    rows.push_back(
        {Tool, QStringLiteral("IMC (arrondi à une décimale)"), QStringLiteral("70 kg, 1,75 m"),
         QStringLiteral("22,9"), bmi ? worked::rounded(bmi->toDouble(), 1) : worked::noResult(),
         QStringLiteral("OMS, classification internationale de l'IMC"), Origin::PublishedExample});
}

// WHO's classes of the body mass index on both sides of each limit (WHO Technical Report
// Series 894, 2000: 18.50, 25.00, 30.00, 35.00, 40.00), first as values, then through the
// window's computation, where 72.24 kg for 1.70 m gives 24.9965, shown 24,99: a normal weight,
// which a rounded 25,00 would have called overweight.
void addBmiCutoffs(std::vector<WorkedExample> &rows)
{
    struct Cut
    {
        std::int64_t raw;
        const char *expected;
    };
    static const Cut cuts[] = {
        {184900, "maigreur"},          {185000, "poids normal"},
        {249900, "poids normal"},      {250000, "surpoids"},
        {299900, "surpoids"},          {300000, "obésité classe I"},
        {349900, "obésité classe I"},  {350000, "obésité classe II"},
        {399900, "obésité classe II"}, {400000, "obésité classe III"},
    };
    const QString source = QStringLiteral("OMS 2000, classes de l'IMC");
    for (const Cut &cut : cuts) {
        const Decimal bmi = Decimal::fromRaw(cut.raw);
        const std::optional<Reading> reading = bmiReading(bmi);
        rows.push_back(
            {Tool, QStringLiteral("Classe de l'IMC"), QStringLiteral("IMC ") + worked::shown(bmi),
             QString::fromUtf8(cut.expected), reading ? reading->text : worked::noResult(), source,
             Origin::PublishedCutoff});
    }
    struct Body
    {
        const char *poids;
        const char *expected;
    };
    static const Body bodies[] = {{"72.24", "poids normal"}, {"72.25", "surpoids"}};
    for (const Body &body : bodies) {
        const std::optional<Decimal> bmi = indicesOf({170, body.poids, 0, 0, 0, true}).bmi;
        const std::optional<Reading> reading = bmi ? bmiReading(*bmi) : std::nullopt;
        rows.push_back({Tool, QStringLiteral("Classe de l'IMC"),
                        QString::fromLatin1(body.poids).replace(QLatin1Char('.'), QLatin1Char(','))
                            + QStringLiteral(" kg, 1,70 m (IMC ") + text(bmi) + QLatin1Char(')'),
                        QString::fromUtf8(body.expected),
                        reading ? reading->text : worked::noResult(), source,
                        Origin::PublishedCutoff});
    }
}

// WHO's waist-to-hip thresholds (WHO expert consultation of 2008, published 2011): 0.90 for a
// man, 0.85 for a woman, the threshold itself counting as increased risk.
void addWaistHipCutoffs(std::vector<WorkedExample> &rows)
{
    struct Cut
    {
        std::int16_t taille, hanches;
        bool homme;
        bool above;
    };
    static const Cut cuts[] = {
        {89, 100, true, false},
        {90, 100, true, true},
        {84, 100, false, false},
        {85, 100, false, true},
    };
    const QString source = QStringLiteral("OMS 2008, seuils du rapport taille / hanches");
    for (const Cut &cut : cuts) {
        const std::optional<Decimal> ratio
            = indicesOf({0, "0", cut.taille, cut.hanches, 0, cut.homme}).rth;
        const std::optional<Reading> reading = ratio ? waistHipReading(*ratio, cut.homme)
                                                     : std::nullopt;
        const QString expected = cut.above ? QStringLiteral("risque augmenté")
                                           : QStringLiteral("sous le seuil");
        QString computed = worked::noResult();
        if (reading) {
            computed = reading->text.startsWith(QStringLiteral("risque"))
                           ? QStringLiteral("risque augmenté")
                           : QStringLiteral("sous le seuil");
        }
        rows.push_back(
            {Tool, QStringLiteral("Seuil du RTH"),
             QStringLiteral("RTH ") + text(ratio) + QStringLiteral(", ") + sexe(cut.homme),
             expected, computed, source, Origin::PublishedCutoff});
    }
}

} // namespace

std::vector<WorkedExample> weightWorkedExamples()
{
    std::vector<WorkedExample> rows;
    addWhoExample(rows);
    addBmiCutoffs(rows);
    addWaistHipCutoffs(rows);
    addPublishedForms(rows);
    addProgramValues(rows);
    return rows;
}
