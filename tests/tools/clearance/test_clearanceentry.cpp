/*
 * Checks the step between the texts of the fields and the formula: readClearanceEntry rounds,
 * converts the unit, applies the adult ranges and returns either a computed clearance, a fault, or
 * neither while a field is still empty. clearanceFaultText then turns a fault and the chosen unit
 * into the French sentence for the person typing. The first table covers the decision and the
 * clearance, the single test after it the values kept beside the result, and the last table the
 * sentences.
 */
#include "engine/resulttext.h"
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/clearance/engine/clearanceentry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::PrintTo;
using enum ClearanceField;
using enum ClearanceProblem;

constexpr CreatinineUnit Mg = CreatinineUnit::MilligramsPerLitre;
constexpr CreatinineUnit Micro = CreatinineUnit::MicromolesPerLitre;

// One reading of the three fields with its expected outcome. A null shown with no faulty field is
// the third outcome: nothing computed and nothing to tell.
struct EntryRow
{
    const char *name;
    const char16_t *poids;
    const char16_t *age;
    const char16_t *creatinine;
    CreatinineUnit unit;
    bool homme;
    const char *shown; // the box's text; nullptr for no clearance
    // Left out of the rows that expect no fault. The problem below is then not compared, so its
    // default has no effect on them.
    std::optional<ClearanceField> faulty = std::nullopt;
    ClearanceProblem problem = Unreadable;
};

class ClearanceEntryReading : public ::testing::TestWithParam<EntryRow>
{};

// Checks both halves of the entry in each row, so a clearance returned together with a fault would
// fail.
TEST_P(ClearanceEntryReading, ComputesOnlyFromValuesWithinTheirRanges)
{
    const EntryRow &row = GetParam();
    const ClearanceEntry entry = readClearanceEntry(row.poids, row.age, row.creatinine, row.unit,
                                                    row.homme);
    if (row.shown) {
        // Stops the test before an empty optional is dereferenced on the next line.
        ASSERT_TRUE(entry.computed);
        EXPECT_EQ(Arrondi(entry.computed->clearance), QString::fromUtf8(row.shown));
    } else {
        EXPECT_FALSE(entry.computed);
    }
    // Compares presence first: a fault that is missing or not expected ends the test here, before
    // the fault is read.
    ASSERT_EQ(entry.fault.has_value(), row.faulty.has_value());
    if (row.faulty) {
        EXPECT_EQ(entry.fault->field, *row.faulty);
        EXPECT_EQ(entry.fault->problem, row.problem);
    }
}

