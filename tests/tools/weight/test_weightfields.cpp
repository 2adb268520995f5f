#include "engine/workedexample.h"
#include "tests/common/coreprinters.h"
#include "tests/common/typography.h"
#include "tools/weight/engine/weightfields.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using testing_support::PrintTo;
using enum WeightField;
using enum WeightProblem;

Decimal kg(double value)
{
    return Decimal::fromDouble(value).value();
}

struct EntryRow
{
    const char *name;
    WeightFields fields;
    std::optional<WeightFault> fault;
    // The values the indices take: 0 for a field that gives none.
    std::int16_t taille;
    Decimal poids;
    std::int16_t tourTaille;
    std::int16_t tourHanches;
    std::int16_t age;
};

class WeightEntryReading : public ::testing::TestWithParam<EntryRow>
{};

TEST_P(WeightEntryReading, TakesOnlyValuesWithinTheirRanges)
{
    const EntryRow &row = GetParam();
    const WeightEntry entry = readWeightEntry(row.fields, true);
    EXPECT_EQ(entry.fault, row.fault);
    EXPECT_EQ(entry.inputs.Taille, row.taille);
    EXPECT_EQ(entry.inputs.Poids, row.poids);
    EXPECT_EQ(entry.inputs.TourTaille, row.tourTaille);
    EXPECT_EQ(entry.inputs.TourHanches, row.tourHanches);
    EXPECT_EQ(entry.inputs.Age, row.age);
    EXPECT_TRUE(entry.inputs.Sexe);
}

const Decimal None;

