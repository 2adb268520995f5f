/*
 * Feeds tables of rows to the gfr engine through gtest's parameterised suites and compares the
 * CKD-EPI 2009 and 2021 rates, their stages and the handling of typed text with what each row
 * expects. A row keeps age and creatinine as text; the tests turn it into a QString, call
 * gfr::estimate and look at the variant it returns, either Estimates or a NoEstimate reason. The
 * equations, the unit conversion and the stage limits are also called directly, so that a failure
 * can be traced to one step. The short constants for units, sexes, stages and reasons are shared
 * by the tables and have to be declared above the first one that uses them.
 */
#include "tests/common/coreprinters.h"
#include "tools/filtration/engine/filtration.h"

#include <gtest/gtest.h>

#include <variant>

namespace {

using testing_support::PrintTo;

using gfr::CreatinineUnit;
using gfr::NoEstimate;
using gfr::Sex;
using gfr::Stage;

constexpr CreatinineUnit Micromoles = CreatinineUnit::MicromolesPerLitre;
constexpr CreatinineUnit Milligrams = CreatinineUnit::MilligramsPerLitre;

// --- Both equations, as published ---------------------------------------------------------

struct WorkedRow
{
    // Becomes the end of the test's name through the function that closes the table, so it must be
    // unique there and hold only letters, digits and underscores, as gtest demands.
    const char *name;
    // Whole years only in this table: the test reads the text a second time with toInt, which
    // gives 0 for a text such as "50,9".
    const char *age;
    const char *creatinine;
    CreatinineUnit unit;
    Sex sex;
    double rate2009; // unrounded, to four decimals
    // The stage goes with this whole number and not with the unrounded rate: 89.5389 is shown as
    // 90 and is therefore G1, although 89.5389 itself lies below 90.
    int shown2009;
    Stage stage2009;
    // The 2021 equation has its own three values since the two can disagree on the stage: a man of
    // 35 at 95 µmol/l has 89 and G2 by the first, 92 and G1 by the second.
    double rate2021;
    int shown2021;
    Stage stage2021;
};

// Adds nothing to the gtest base; it only ties the row type to a suite name that TEST_P and the
// table share.
class WorkedValues : public ::testing::TestWithParam<WorkedRow>
{};

// Checks each row by two paths: from the text through estimate to the whole number and stage, then
// from numbers straight through the two equations.
TEST_P(WorkedValues, BothEquationsAndStages)
{
    const WorkedRow &row = GetParam();
    const auto result = gfr::estimate(QString::fromUtf8(row.age), QString::fromUtf8(row.creatinine),
                                      row.unit, row.sex);
    // Has to be an ASSERT: it leaves the test here, whereas std::get on the other alternative
    // would throw std::bad_variant_access.
    ASSERT_TRUE(std::holds_alternative<gfr::Estimates>(result));
    const auto &estimates = std::get<gfr::Estimates>(result);
    EXPECT_EQ(estimates.ckdEpi2009.rate, row.shown2009);
    EXPECT_EQ(estimates.ckdEpi2009.stage, row.stage2009);
    EXPECT_EQ(estimates.ckdEpi2021.rate, row.shown2021);
    EXPECT_EQ(estimates.ckdEpi2021.stage, row.stage2021);

    // The unrounded rates, so that a wrong exponent hidden by the rounding still shows.
    const double scr = gfr::toMgPerDl(QString::fromUtf8(row.creatinine).toDouble(), row.unit);
    // The equations take the age as a whole number and the creatinine in mg/dl, so both are
    // prepared here as numbers.
    const int age = QString::fromUtf8(row.age).toInt();
    // Half a unit of the fourth decimal, the most that rounding the table's literal can account
    // for: 74.0793 stands for anything from 74.07925 to 74.07935.
    EXPECT_NEAR(gfr::ckdEpi2009(scr, age, row.sex), row.rate2009, 0.00005);
    EXPECT_NEAR(gfr::ckdEpi2021(scr, age, row.sex), row.rate2021, 0.00005);
}

// Used by the table below and again by the suites on units and typed text.
constexpr Sex Man = Sex::Man;
constexpr Sex Woman = Sex::Woman;
using enum Stage;

// Computed apart from the program, by the published equations written out in a few lines of
// Python (double precision, creatinine in mg/dl = µmol/l / 88.42 = mg/l / 10, then round half
// away from zero):
//   2009: 141 × min(Scr/κ,1)^α × max(Scr/κ,1)^-1.209 × 0.993^age (× 1.018 for a woman),
//         κ 0.7 / 0.9, α -0.329 / -0.411 (woman / man);
//   2021: 142 × min(Scr/κ,1)^α × max(Scr/κ,1)^-1.200 × 0.9938^age (× 1.012 for a woman),
//         κ 0.7 / 0.9, α -0.241 / -0.302.
// The rows whose names say "Rounds" have a rate just below a stage's limit that the whole
// number shown reaches: the stage follows what is shown.
INSTANTIATE_TEST_SUITE_P(
    Table, WorkedValues,
    ::testing::Values(WorkedRow{"Woman50At80Micromoles", "50", "80", Micromoles, Woman, 74.0793, 74,
                                G2, 77.3907, 77, G2},
                      WorkedRow{"Man70At120Micromoles", "70", "120", Micromoles, Man, 52.4802, 52,
                                G3a, 56.1244, 56, G3a},
                      WorkedRow{"WomanAtHerKnee", "40", "7", Milligrams, Woman, 108.3769, 108, G1,
                                112.0543, 112, G1},
                      WorkedRow{"ManAtHisKnee", "40", "9", Milligrams, Man, 106.4606, 106, G1,
                                110.7256, 111, G1},
                      WorkedRow{"Woman46At70RoundsUpToG1", "46", "70", Micromoles, Woman, 89.5389,
                                90, G1, 93.1286, 93, G1},
                      WorkedRow{"Man35At95JustBelowG1In2009", "35", "95", Micromoles, Man, 89.0090,
                                89, G2, 92.3499, 92, G1},
                      WorkedRow{"Woman29At111Rounds2021UpToG2", "29", "111", Micromoles, Woman,
                                57.7833, 58, G3a, 59.5292, 60, G2},
                      WorkedRow{"Woman19At205RoundsUpToG3b", "19", "205", Micromoles, Woman,
                                29.5254, 30, G3b, 30.3405, 30, G3b},
                      WorkedRow{"Man55At400Rounds2021UpToG4", "55", "400", Micromoles, Man, 13.6018,
                                14, G5, 14.5282, 15, G4},
                      WorkedRow{"Woman85At200Micromoles", "85", "200", Micromoles, Woman, 19.1342,
                                19, G4, 20.7312, 21, G4},
                      WorkedRow{"Man60At12MilligramsPerLitre", "60", "12", Milligrams, Man, 65.3316,
                                65, G2, 69.2311, 69, G2},
                      WorkedRow{"Woman75At300Micromoles", "75", "300", Micromoles, Woman, 12.5726,
                                13, G5, 13.5621, 14, G5},
                      WorkedRow{"Man45At150Micromoles", "45", "150", Micromoles, Man, 47.7639, 48,
                                G3a, 50.1632, 50, G3a},
                      WorkedRow{"Man30At60Micromoles", "30", "60", Micromoles, Man, 128.2633, 128,
                                G1, 128.3205, 128, G1},
                      WorkedRow{"YoungestWithTheLowestCreatinine", "18", "20", Micromoles, Woman,
                                183.4285, 183, G1, 168.6902, 169, G1},
                      WorkedRow{"OldestWithTheHighestCreatinine", "120", "2000", Micromoles, Man,
                                1.2310, 1, G5, 1.4057, 1, G5}),
    [](const ::testing::TestParamInfo<WorkedRow> &info) { return std::string(info.param.name); });

// --- The stages, from the whole number shown -------------------------------------------------

struct StageRow
{
    const char *name;
    // A whole number, because a stage is taken from the rate as shown, after rounding.
    int rate;
    Stage stage;
    const char *text;
};

class Stages : public ::testing::TestWithParam<StageRow>
{};

// Each limit appears with the whole number just under it, so moving a limit by one, or swapping
// "at least" for "above", fails a row: 60 must be G2 and 59 G3a.
TEST_P(Stages, EachLimitBelongsToTheHigherStage)
{
    const StageRow &row = GetParam();
    EXPECT_EQ(gfr::stageOf(row.rate), row.stage);
    // The name is asked of the stage just computed, so the number is followed all the way to its
    // text: 45 gives G3a, then "G3a" with a small a.
    EXPECT_EQ(gfr::stageName(gfr::stageOf(row.rate)), QString::fromUtf8(row.text));
}

// The pairs 90/89, 60/59, 45/44, 30/29 and 15/14 straddle the five limits. 183 and 1 are the
// highest and lowest 2009 rates shown in the table of worked values.
INSTANTIATE_TEST_SUITE_P(
    Limits, Stages,
    ::testing::Values(StageRow{"Rate183", 183, G1, "G1"}, StageRow{"Rate90", 90, G1, "G1"},
                      StageRow{"Rate89", 89, G2, "G2"}, StageRow{"Rate60", 60, G2, "G2"},
                      StageRow{"Rate59", 59, G3a, "G3a"}, StageRow{"Rate45", 45, G3a, "G3a"},
                      StageRow{"Rate44", 44, G3b, "G3b"}, StageRow{"Rate30", 30, G3b, "G3b"},
                      StageRow{"Rate29", 29, G4, "G4"}, StageRow{"Rate15", 15, G4, "G4"},
                      StageRow{"Rate14", 14, G5, "G5"}, StageRow{"Rate1", 1, G5, "G5"}),
    [](const auto &info) { return std::string(info.param.name); });

// --- The two units ---------------------------------------------------------------------------

struct UnitRow
{
    const char *name;
    // In mg/l. The factor to the text below comes from 88.42 µmol/l and 10 mg/l both being 1
    // mg/dl: 7 × 8.842 = 61.894. A new row needs the exact product, as the conversion is compared
    // to within 1e-12.
    const char *milligrams;
    const char *micromoles; // the same creatinine, × 8.842
};

class BothUnits : public ::testing::TestWithParam<UnitRow>
{};

// Runs six estimates in each unit per row, two sexes by three ages, and wants the same whole
// numbers and stages whichever unit was typed.
TEST_P(BothUnits, GiveTheSameEstimates)
{
    const UnitRow &row = GetParam();
    for (const Sex sex : {Man, Woman}) {
        // 18 is the youngest age that estimate accepts; a younger one would return a NoEstimate
        // and stop the test at the first ASSERT.
        for (const char *age : {"18", "47", "90"}) {
            const auto inMilligrams = gfr::estimate(QString::fromUtf8(age),
                                                    QString::fromUtf8(row.milligrams), Milligrams,
                                                    sex);
            const auto inMicromoles = gfr::estimate(QString::fromUtf8(age),
                                                    QString::fromUtf8(row.micromoles), Micromoles,
                                                    sex);
            // The age is added to the message because the loops run inside one test, whose name
            // tells only the creatinine.
            ASSERT_TRUE(std::holds_alternative<gfr::Estimates>(inMilligrams)) << age;
            ASSERT_TRUE(std::holds_alternative<gfr::Estimates>(inMicromoles)) << age;
            const auto &a = std::get<gfr::Estimates>(inMilligrams);
            const auto &b = std::get<gfr::Estimates>(inMicromoles);
            EXPECT_EQ(a.ckdEpi2009.rate, b.ckdEpi2009.rate) << age;
            EXPECT_EQ(a.ckdEpi2021.rate, b.ckdEpi2021.rate) << age;
            EXPECT_EQ(a.ckdEpi2009.stage, b.ckdEpi2009.stage) << age;
            EXPECT_EQ(a.ckdEpi2021.stage, b.ckdEpi2021.stage) << age;
        }
    }
    // Whole-number rates could hide a small error in the conversion, so the converted values are
    // compared as well. They are compared with a tolerance since the two texts reach the same
    // mg/dl, 0.7 for 7 and 61.894, by different floating-point operations.
    EXPECT_NEAR(gfr::toMgPerDl(QString::fromUtf8(row.milligrams).toDouble(), Milligrams),
                gfr::toMgPerDl(QString::fromUtf8(row.micromoles).toDouble(), Micromoles), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Creatinine, BothUnits,
                         ::testing::Values(UnitRow{"Low", "5", "44.21"},
                                           UnitRow{"AtTheWomansKnee", "7", "61.894"},
                                           UnitRow{"AtTheMansKnee", "9", "79.578"},
                                           UnitRow{"Twelve", "12", "106.104"},
                                           UnitRow{"High", "150", "1326.3"}),
                         [](const auto &info) { return std::string(info.param.name); });

// --- What is typed -----------------------------------------------------------------------------

struct TypedRow
{
    const char *name;
    // Passed on exactly as written, blanks and commas included, since reading the text is what is
    // tested.
    const char *age;
    const char *creatinine;
    // Decides the accepted range as well as the conversion: 800 is accepted in µmol/l but refused
    // in mg/l, where the upper limit is 226.
    CreatinineUnit unit;
    // An estimate (the 2009 rate for a woman), or why there is none.
    std::variant<int, NoEstimate> expected;
};

class Typed : public ::testing::TestWithParam<TypedRow>
{};

// The table also fixes which reason wins when both fields are at fault. The age comes first: "7"
// with "5000" gives AgeOut. A faulty field is told even while the other is empty: "" with "5000"
// gives CreatinineOut. Missing is left for an empty field beside one without fault.
TEST_P(Typed, GivesTheEstimateOrWhyNot)
{
    const TypedRow &row = GetParam();
    // The sex is fixed, so every whole number expected in the table is a woman's rate.
    const auto result = gfr::estimate(QString::fromUtf8(row.age), QString::fromUtf8(row.creatinine),
                                      row.unit, Woman);
    // get_if gives a null pointer when the row holds a reason instead of a rate, so the kind of
    // value written in the row picks the branch.
    if (const int *rate = std::get_if<int>(&row.expected)) {
        ASSERT_TRUE(std::holds_alternative<gfr::Estimates>(result));
        EXPECT_EQ(std::get<gfr::Estimates>(result).ckdEpi2009.rate, *rate);
    } else {
        ASSERT_TRUE(std::holds_alternative<NoEstimate>(result));
        EXPECT_EQ(std::get<NoEstimate>(result), std::get<NoEstimate>(row.expected));
    }
}

// Stands for a field left empty or holding only blanks; a lone comma counts as something typed and
// is unreadable instead.
constexpr NoEstimate Missing = NoEstimate::Missing;
// Judged on completed years, after the decimals are dropped: "17,9" counts as 17 and is refused,
// "120,5" counts as 120 and is accepted.
constexpr NoEstimate AgeOut = NoEstimate::AgeOutOfRange;
// Judged on the value with its decimals, unlike the age: 2000 µmol/l is accepted and "2000,1" is
// not.
constexpr NoEstimate CreatinineOut = NoEstimate::CreatinineOutOfRange;
constexpr NoEstimate AgeUnreadable = NoEstimate::AgeUnreadable;
// A blank between digits is no fault, "1 200" being read as 1200, but a second separator, letters
// or an exponent such as "1e2" make the text unreadable.
constexpr NoEstimate CreatinineUnreadable = NoEstimate::CreatinineUnreadable;

// The rates as computed above, for a woman: at 50 years, 80 µmol/l gives 74 (74.0793); at 18
// years, 20 µmol/l gives 183 (183.4285) and 2000 µmol/l gives 2 (1.8933); at 120 years,
// 80 µmol/l gives 45 (45.3048); at 50 years, 2.3 mg/l gives 146 (145.6995) and 226 mg/l gives 2
// (1.5137).
INSTANTIATE_TEST_SUITE_P(
    Rows, Typed,
    ::testing::Values(
        TypedRow{"Point", "50", "80.0", Micromoles, 74},
        TypedRow{"Comma", "50", "80,0", Micromoles, 74},
        TypedRow{"AgeInCompletedYears", "50,9", "80", Micromoles, 74},
        TypedRow{"BlanksAround", " 50 ", " 80 ", Micromoles, 74},
        TypedRow{"NothingTyped", "", "", Micromoles, Missing},
        TypedRow{"NoAge", "", "80", Micromoles, Missing},
        TypedRow{"NoCreatinine", "50", "", Micromoles, Missing},
        TypedRow{"BlanksOnly", "   ", "80", Micromoles, Missing},
        TypedRow{"NoDigits", "ans", "80", Micromoles, AgeUnreadable},
        TypedRow{"LoneComma", ",", "80", Micromoles, AgeUnreadable},
        TypedRow{"LonePoint", "50", ".", Micromoles, CreatinineUnreadable},
        TypedRow{"AgeWithItsUnit", "50 ans", "80", Micromoles, AgeUnreadable},
        TypedRow{"CreatinineLetters", "50", "abc", Milligrams, CreatinineUnreadable},
        TypedRow{"TwoSeparators", "50", "8,0,0", Micromoles, CreatinineUnreadable},
        TypedRow{"DigitsGroupedBySpaces", "50", "1 200", Micromoles, 3},
        TypedRow{"AgeZero", "0", "80", Micromoles, AgeOut},
        TypedRow{"AgeTwoZeros", "00", "80", Micromoles, AgeOut},
        TypedRow{"CreatinineZero", "50", "0,0", Micromoles, CreatinineOut},
        TypedRow{"Age17", "17", "80", Micromoles, AgeOut},
        TypedRow{"Age17AndAHalf", "17,9", "80", Micromoles, AgeOut},
        TypedRow{"Age18", "18", "20", Micromoles, 183},
        TypedRow{"Age120", "120", "80", Micromoles, 45},
        TypedRow{"Age120AndAHalf", "120,5", "80", Micromoles, 45},
        TypedRow{"Age121", "121", "80", Micromoles, AgeOut},
        TypedRow{"NegativeAge", "-50", "80", Micromoles, AgeOut},
        TypedRow{"AgeWithAnExponent", "1e400", "80", Micromoles, AgeUnreadable},
        TypedRow{"AgeOutWhileTheCreatinineIsEmpty", "7", "", Micromoles, AgeOut},
        TypedRow{"AgeToldBeforeTheCreatinine", "7", "5000", Micromoles, AgeOut},
        TypedRow{"CreatinineOutWhileTheAgeIsEmpty", "", "5000", Micromoles, CreatinineOut},
        TypedRow{"Micromoles19AndAHalf", "18", "19,5", Micromoles, CreatinineOut},
        TypedRow{"Micromoles2000", "18", "2000", Micromoles, 2},
        TypedRow{"Micromoles2000AndABit", "18", "2000,1", Micromoles, CreatinineOut},
        TypedRow{"NegativeCreatinine", "50", "-80", Micromoles, CreatinineOut},
        TypedRow{"CreatinineWithAnExponent", "50", "1e2", Micromoles, CreatinineUnreadable},
        TypedRow{"UnreadableAgeToldFirst", "x", "5000", Micromoles, AgeUnreadable},
        TypedRow{"Milligrams2Point2", "50", "2,2", Milligrams, CreatinineOut},
        TypedRow{"Milligrams2Point3", "50", "2,3", Milligrams, 146},
        TypedRow{"Milligrams226", "50", "226", Milligrams, 2},
        TypedRow{"Milligrams226AndABit", "50", "226,1", Milligrams, CreatinineOut},
        TypedRow{"MicromolesTypedAsMilligrams", "50", "800", Milligrams, CreatinineOut}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(NoEstimateText, SaysTheLimitsInTheUnitChosen)
{
    // Nothing typed yet is not an error, so there is no message to show.
    EXPECT_TRUE(gfr::noEstimateText(Missing, Micromoles).isEmpty());
    EXPECT_TRUE(gfr::noEstimateText(Missing, Milligrams).isEmpty());
    EXPECT_EQ(gfr::noEstimateText(AgeOut, Micromoles),
              QStringLiteral("L'âge doit être compris entre 18 et 120 ans."));
    // The age limits have nothing to do with the creatinine's unit, so the two texts must be
    // identical.
    EXPECT_EQ(gfr::noEstimateText(AgeOut, Milligrams), gfr::noEstimateText(AgeOut, Micromoles));
    EXPECT_EQ(gfr::noEstimateText(CreatinineOut, Micromoles),
              QStringLiteral("La créatininémie doit être comprise entre 20 et 2000 µmol/l."));
    // 20 and 2000 µmol/l are about 2.26 and 226.2 mg/l. The limits told in mg/l lie just inside
    // these and are the ones applied: the table above refuses "2,2" and "226,1". Text and check
    // must change together.
    EXPECT_EQ(gfr::noEstimateText(CreatinineOut, Milligrams),
              QStringLiteral("La créatininémie doit être comprise entre 2,3 et 226 mg/l."));
    EXPECT_EQ(gfr::noEstimateText(AgeUnreadable, Milligrams),
              QStringLiteral("L'âge doit être un nombre d'années, tel que 50 ou 50,5."));
    EXPECT_EQ(gfr::noEstimateText(CreatinineUnreadable, Micromoles),
              QStringLiteral(
                  "La créatininémie doit être un nombre de µmol/l, tel que 80 ou 80,5."));
    // The example in the message follows the unit as well, 12 for mg/l where the µmol/l message
    // has 80.
    EXPECT_EQ(gfr::noEstimateText(CreatinineUnreadable, Milligrams),
              QStringLiteral("La créatininémie doit être un nombre de mg/l, tel que 12 ou 12,5."));
}

// --- What the estimates were computed from ---------------------------------------------------

// The window's summary reports these; they must be what the equations took.
TEST(EstimateInputs, AreTheCompletedAgeAndBothValuesAsRead)
{
    for (const CreatinineUnit unit : {Micromoles, Milligrams}) {
        // The creatinine has a blank in front, a blank between its digits and a decimal comma, and
        // must still be read as 100.5.
        const auto result = gfr::estimate(u"70,9", u" 1 00,5", unit, Sex::Man);
        ASSERT_TRUE(std::holds_alternative<gfr::Estimates>(result));
        const auto &used = std::get<gfr::Estimates>(result);
        // Decimals are cut off, not rounded: 70,9 gives 70 where rounding would give 71.
        EXPECT_EQ(used.age, 70);
        EXPECT_DOUBLE_EQ(used.typedAge, 70.9);
        // The same 100.5 is expected for both units, so a value already converted to mg/dl, about
        // 1.137 for µmol/l, would fail here.
        EXPECT_DOUBLE_EQ(used.typedCreatinine, 100.5) << "in the unit typed";
    }
}

} // namespace