// The weight's range applies to the rounded number: 19,5 becomes 20 and is computed, 80 × 20 / 72
// = 22.22. The creatinine's applies to the number as typed: 40,5 would round to 40, the top of the
// range, yet it is refused. The age is not rounded, so 17,9 is below 18. Out of its own range, a
// creatinine is a question about the unit only if it lies in the other unit's range: 88 mg/l lies
// within 20 to 2000 µmol/l, while 1 and 2500 lie in neither. Numbers too large to hold are out of
// range, not unreadable.
INSTANTIATE_TEST_SUITE_P(
    Texts, ClearanceEntryReading,
    ::testing::Values(
        // The window's worked values, in mg/l as it always took them.
        EntryRow{"Man70", u"70", u"60", u"10", Mg, true, " 77.77"},
        EntryRow{"Woman70", u"70", u"60", u"10", Mg, false, " 63.63"},
        EntryRow{"Woman60", u"60", u"80", u"12", Mg, false, " 34.09"},
        EntryRow{"Man80", u"80", u"45", u"9", Mg, true, " 117.28"},
        EntryRow{"AgeKeepsItsDecimals", u"70", u"60.5", u"10", Mg, true, " 77.29"},
        EntryRow{"CreatinineHalfGoesToEvenDown", u"70", u"60", u"12,5", Mg, true, " 64.81"},
        EntryRow{"CreatinineHalfGoesToEvenUp", u"70", u"60", u"13,5", Mg, true, " 55.55"},
        EntryRow{"WeightHalfGoesToEvenDown", u"72,5", u"60", u"10", Mg, true, " 80"},
        EntryRow{"WeightHalfGoesToEvenUp", u"73,5", u"60", u"10", Mg, true, " 82.22"},
        EntryRow{"WeightReadAsTheWindowAlwaysRead", u"70 kg", u"60", u"10", Mg, true, " 77.77"},
        // In µmol/l, divided by 8.842 and not rounded: 88.42 µmol/l is 10 mg/l.
        EntryRow{"MicromolesOfTenMilligrams", u"70", u"60", u"88,42", Micro, true, " 77.77"},
        EntryRow{"Micromoles88Man", u"70", u"60", u"88", Micro, true, " 78.14"},
        EntryRow{"Micromoles88Woman", u"70", u"60", u"88", Micro, false, " 63.94"},
        EntryRow{"MilligramsAtTheTopOfTheirRange", u"70", u"60", u"40", Mg, true, " 19.44"},
        // A number usual in the other unit only is asked about, not computed.
        EntryRow{"EightyEightMilligrams", u"70", u"60", u"88", Mg, true, nullptr, Creatinine,
                 OtherUnit},
        EntryRow{"JustAboveFortyMilligrams", u"70", u"60", u"40,5", Mg, true, nullptr, Creatinine,
                 OtherUnit},
        EntryRow{"TwelveMicromoles", u"70", u"60", u"12", Micro, true, nullptr, Creatinine,
                 OtherUnit},
        EntryRow{"OneMilligramInNeitherUnit", u"70", u"60", u"1", Mg, true, nullptr, Creatinine,
                 OutOfRange},
        EntryRow{"MilligramsBeyondBothUnits", u"70", u"60", u"2500", Mg, true, nullptr, Creatinine,
                 OutOfRange},
        EntryRow{"MicromolesBeyondTheirRange", u"70", u"60", u"2500", Micro, true, nullptr,
                 Creatinine, OutOfRange},
        EntryRow{"NegativeCreatinine", u"70", u"60", u"-10", Mg, true, nullptr, Creatinine,
                 OutOfRange},
        EntryRow{"CreatinineLetters", u"70", u"60", u"dix", Micro, true, nullptr, Creatinine,
                 Unreadable},
        // An age of 1e3 gave -836,12 ml/min; 25 digits gave -1200274337483,48.
        EntryRow{"AgeWithAnExponent", u"70", u"1e3", u"10", Mg, true, nullptr, Age, OutOfRange},
        EntryRow{"AgeOf25Digits", u"70", u"1234567890123456789012345", u"10", Mg, true, nullptr,
                 Age, OutOfRange},
        EntryRow{"AgeOf140", u"70", u"140", u"10", Mg, true, nullptr, Age, OutOfRange},
        EntryRow{"AgeOfAChild", u"70", u"17,9", u"10", Mg, true, nullptr, Age, OutOfRange},
        EntryRow{"AgeOf120", u"70", u"120", u"10", Mg, true, " 19.44"},
        EntryRow{"AgeInLetters", u"70", u"soixante", u"10", Mg, true, nullptr, Age, Unreadable},
        EntryRow{"WeightOfAChild", u"12,5", u"60", u"10", Mg, true, nullptr, Poids, OutOfRange},
        EntryRow{"WeightRoundedIntoTheRange", u"19,5", u"60", u"10", Mg, true, " 22.22"},
        EntryRow{"WeightBeyondTheWholeNumbers", u"40000", u"60", u"10", Mg, true, nullptr, Poids,
                 OutOfRange},
        EntryRow{"WeightLoneComma", u",", u"60", u"10", Mg, true, nullptr, Poids, Unreadable},
        // Nothing typed yet is no fault; a fault is told though another field is still empty.
        EntryRow{"CreatinineNotTypedYet", u"70", u"60", u"", Mg, true, nullptr},
        EntryRow{"FaultWhileAnotherFieldIsEmpty", u"7", u"", u"", Mg, true, nullptr, Poids,
                 OutOfRange},
        EntryRow{"FirstFaultInTheWindowsOrder", u"7", u"1e3", u"88", Mg, true, nullptr, Poids,
                 OutOfRange}),
    [](const auto &info) { return std::string(info.param.name); });

