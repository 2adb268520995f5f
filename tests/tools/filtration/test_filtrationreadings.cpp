/*
 * Checks what the engine builds around the CKD-EPI rates: the EKFC rate, the KDIGO stages,
 * albuminuria categories and risks, the body surface with rates in ml/min, and the French texts
 * for all of these. Each piece is tested alone, then together through gfr::assess, which takes an
 * Estimates already obtained from gfr::estimate and the raw text of three more fields, and fills
 * optional results for whatever those fields allow. gfr::assessFields covers the part that needs
 * no estimate. The unit and sex given to estimate must be given again to the later calls, which
 * receive them as separate arguments. Many texts also go through frenchTypographyFaults, where an
 * empty list is the expected result.
 */
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/filtration/engine/assessment.h"
#include "tools/filtration/engine/bodysurface.h"
#include "tools/filtration/engine/ekfc.h"
#include "tools/filtration/engine/filtrationsources.h"
#include "tools/filtration/engine/gfrfields.h"
#include "tools/filtration/engine/kdigo.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using testing_support::PrintTo;

using gfr::AlbuminUnit;
using gfr::Albuminuria;
using gfr::CreatinineUnit;
using gfr::FieldProblem;
using gfr::Risk;
using gfr::Sex;
using gfr::Stage;

constexpr CreatinineUnit Micromoles = CreatinineUnit::MicromolesPerLitre;
constexpr CreatinineUnit Milligrams = CreatinineUnit::MilligramsPerLitre;
// The same number can change category with the unit: 35 is A3 in mg/mmol but A2 in mg/g.
constexpr AlbuminUnit PerMillimole = AlbuminUnit::MilligramsPerMillimole;
constexpr AlbuminUnit PerGram = AlbuminUnit::MilligramsPerGram;

// --- EKFC ------------------------------------------------------------------------------------

struct EkfcRow
{
    const char *name;
    // Completed years, as a whole number; ekfcEstimate likewise counts 50,5 years as 50.
    int age;
    // Stays in the unit of the row, which ekfc receives beside it, whereas ckdEpi2009 and
    // ckdEpi2021 expect mg/dl already converted.
    double creatinine;
    CreatinineUnit unit;
    Sex sex;
    double rate; // unrounded, to four decimals
};

class Ekfc : public ::testing::TestWithParam<EkfcRow>
{};

// Calls the equation with numbers, so neither the reading of text nor the rounding to a whole
// number has a part in the result.
TEST_P(Ekfc, GivesThePublishedEquationsValue)
{
    const EkfcRow &row = GetParam();
    // Rows where the creatinine equals Q can be checked by hand, since the power of 1 is 1: a man
    // of 41 at 9 mg/l gives 107.3 × 0.990 = 106.2270, and a woman of 40 at 62 µmol/l gives 107.3
    // itself.
    EXPECT_NEAR(gfr::ekfc(row.creatinine, row.unit, row.age, row.sex), row.rate, 0.00005);
}