INSTANTIATE_TEST_SUITE_P(
    Texts, WeightEntryReading,
    ::testing::Values(
        EntryRow{"AllFive", {u"175", u"70", u"80", u"100", u"40"}, {}, 175, kg(70), 80, 100, 40},
        EntryRow{"NothingTypedIsNoFault", {u"", u" ", u"", u"", u""}, {}, 0, None, 0, 0, 0},
        // The height typed in metres is 1 cm, whose index would be 700 000.
        EntryRow{"HeightInMetres",
                 {u"1,75", u"70", u"", u"", u""},
                 WeightFault{Taille, OutOfRange},
                 0,
                 kg(70),
                 0,
                 0,
                 0},
        EntryRow{"NewbornHeight", {u"50", u"", u"", u"", u""}, {}, 50, None, 0, 0, 0},
        EntryRow{"TallestHeight", {u"250,9", u"", u"", u"", u""}, {}, 250, None, 0, 0, 0},
        EntryRow{"HeightBelowTheRange",
                 {u"39", u"", u"", u"", u""},
                 WeightFault{Taille, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"HeightZero",
                 {u"0", u"", u"", u"", u""},
                 WeightFault{Taille, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"HeightNegative",
                 {u"-10", u"", u"", u"", u""},
                 WeightFault{Taille, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"HeightBeyondTheWholeNumbers",
                 {u"-40000", u"", u"", u"", u""},
                 WeightFault{Taille, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"HeightCommaIsCutDown", {u"175,9", u"", u"", u"", u""}, {}, 175, None, 0, 0, 0},
        EntryRow{"HeightWithAPointIsUnreadable",
                 {u"175.9", u"", u"", u"", u""},
                 WeightFault{Taille, Unreadable},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"WeightLetters",
                 {u"", u"abc", u"", u"", u""},
                 WeightFault{Poids, Unreadable},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"WeightLoneComma",
                 {u"", u",", u"", u"", u""},
                 WeightFault{Poids, Unreadable},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"WeightBlankBetweenDigits", {u"", u"7 0", u"", u"", u""}, {}, 0, kg(70), 0, 0, 0},
        EntryRow{"WeightSecondCommaStops", {u"", u"85,5,2", u"", u"", u""}, {}, 0, kg(85.5), 0, 0, 0},
        EntryRow{"WeightOfANewborn", {u"", u"2,5", u"", u"", u""}, {}, 0, kg(2.5), 0, 0, 0},
        EntryRow{"WeightInGrams",
                 {u"", u"70000", u"", u"", u""},
                 WeightFault{Poids, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"WeightBeyondTheFixedPoint",
                 {u"", u"1e15", u"", u"", u""},
                 WeightFault{Poids, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"WeightZero",
                 {u"", u"0", u"", u"", u""},
                 WeightFault{Poids, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"SmallWaist", {u"", u"", u"29", u"100", u""}, {}, 0, None, 29, 100, 0},
        EntryRow{"WaistBelowTheRange",
                 {u"", u"", u"8", u"100", u""},
                 WeightFault{TourTaille, OutOfRange},
                 0,
                 None,
                 0,
                 100,
                 0},
        EntryRow{"HipsUnreadable",
                 {u"", u"", u"80", u"8o", u""},
                 WeightFault{TourHanches, Unreadable},
                 0,
                 None,
                 80,
                 0,
                 0},
        EntryRow{"AgeOfAThousand",
                 {u"", u"", u"", u"", u"1000"},
                 WeightFault{Age, OutOfRange},
                 0,
                 None,
                 0,
                 0,
                 0},
        EntryRow{"AgeInLetters",
                 {u"", u"", u"", u"", u"quarante"},
                 WeightFault{Age, Unreadable},
                 0,
                 None,
                 0,
                 0,
                 0},
        // Told in the window's order; the fields that can be used still give their values.
        EntryRow{"FirstFaultInTheWindowsOrder",
                 {u"1,75", u"abc", u"80", u"100", u"40"},
                 WeightFault{Taille, OutOfRange},
                 0,
                 None,
                 80,
                 100,
                 40},
        EntryRow{"LaterFaultLeavesTheOtherValues",
                 {u"175", u"70", u"80", u"1000", u"40"},
                 WeightFault{TourHanches, OutOfRange},
                 175,
                 kg(70),
                 80,
                 0,
                 40}),
    [](const auto &info) { return std::string(info.param.name); });

// The ideal weights are an adult's: none below zero, and the entry says why when no field is at
// fault. Lorentz's 0 at 50 cm for a woman is the window's own worked value.
struct IdealRow
{
    const char *name;
    WeightFields fields;
    bool homme;
    const char *lorentz; // Arrondi's text, nullptr for none
    const char *creff;
    std::optional<WeightFault> fault;
};

class IdealWeights : public ::testing::TestWithParam<IdealRow>
{};

QString shownText(const std::optional<Decimal> &value)
{
    return value ? worked::shown(*value) : QStringLiteral("none");
}

TEST_P(IdealWeights, AreNeverBelowZero)
{
    const IdealRow &row = GetParam();
    WeightEntry entry = readWeightEntry(row.fields, row.homme);
    const WeightResults results = weightIndices(entry);
    EXPECT_EQ(shownText(results.lorentz), row.lorentz ? row.lorentz : "none");
    EXPECT_EQ(shownText(results.creff), row.creff ? row.creff : "none");
    EXPECT_EQ(entry.fault, row.fault);
}

INSTANTIATE_TEST_SUITE_P(
    Heights, IdealWeights,
    ::testing::Values(
        IdealRow{"WomanOf50", {u"50", u"", u"", u"", u""}, false, "0", nullptr, {}},
        IdealRow{"WomanOf49",
                 {u"49", u"", u"", u"", u""},
                 false,
                 nullptr,
                 nullptr,
                 WeightFault{Taille, NoIdealWeight}},
        IdealRow{"ManOf84", {u"84", u"", u"", u"", u""}, true, "0,5", nullptr, {}},
        IdealRow{"ManOf83",
                 {u"83", u"", u"", u"", u""},
                 true,
                 nullptr,
                 nullptr,
                 WeightFault{Taille, NoIdealWeight}},
        IdealRow{"CreffOfAChild",
                 {u"90", u"", u"", u"", u"8"},
                 false,
                 "20",
                 nullptr,
                 WeightFault{Taille, NoIdealWeight}},
        IdealRow{"CreffJustAboveZero", {u"99", u"", u"", u"", u"10"}, false, "24,5", "0", {}},
        // A field at fault is told first.
        IdealRow{"FieldFaultFirst",
                 {u"60", u"abc", u"", u"", u""},
                 true,
                 nullptr,
                 nullptr,
                 WeightFault{Poids, Unreadable}}),
    [](const auto &info) { return std::string(info.param.name); });

// What each usable field gave as typed, for the summary to set beside the value used.
TEST(WeightEntryReading, GivesTheNumberTypedBesideTheValueUsed)
{
    const WeightEntry entry = readWeightEntry({u"175,9", u"70,5", u"", u"abc", u"40"}, false);
    EXPECT_EQ(entry.read.taille, Decimal::fromDouble(175.9));
    EXPECT_EQ(entry.read.poids, Decimal::fromDouble(70.5));
    EXPECT_EQ(entry.read.tourTaille, std::nullopt);
    EXPECT_EQ(entry.read.tourHanches, std::nullopt);
    EXPECT_EQ(entry.read.age, Decimal::fromInt(40));
}

// Every message names its field and, for a number out of range, the range it must lie in.
TEST(WeightFaultText, NamesTheFieldAndItsRangeInFrench)
{
    const struct
    {
        WeightField field;
        const char *named;
        const char *range;
    } fields[] = {
        {Taille, "La taille", "entre 40 et 250 cm"},
        {Poids, "Le poids", "entre 2 et 500 kg"},
        {TourTaille, "Le tour de taille", "entre 20 et 250 cm"},
        {TourHanches, "Le tour de hanches", "entre 20 et 250 cm"},
        {Age, "L'âge", "entre 1 et 120 ans"},
    };
    for (const auto &f : fields) {
        const WeightRange range = weightRange(f.field);
        for (const WeightProblem problem : {Unreadable, OutOfRange}) {
            const QString text = weightFaultText({f.field, problem});
            EXPECT_TRUE(text.startsWith(QString::fromUtf8(f.named))) << text.toStdString();
            EXPECT_EQ(text.contains(QString::fromUtf8(f.range)), problem == OutOfRange)
                << text.toStdString();
            EXPECT_EQ(testing_support::frenchTypographyFaults(text), QStringList())
                << text.toStdString();
        }
        EXPECT_TRUE(
            weightFaultText({f.field, OutOfRange})
                .contains(QStringLiteral("entre %1 et %2").arg(range.lowest).arg(range.highest)))
            << "the range told is the range checked";
    }
    EXPECT_TRUE(weightFaultText({Taille, OutOfRange}).contains("1,75 m se tape 175"))
        << "the height's usual mistake is named";
    const QString noIdeal = weightFaultText({Taille, NoIdealWeight});
    EXPECT_TRUE(noIdeal.contains("d'un adulte")) << noIdeal.toStdString();
    EXPECT_EQ(testing_support::frenchTypographyFaults(noIdeal), QStringList());
}

} // namespace