// The summary needs both forms of a value: the one the formula used and the one the person typed.
TEST(ClearanceEntryReading, GivesWhatTheFormulaTook)
{
    const ClearanceEntry mg = readClearanceEntry(u"82,4", u"47,5", u"9,5", Mg, true);
    ASSERT_TRUE(mg.computed);
    EXPECT_EQ(mg.computed->poids, 82);
    EXPECT_EQ(mg.computed->typedPoids, Decimal::fromDouble(82.4));
    EXPECT_EQ(mg.computed->age, Decimal::fromDouble(47.5));
    // 9,5 lies halfway and goes to the even 10, while the typed value two lines down keeps its
    // decimal.
    EXPECT_EQ(mg.computed->creatinineMgPerLitre, 10);
    EXPECT_EQ(mg.computed->typedCreatinine, Decimal::fromDouble(9.5));

    const ClearanceEntry micro = readClearanceEntry(u"70", u"60", u"88,5", Micro, true);
    ASSERT_TRUE(micro.computed);
    // In µmol/l the decimal is kept too, since no rounding to a whole number takes place in that
    // unit.
    EXPECT_EQ(micro.computed->typedCreatinine, Decimal::fromDouble(88.5));
}

// A fault, the unit chosen when it arose, and the whole sentence expected for them.
struct TextRow
{
    const char *name;
    // The field, the problem and the value typed. The value is left empty for the weight and the
    // age, whose sentences do not quote it.
    ClearanceFault fault;
    // Changes the sentences about the creatinine. Those about the weight and the age name their
    // own unit, as the weight row given in µmol/l shows.
    CreatinineUnit unit;
    const char *text;
};

class ClearanceFaultTexts : public ::testing::TestWithParam<TextRow>
{};

TEST_P(ClearanceFaultTexts, SayWhyInFrench)
{
    const TextRow &row = GetParam();
    const QString text = clearanceFaultText(row.fault, row.unit);
    EXPECT_EQ(text, QString::fromUtf8(row.text));
    // An empty list means that no fault was found in the typography, such as the spacing before a
    // colon or a question mark.
    EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList());
}

// Builds the value a fault carries. value() throws if the number does not fit a Decimal, and it
// does so while the table is being built, outside any test body.
Decimal typed(double value)
{
    return Decimal::fromDouble(value).value();
}

// The out of range sentences give the limits of the chosen unit and not the value, so 1 and 2500
// do not appear in them. The question from mg/l quotes the value in both units, 88 × 8.842 =
// 778.096, shown as 778. The one from µmol/l quotes it only as typed, with a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    Faults, ClearanceFaultTexts,
    ::testing::Values(
        TextRow{"WeightUnreadable",
                {Poids, Unreadable, {}},
                Mg,
                "Le poids doit être un nombre de kilogrammes, tel que 70."},
        TextRow{"WeightOutOfRange",
                {Poids, OutOfRange, {}},
                Micro,
                "Le poids doit être compris entre 20 et 300 kg, celui d'un adulte."},
        TextRow{"AgeUnreadable",
                {Age, Unreadable, {}},
                Mg,
                "L'âge doit être un nombre d'années, tel que 60 ou 60,5."},
        TextRow{"AgeOutOfRange",
                {Age, OutOfRange, {}},
                Mg,
                "L'âge doit être compris entre 18 et 120 ans, celui d'un adulte."},
        TextRow{"MilligramsUnreadable",
                {Creatinine, Unreadable, {}},
                Mg,
                "La créatinine doit être un nombre de mg/l, tel que 10 ou 9,5."},
        TextRow{"MicromolesUnreadable",
                {Creatinine, Unreadable, {}},
                Micro,
                "La créatinine doit être un nombre de µmol/l, tel que 88."},
        TextRow{"MilligramsOutOfRange",
                {Creatinine, OutOfRange, typed(1)},
                Mg,
                "La créatinine doit être comprise entre 2,3 et 40 mg/l."},
        TextRow{"MicromolesOutOfRange",
                {Creatinine, OutOfRange, typed(2500)},
                Micro,
                "La créatinine doit être comprise entre 20 et 2000 µmol/l."},
        // The value in µmol/l is given, for one that really is in mg/l.
        TextRow{"MicromolesTypedInMilligrams",
                {Creatinine, OtherUnit, typed(88)},
                Mg,
                "88 mg/l, soit 778 µmol/l\u00a0: est-ce des µmol/l\u00a0? Choisissez l'unité."},
        TextRow{"MilligramsTypedInMicromoles",
                {Creatinine, OtherUnit, typed(9.5)},
                Micro,
                "9,5 µmol/l est trop bas\u00a0: est-ce des mg/l\u00a0? Choisissez l'unité."}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