// Computed apart from the program in Python by the equation of Pottel et al. (Ann Intern Med
// 2021;174:183-191): Q up to 25 years by the paper's polynomial in µmol/l, ln Q = 3.200 +
// 0.259 a - 0.543 ln a - 0.00763 a² + 0.0000790 a³ for a man and 3.080 + 0.177 a - 0.223 ln a
// - 0.00596 a² + 0.0000686 a³ for a woman (divided by 88.4, times 10, in mg/l); 80 and 62
// µmol/l (9.0 and 7.0 mg/l) from 26 years; 107.3 × (Scr/Q)^-0.322 below Q and ^-1.132 from Q
// up; × 0.990^(a - 40) above 40.
INSTANTIATE_TEST_SUITE_P(
    Table, Ekfc,
    ::testing::Values(EkfcRow{"AWomanOf50At80Micromoles", 50, 80, Micromoles, Sex::Woman, 72.7179},
                      EkfcRow{"AManOf70At120Micromoles", 70, 120, Micromoles, Sex::Man, 50.1557},
                      EkfcRow{"AWomanOf40AtHerQGives107_3", 40, 62, Micromoles, Sex::Woman, 107.3},
                      EkfcRow{"AManOf30AtHisQGives107_3", 30, 80, Micromoles, Sex::Man, 107.3},
                      EkfcRow{"AManOf25StillHasTheYoungQ", 25, 80, Micromoles, Sex::Man, 107.6720},
                      EkfcRow{"AManOf18HasTheYoungQ", 18, 100, Micromoles, Sex::Man, 74.3529},
                      EkfcRow{"AWomanOf20HasTheYoungQ", 20, 50, Micromoles, Sex::Woman, 114.6119},
                      EkfcRow{"AManOf100", 100, 200, Micromoles, Sex::Man, 20.8086},
                      EkfcRow{"AWomanOf60At9MilligramsPerLitre", 60, 9, Milligrams, Sex::Woman,
                              66.0316},
                      EkfcRow{"AManOf41LosesOnePercent", 41, 9, Milligrams, Sex::Man, 106.2270},
                      EkfcRow{"AWomanOf80At150Micromoles", 80, 150, Micromoles, Sex::Woman, 26.4034},
                      EkfcRow{"AManOf65At350Micromoles", 65, 350, Micromoles, Sex::Man, 15.6997}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(EkfcQ, TakesThePapersValuesInEachUnit)
{
    // 26 is the first age with the fixed value. At 25 the polynomial still applies and gives a man
    // about 80.86, which is why the table expects 107.6720 and not 107.3 for him at 80 µmol/l.
    EXPECT_DOUBLE_EQ(gfr::ekfcQ(26, Sex::Woman, Micromoles), 62);
    EXPECT_DOUBLE_EQ(gfr::ekfcQ(26, Sex::Man, Micromoles), 80);
    // The fixed values in mg/l are the rounded 7.0 and 9.0, not conversions of 62 and 80, which
    // would give about 7.01 and 9.05 and fail an exact comparison.
    EXPECT_DOUBLE_EQ(gfr::ekfcQ(90, Sex::Woman, Milligrams), 7.0);
    EXPECT_DOUBLE_EQ(gfr::ekfcQ(90, Sex::Man, Milligrams), 9.0);
    // The young Q, from the polynomial: 72.32 µmol/l for a man of 18, 62.43 for a woman of 25.
    EXPECT_NEAR(gfr::ekfcQ(18, Sex::Man, Micromoles), 72.3226, 0.00005);
    EXPECT_NEAR(gfr::ekfcQ(25, Sex::Woman, Micromoles), 62.4312, 0.00005);
    // The young Q is converted, and with 88.4, not the 88.42 used for CKD-EPI. Here that makes
    // 8.1813 against 8.1794, far more than the tolerance lets through.
    EXPECT_NEAR(gfr::ekfcQ(18, Sex::Man, Milligrams), 72.3226 / 88.4 * 10, 0.00001);
}

TEST(EkfcEstimate, IsReadFromWhatTheWindowReadAndStopsAt100Years)
{
    // 80,5 typed with a comma, 50,5 years counting as 50.
    const auto read = gfr::estimate(u"50,5", u"80,5", Micromoles, Sex::Woman);
    // get_if gives null when there is no estimate, and the ASSERT below stops the test before the
    // pointer is followed.
    const auto *estimates = std::get_if<gfr::Estimates>(&read);
    ASSERT_TRUE(estimates);
    // Takes the Estimates, not the text again, so EKFC starts from the same completed age and
    // typed creatinine as the other equations. The unit has to be the one given to estimate,
    // because the stored creatinine is not converted.
    const std::optional<gfr::Estimate> e = gfr::ekfcEstimate(*estimates, Micromoles, Sex::Woman);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->rate, int(std::round(gfr::ekfc(80.5, Micromoles, 50, Sex::Woman))));
    // A literal as well, since the comparison above would still hold if ekfc itself went wrong. It
    // also shows that the creatinine kept its decimal: 80 µmol/l would give 72.7179, thus 73.
    EXPECT_EQ(e->rate, 72);
    EXPECT_EQ(e->stage, Stage::G2);

    // The last age with an EKFC rate: 20.8086 in the table above, shown as 21.
    const auto old = gfr::estimate(u"100", u"200", Micromoles, Sex::Man);
    EXPECT_EQ(gfr::ekfcEstimate(std::get<gfr::Estimates>(old), Micromoles, Sex::Man)->rate, 21);
    // estimate still succeeds at 101, its own limit being 120, so the missing rate comes from
    // ekfcEstimate alone.
    const auto older = gfr::estimate(u"101", u"200", Micromoles, Sex::Man);
    EXPECT_FALSE(gfr::ekfcEstimate(std::get<gfr::Estimates>(older), Micromoles, Sex::Man));
}

// --- KDIGO -----------------------------------------------------------------------------------

TEST(KdigoStages, AreWordedAsKdigoWordsThem)
{
    // The escape is a no-break space, which French sets before a colon; an ordinary space in the
    // text would fail the comparison.
    EXPECT_EQ(gfr::stageReading(Stage::G1).text, QStringLiteral("G1\u00a0: normal ou élevé"));
    EXPECT_EQ(gfr::stageReading(Stage::G2).text, QStringLiteral("G2\u00a0: légèrement diminué"));
    EXPECT_EQ(gfr::stageReading(Stage::G3a).text,
              QStringLiteral("G3a\u00a0: légèrement à modérément diminué"));
    EXPECT_EQ(gfr::stageReading(Stage::G3b).text,
              QStringLiteral("G3b\u00a0: modérément à sévèrement diminué"));
    EXPECT_EQ(gfr::stageReading(Stage::G4).text, QStringLiteral("G4\u00a0: sévèrement diminué"));
    EXPECT_EQ(gfr::stageReading(Stage::G5).text, QStringLiteral("G5\u00a0: insuffisance rénale"));
    for (const Stage s : {Stage::G1, Stage::G2, Stage::G3a, Stage::G3b, Stage::G4, Stage::G5}) {
        const Reading r = gfr::stageReading(s);
        EXPECT_EQ(r.reference, QStringLiteral("KDIGO 2024"));
        // Text and note are joined so that one call checks both; an empty note adds nothing.
        EXPECT_EQ(testing_support::frenchTypographyFaults(r.text + r.note), QStringList());
    }
}

TEST(KdigoStages, G1AndG2AreChronicKidneyDiseaseOnlyWithAMarkerOfDamage)
{
    for (const Stage s : {Stage::G1, Stage::G2}) {
        // Without an albuminuria, and with A1 just below, the note keeps its condition that a
        // marker of damage is needed. From A2 on, the albuminuria is itself that marker and the
        // note opens by saying so.
        EXPECT_TRUE(gfr::stageReading(s).note.contains(QStringLiteral("qu'avec un marqueur")));
        EXPECT_TRUE(gfr::stageReading(s, Albuminuria::A1)
                        .note.contains(QStringLiteral("qu'avec un marqueur")));
        EXPECT_TRUE(gfr::stageReading(s, Albuminuria::A2)
                        .note.startsWith(QStringLiteral("L'albuminurie A2 est un marqueur")));
        EXPECT_TRUE(gfr::stageReading(s, Albuminuria::A3)
                        .note.startsWith(QStringLiteral("L'albuminurie A3 est un marqueur")));
    }
    // G3a is outside the loop because its note does not depend on a marker; what is looked for is
    // the duration of 3 months.
    EXPECT_TRUE(gfr::stageReading(Stage::G3a).note.contains(QStringLiteral("3 mois")));
}

struct AlbuminRow
{
    const char *name;
    double ratio;
    // Chooses the pair of limits that applies to the ratio, 3 and 30 in mg/mmol or 30 and 300 in
    // mg/g.
    AlbuminUnit unit;
    Albuminuria category;
};

class AlbuminuriaCategories : public ::testing::TestWithParam<AlbuminRow>
{};

// Each unit is judged by its own written limits, without converting. A gram of creatinine is about
// 8.84 mmol, so 300 mg/g would become 33.9 mg/mmol and fall in A3, while the table wants A2.
TEST_P(AlbuminuriaCategories, FollowKdigosLimits)
{
    const AlbuminRow &row = GetParam();
    EXPECT_EQ(gfr::albuminuriaOf(row.ratio, row.unit), row.category);
}

// KDIGO 2024: A1 below 3 mg/mmol (30 mg/g), A2 3-30 mg/mmol (30-300 mg/g), A3 above 30 (300):
// the two written limits belong to A2, as the definition of CKD (from 3 mg/mmol) has it.
INSTANTIATE_TEST_SUITE_P(
    Limits, AlbuminuriaCategories,
    ::testing::Values(
        AlbuminRow{"NoAlbuminIsA1", 0, PerMillimole, Albuminuria::A1},
        AlbuminRow{"TwoPointNineNineMgPerMmolIsA1", 2.99, PerMillimole, Albuminuria::A1},
        AlbuminRow{"ThreeMgPerMmolIsA2", 3, PerMillimole, Albuminuria::A2},
        AlbuminRow{"ThirtyMgPerMmolIsStillA2", 30, PerMillimole, Albuminuria::A2},
        AlbuminRow{"JustAboveThirtyMgPerMmolIsA3", 30.01, PerMillimole, Albuminuria::A3},
        AlbuminRow{"ThirtyMgPerGramWouldBeA3PerMmolButIsA2PerGram", 30, PerGram, Albuminuria::A2},
        AlbuminRow{"TwentyNineMgPerGramIsA1", 29.99, PerGram, Albuminuria::A1},
        AlbuminRow{"ThreeHundredMgPerGramIsStillA2", 300, PerGram, Albuminuria::A2},
        AlbuminRow{"JustAboveThreeHundredMgPerGramIsA3", 300.01, PerGram, Albuminuria::A3}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(KdigoRiskGrid, EveryCellHasKdigosColour)
{
    // KDIGO's heat map, row by row (G1 to G5), columns A1 to A3.
    const char *expected[6][3] = {
        {"vert", "jaune", "orange"},  {"vert", "jaune", "orange"}, {"jaune", "orange", "rouge"},
        {"orange", "rouge", "rouge"}, {"rouge", "rouge", "rouge"}, {"rouge", "rouge", "rouge"},
    };
    // Must stay in the order of the rows above, as the same index g picks the stage and its
    // expected colours.
    const Stage stages[6] = {Stage::G1, Stage::G2, Stage::G3a, Stage::G3b, Stage::G4, Stage::G5};
    // Likewise in the order of the columns, indexed by a.
    const Albuminuria columns[3] = {Albuminuria::A1, Albuminuria::A2, Albuminuria::A3};
    for (int g = 0; g < 6; ++g) {
        for (int a = 0; a < 3; ++a) {
            const Risk risk = gfr::riskOf(stages[g], columns[a]);
            // The two indices in the message locate the cell: "3 1" is G3b with A2, expected
            // "rouge".
            EXPECT_EQ(gfr::riskColourName(risk), QString::fromUtf8(expected[g][a]))
                << g << " " << a;
        }
    }
}

TEST(KdigoRiskGrid, EachRiskHasItsWordsAndAColourOfItsOwn)
{
    EXPECT_EQ(gfr::riskWords(Risk::Low), QStringLiteral("risque faible"));
    EXPECT_EQ(gfr::riskWords(Risk::ModeratelyIncreased),
              QStringLiteral("risque modérément augmenté"));
    EXPECT_EQ(gfr::riskWords(Risk::High), QStringLiteral("risque élevé"));
    EXPECT_EQ(gfr::riskWords(Risk::VeryHigh), QStringLiteral("risque très élevé"));
    // Collects the colours already seen. Each one is looked up before it is added; the other way
    // round, it would find itself.
    QList<quint32> colours;
    for (const Risk r : {Risk::Low, Risk::ModeratelyIncreased, Risk::High, Risk::VeryHigh}) {
        EXPECT_FALSE(colours.contains(gfr::riskColour(r)));
        colours.append(gfr::riskColour(r));
    }
    // G2 with A1 is a green cell of the grid, and its note has to say that this is no chronic
    // kidney disease.
    const Reading low = gfr::riskReading(Stage::G2, Albuminuria::A1);
    EXPECT_EQ(low.text, QStringLiteral("G2 A1\u00a0: risque faible"));
    EXPECT_TRUE(low.note.contains(QStringLiteral("pas de maladie rénale chronique")));
    EXPECT_EQ(gfr::riskReading(Stage::G3a, Albuminuria::A2).text,
              QStringLiteral("G3a A2\u00a0: risque élevé"));
    // Outside the low risk just checked, this cell has its words but no note.
    EXPECT_TRUE(gfr::riskReading(Stage::G3a, Albuminuria::A2).note.isEmpty());
    EXPECT_EQ(gfr::albuminuriaReading(Albuminuria::A2).text,
              QStringLiteral("A2\u00a0: modérément augmentée"));
}

// --- The new fields --------------------------------------------------------------------------

struct FieldRow
{
    const char *name;
    // Selects both the function that reads the text and the wording of the fault.
    gfr::Field field;
    // Matters to the albumin/creatinine ratio only. Rows for height and weight fill it with
    // PerMillimole, and readField does not pass it on for them.
    AlbuminUnit unit;
    const char *typed;
    double value; // when read
    FieldProblem problem;
    // Tells which of the two fields above counts: value when true, problem when false.
    bool read;
};

class NewFields : public ::testing::TestWithParam<FieldRow>
{};

// Sends the row's text to the function for its field, so that one table and one test serve all
// three.
std::variant<double, FieldProblem> readField(const FieldRow &row)
{
    const QString typed = QString::fromUtf8(row.typed);
    switch (row.field) {
    case gfr::Field::Albuminuria:
        return gfr::readAlbuminuria(typed, row.unit);
    case gfr::Field::Height:
        return gfr::readHeight(typed);
    // Leaves the switch for the return after it, so the function ends in a return whatever the
    // value. A field added to the enum without a case of its own would also end up in readWeight.
    case gfr::Field::Weight:
        break;
    }
    return gfr::readWeight(typed);
}

// A row marked as read checks the number and stops; the others go on to check the problem and the
// message made from it.
TEST_P(NewFields, ReadAPointOrACommaWithinTheirRanges)
{
    const FieldRow &row = GetParam();
    const auto result = readField(row);
    if (row.read) {
        ASSERT_TRUE(std::holds_alternative<double>(result));
        EXPECT_DOUBLE_EQ(std::get<double>(result), row.value);
        // What follows concerns faults only, and the problem in a row that is read is a filler.
        return;
    }
    ASSERT_TRUE(std::holds_alternative<FieldProblem>(result));
    EXPECT_EQ(std::get<FieldProblem>(result), row.problem);
    // The unit is passed because the range told for the ratio depends on it.
    const QString text = gfr::fieldProblemText(row.field, row.problem, row.unit);
    // Compares two truths, so it works both ways: a missing value must have no message, and any
    // other problem must have one.
    EXPECT_EQ(text.isEmpty(), row.problem == FieldProblem::Missing);
    EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
}

// Short names for the table and the texts below.
constexpr gfr::Field Albumin = gfr::Field::Albuminuria;
constexpr gfr::Field Height = gfr::Field::Height;
constexpr gfr::Field Weight = gfr::Field::Weight;
constexpr FieldProblem Fine = FieldProblem::Missing; // unused when read

// The rows pin the edges of the ranges: 1500 is read and 1500,1 refused in mg/mmol, 13000 and
// 13001 do the same in mg/g, 250 and 251 in cm. A height typed in metres, "1,70", is a readable
// number and is caught only because 1.7 lies under the range.
INSTANTIATE_TEST_SUITE_P(
    Typed, NewFields,
    ::testing::Values(
        FieldRow{"ARatioWithACommaIsRead", Albumin, PerMillimole, "2,5", 2.5, Fine, true},
        FieldRow{"ARatioWithAPointIsRead", Albumin, PerMillimole, "2.5", 2.5, Fine, true},
        FieldRow{"NoAlbuminAtAllIsRead", Albumin, PerMillimole, "0", 0, Fine, true},
        FieldRow{"ARatioWithThousandsSpacedIsRead", Albumin, PerMillimole, "1 500", 1500, Fine,
                 true},
        FieldRow{"AnEmptyRatioIsNoFault", Albumin, PerMillimole, "  ", 0, FieldProblem::Missing,
                 false},
        FieldRow{"ARatioWithItsUnitTypedIsTold", Albumin, PerMillimole, "30 mg", 0,
                 FieldProblem::Unreadable, false},
        FieldRow{"ANegativeRatioIsTold", Albumin, PerMillimole, "-1", 0, FieldProblem::OutOfRange,
                 false},
        FieldRow{"ARatioAbove1500MgPerMmolIsTold", Albumin, PerMillimole, "1500,1", 0,
                 FieldProblem::OutOfRange, false},
        FieldRow{"AHeavyRatioPerGramIsRead", Albumin, PerGram, "13000", 13000, Fine, true},
        FieldRow{"ARatioAbove13000MgPerGramIsTold", Albumin, PerGram, "13001", 0,
                 FieldProblem::OutOfRange, false},
        FieldRow{"AHeightWithAHalfIsRead", Height, PerMillimole, "170,5", 170.5, Fine, true},
        FieldRow{"AHeightTypedInMetresIsTold", Height, PerMillimole, "1,70", 0,
                 FieldProblem::OutOfRange, false},
        FieldRow{"AHeightOf250IsRead", Height, PerMillimole, "250", 250, Fine, true},
        FieldRow{"AHeightOf251IsTold", Height, PerMillimole, "251", 0, FieldProblem::OutOfRange,
                 false},
        FieldRow{"AWeightIsRead", Weight, PerMillimole, "70", 70, Fine, true},
        FieldRow{"AWeightWithItsUnitIsTold", Weight, PerMillimole, "70 kg", 0,
                 FieldProblem::Unreadable, false},
        FieldRow{"AWeightUnder20KgIsTold", Weight, PerMillimole, "19,9", 0,
                 FieldProblem::OutOfRange, false},
        FieldRow{"ALoneCommaIsTold", Weight, PerMillimole, ",", 0, FieldProblem::Unreadable, false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NewFieldTexts, SayTheRangeAndWhy)
{
    // The limit follows the unit, 13 000 in mg/g, and its thousands are set apart by a no-break
    // space.
    EXPECT_EQ(gfr::fieldProblemText(Albumin, FieldProblem::OutOfRange, PerGram),
              QStringLiteral("Le rapport albumine/créatinine doit être compris entre 0 et "
                             "13\u00a0000 mg/g\u00a0: au-delà, vérifiez l'unité choisie."));
    // The unit has a default and is left out here, as a height does not need it.
    EXPECT_EQ(gfr::fieldProblemText(Height, FieldProblem::OutOfRange),
              QStringLiteral("La taille doit être comprise entre 100 et 250 cm, celle d'un "
                             "adulte, pour qui les équations valent."));
    EXPECT_EQ(gfr::fieldProblemText(Weight, FieldProblem::Unreadable),
              QStringLiteral("Le poids doit être un nombre de kilogrammes, tel que 70 ou 70,5."));
}

// --- Body surface and de-indexed rates -------------------------------------------------------

TEST(BodySurface, DuBoisAndTheDeindexedRates)
{
    // 0.007184 × 70^0.425 × 175^0.725, computed apart in Python: 1.848143.
    EXPECT_NEAR(gfr::duBois(70, 175), 1.848143, 0.0000005);
    // Two decimals and a comma, for display only: 1.848143 becomes 1,85, while the next check uses
    // the full value.
    EXPECT_EQ(gfr::bodySurfaceText(gfr::duBois(70, 175)), QStringLiteral("1,85 m²"));
    // 77 × 1.848143 / 1.73 = 82.26.
    EXPECT_EQ(gfr::deindexed(77, gfr::duBois(70, 175)), 82);

    const auto read = gfr::estimate(u"50", u"80", Micromoles, Sex::Woman);
    const auto &estimates = std::get<gfr::Estimates>(read);
    const auto ekfc = gfr::ekfcEstimate(estimates, Micromoles, Sex::Woman);
    // Weight comes before height, as in duBois. Swapped, 50 and 150 would give a surface of about
    // 1.03 m² instead of 1.4325.
    const gfr::DosingRates rates = gfr::dosingRates(estimates, ekfc, 50, 150);
    // A small woman of 1.43 m²: each rate is lower in ml/min than per 1.73 m².
    EXPECT_NEAR(rates.bodySurface, 1.4325, 0.00005);
    // The expected value starts from the whole number shown, 74, not from 74.0793: 74 × 1.4325 /
    // 1.73 is about 61.3.
    EXPECT_EQ(rates.ckdEpi2009, gfr::deindexed(74, rates.bodySurface));
    EXPECT_EQ(rates.ckdEpi2021, gfr::deindexed(77, rates.bodySurface));
    // Optional, because EKFC may have given no rate; the ASSERT comes before the value is read.
    ASSERT_TRUE(rates.ekfc);
    EXPECT_EQ(*rates.ekfc, gfr::deindexed(73, rates.bodySurface));
    // Checks the direction: below 1.73 m² the rate must go down, which dividing by the surface
    // instead of multiplying would reverse.
    EXPECT_LT(*rates.ekfc, 73);
    EXPECT_EQ(gfr::dosingUnit(), QStringLiteral("ml/min, pour l'adaptation des doses"));
}

// --- Everything the new fields add -----------------------------------------------------------

class Assessment : public ::testing::Test
{
protected:
    // For values known to give an estimate; otherwise std::get throws and the test fails. The
    // creatinine is taken in µmol/l, so the tests have to hand Micromoles to assess too.
    static gfr::Estimates estimatesOf(const char16_t *age, const char16_t *creatinine, Sex sex)
    {
        return std::get<gfr::Estimates>(gfr::estimate(age, creatinine, Micromoles, sex));
    }
};

TEST_F(Assessment, EmptyFieldsAddOnlyEkfcAndTellNothing)
{
    const gfr::Estimates e = estimatesOf(u"50", u"80", Sex::Woman);
    // The texts are the ratio, its unit, the height and then the weight, with height first, the
    // reverse of duBois and dosingRates. The type has to be written gfr::Assessment here, since
    // plain Assessment names the fixture.
    const gfr::Assessment a = gfr::assess(e, Micromoles, Sex::Woman, u"", PerMillimole, u" ", u"");
    ASSERT_TRUE(a.ekfc);
    // The table's 72.7179, rounded. EKFC needs nothing from the new fields, so it is there even
    // when they are empty.
    EXPECT_EQ(a.ekfc->rate, 73);
    EXPECT_FALSE(a.albuminuria);
    EXPECT_FALSE(a.category);
    EXPECT_FALSE(a.riskCkdEpi2021);
    EXPECT_FALSE(a.dosing);
    // An empty field, or one holding a blank, is a field not filled in and not a fault.
    EXPECT_FALSE(a.fault);
}

TEST_F(Assessment, AnAlbuminuriaGivesEachEstimateItsRisk)
{
    // CKD-EPI 2009 52 (G3a), 2021 56 (G3a), EKFC 50 (G3a): with 35 mg/mmol (A3), very high.
    const gfr::Estimates e = estimatesOf(u"70", u"120", Sex::Man);
    const gfr::Assessment a = gfr::assess(e, Micromoles, Sex::Man, u"35", PerMillimole, u"", u"");
    // Comparing an optional with a plain value fails when it is empty, so no separate check for
    // presence is needed.
    EXPECT_EQ(a.albuminuria, 35);
    EXPECT_EQ(a.category, Albuminuria::A3);
    // Each equation has its own risk, as their stages may differ. Here all three are G3a, and the
    // grid's cell for G3a with A3 is "rouge", the very high risk.
    EXPECT_EQ(a.riskCkdEpi2009, Risk::VeryHigh);
    EXPECT_EQ(a.riskCkdEpi2021, Risk::VeryHigh);
    EXPECT_EQ(a.riskEkfc, Risk::VeryHigh);
    // The same number per gram is a moderately increased albuminuria: A2, high for G3a.
    const gfr::Assessment perGram = gfr::assess(e, Micromoles, Sex::Man, u"35", PerGram, u"", u"");
    EXPECT_EQ(perGram.category, Albuminuria::A2);
    EXPECT_EQ(perGram.riskCkdEpi2021, Risk::High);
}

TEST_F(Assessment, DosingNeedsBothTheHeightAndTheWeight)
{
    const gfr::Estimates e = estimatesOf(u"50", u"80", Sex::Woman);
    // The height alone is valid but gives no body surface, and without one no rate can be turned
    // into ml/min.
    EXPECT_FALSE(gfr::assess(e, Micromoles, Sex::Woman, u"", PerMillimole, u"150", u"").dosing);
    const gfr::Assessment a = gfr::assess(e, Micromoles, Sex::Woman, u"", PerMillimole, u"150",
                                          u"50");
    ASSERT_TRUE(a.dosing);
    EXPECT_EQ(a.dosing->ckdEpi2021, gfr::deindexed(77, gfr::duBois(50, 150)));
    EXPECT_EQ(a.dosing->ekfc, gfr::deindexed(73, gfr::duBois(50, 150)));
}

// The fields are looked at in the order ratio, height, weight, and a single fault is kept.
TEST_F(Assessment, TheFirstFaultyFieldIsToldEvenWhileAnotherIsEmpty)
{
    const gfr::Estimates e = estimatesOf(u"50", u"80", Sex::Woman);
    const gfr::Assessment a = gfr::assess(e, Micromoles, Sex::Woman, u"", PerMillimole, u"1,60",
                                          u"abc");
    ASSERT_TRUE(a.fault);
    // The outer parentheses are needed: the preprocessor would otherwise take the comma inside the
    // braces as separating macro arguments.
    EXPECT_EQ(*a.fault, (gfr::FieldFault{gfr::Field::Height, FieldProblem::OutOfRange}));
    EXPECT_FALSE(a.dosing);
    // Both the ratio and the height are at fault, and the ratio, being first, is the one reported.
    const gfr::Assessment b = gfr::assess(e, Micromoles, Sex::Woman, u"x", PerMillimole, u"1,60",
                                          u"");
    EXPECT_EQ(*b.fault, (gfr::FieldFault{gfr::Field::Albuminuria, FieldProblem::Unreadable}));
}

TEST_F(Assessment, NoEkfcAbove100YearsAndTheWindowCanSayWhy)
{
    // Old enough to have no EKFC rate, yet within the 120 years that the two CKD-EPI equations
    // accept.
    const gfr::Estimates e = estimatesOf(u"101", u"80", Sex::Man);
    const gfr::Assessment a = gfr::assess(e, Micromoles, Sex::Man, u"2", PerMillimole, u"170",
                                          u"70");
    EXPECT_FALSE(a.ekfc);
    EXPECT_FALSE(a.riskEkfc);
    // The missing EKFC must not cost the other rates: dosing is filled, and only its ekfc member
    // stays empty.
    ASSERT_TRUE(a.dosing);
    EXPECT_FALSE(a.dosing->ekfc);
    // Tests that a risk is present, not which one it is.
    EXPECT_TRUE(a.riskCkdEpi2021);
    EXPECT_EQ(gfr::noEkfcText(), QStringLiteral("EKFC\u00a0: équation établie jusqu'à 100 ans."));
}

TEST_F(Assessment, TheNewFieldsGiveWhatTheyCanWithoutAnEstimate)
{
    // Takes neither estimate, creatinine unit nor sex, so it can only give the category, the body
    // surface and any fault.
    const gfr::Assessment a = gfr::assessFields(u"35", PerMillimole, u"175", u"70");
    EXPECT_EQ(a.category, Albuminuria::A3);
    ASSERT_TRUE(a.bodySurface);
    EXPECT_NEAR(*a.bodySurface, 1.848143, 0.0000005);
    EXPECT_FALSE(a.ekfc);
    EXPECT_FALSE(a.riskCkdEpi2021);
    EXPECT_FALSE(a.dosing) << "no rate to de-index";
    EXPECT_FALSE(a.fault);
    // The height comes before the weight here too, so its fault is the one told, although "x" is
    // unreadable.
    const gfr::Assessment b = gfr::assessFields(u"", PerMillimole, u"1,75", u"x");
    EXPECT_EQ(b.fault, (gfr::FieldFault{gfr::Field::Height, FieldProblem::OutOfRange}));
    // One faulty measure is enough to leave the surface out, and here both are.
    EXPECT_FALSE(b.bodySurface);
    // The same fields beside an estimate give the same, and what needs the estimate.
    const gfr::Estimates e = estimatesOf(u"50", u"80", Sex::Woman);
    const gfr::Assessment c = gfr::assess(e, Micromoles, Sex::Woman, u"35", PerMillimole, u"175",
                                          u"70");
    EXPECT_EQ(c.category, a.category);
    // Two optionals are compared, so both presence and value must agree. The comparison is exact,
    // which two different ways of computing the surface might not satisfy.
    EXPECT_EQ(c.bodySurface, a.bodySurface);
    ASSERT_TRUE(c.dosing);
    EXPECT_EQ(c.dosing->bodySurface, *a.bodySurface);
}

struct StagesRow
{
    const char *name;
    // UTF-16 literals, which go to estimate directly without a conversion to QString.
    const char16_t *age;
    const char16_t *creatinine;
    CreatinineUnit unit;
    Sex sex;
    // The whole sentence in UTF-8, including its no-break spaces and final full stop.
    const char *says;
};

class StagesAgreement : public ::testing::TestWithParam<StagesRow>
{};

// The rows also fix how the sentence is built. Stages appear in the order of the equations, 2009,
// 2021, EKFC, and not by severity: one row starts with G1 and another with G5. Equations that
// agree share one pair of brackets.
TEST_P(StagesAgreement, SaysWhetherTheEquationsGiveOneStage)
{
    const StagesRow &row = GetParam();
    const gfr::Estimates e = std::get<gfr::Estimates>(
        gfr::estimate(row.age, row.creatinine, row.unit, row.sex));
    // The optional goes in as it is. When it is empty, as at 101 years, the sentence speaks of two
    // equations instead of three. Stages come from the rounded rates, so 14.53 and 14.92 both
    // count as 15 and G4.
    const QString said = gfr::stagesText(e, gfr::ekfcEstimate(e, row.unit, row.sex));
    EXPECT_EQ(said, QString::fromUtf8(row.says));
    EXPECT_EQ(testing_support::frenchTypographyFaults(said), QStringList());
}

// The estimates of each row as computed apart (CKD-EPI 2009, 2021, EKFC): 74.08, 77.39, 72.72;
// 89.54 (90), 93.13, 88.05; 13.60, 14.53, 14.92; 60.90, 65.06, 57.31; above 100 years, no EKFC.
INSTANTIATE_TEST_SUITE_P(
    Table, StagesAgreement,
    ::testing::Values(
        StagesRow{"AllThreeInG2", u"50", u"80", Micromoles, Sex::Woman,
                  "Même stade selon les trois équations\u00a0: G2."},
        StagesRow{"EkfcAloneInG2", u"46", u"70", Micromoles, Sex::Woman,
                  "Stades différents\u00a0: G1 (CKD-EPI 2009, CKD-EPI 2021), G2 (EKFC)."},
        StagesRow{"The2009AloneInG5", u"55", u"400", Micromoles, Sex::Man,
                  "Stades différents\u00a0: G5 (CKD-EPI 2009), G4 (CKD-EPI 2021, EKFC)."},
        StagesRow{"EkfcAloneInG3a", u"70", u"12", Milligrams, Sex::Man,
                  "Stades différents\u00a0: G2 (CKD-EPI 2009, CKD-EPI 2021), G3a (EKFC)."},
        StagesRow{"TwoEquationsAbove100Years", u"101", u"80", Micromoles, Sex::Woman,
                  "Même stade selon les deux équations\u00a0: G3a."}),
    [](const auto &info) { return std::string(info.param.name); });

// --- Sources ---------------------------------------------------------------------------------

TEST(FiltrationSources, EachNamesItsPaperAndTheEquationsLimits)
{
    const QList<Source> sources = gfr::filtrationSources();
    // Gathers the names so that the three equations can be looked for below wherever they stand in
    // the list.
    QStringList formulas;
    for (const Source &s : sources) {
        formulas.append(s.formula);
        EXPECT_TRUE(s.citation.contains(QStringLiteral("doi:"))) << s.formula.toStdString();
        EXPECT_FALSE(s.limits.isEmpty()) << s.formula.toStdString();
        // The four texts of a source are checked alike; one that is empty passes here, and only
        // the limits are required not to be.
        for (const QString &text : {s.formula, s.citation, s.variant, s.limits})
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
    }
    for (const char *formula : {"CKD-EPI 2009", "CKD-EPI 2021", "EKFC"})
        EXPECT_TRUE(formulas.contains(QString::fromUtf8(formula))) << formula;
    // From here on sources are found by position: the first must carry this variant and the third
    // must be the EKFC paper. Adding or moving a source ahead of them means changing these
    // indices.
    EXPECT_TRUE(sources.front().variant.contains(QStringLiteral("facteur ethnique")));
    EXPECT_TRUE(sources[2].citation.contains(QStringLiteral("10.7326/M20-4366")));
    EXPECT_TRUE(sources[2].limits.contains(QStringLiteral("grossesse")));
}

} // namespace
