/*
 * Judges the three clearance fields as typed and gives a computed clearance, the first fault, or
 * neither while a field is still blank. Each reader returns a variant of nothing, a value or a
 * fault, and readClearanceEntry looks for faults before it looks for missing values. Nothing is
 * kept between two calls, so a refused field cannot leave an older value in the formula.
 * clearanceFaultText then turns a fault into the French message, and needs the same unit the entry
 * was read with.
 */
#include "tools/clearance/engine/clearanceentry.h"

#include "engine/summary.h"
#include "tools/clearance/engine/clearance.h"

#include <cmath>
#include <variant>

namespace {

// Each range in ten-thousandths, both ends included.
struct Range
{
    std::int64_t lowest;
    std::int64_t highest;

    // Compares raw fixed-point integers, so a bound such as 2.3 is met exactly, with no
    // floating-point error.
    bool holds(Decimal value) const { return value.raw() >= lowest && value.raw() <= highest; }
};

constexpr std::int64_t Scale = Decimal::Scale;
constexpr Range Poids{20 * Scale, 300 * Scale};
constexpr Range Age{18 * Scale, 120 * Scale};
// 2.3 is written directly as 23000 ten-thousandths, which keeps the constant an integer.
constexpr Range Milligrams{23000, 40 * Scale};
constexpr Range Micromoles{20 * Scale, 2000 * Scale};

// A field holding only spaces counts as not yet filled, so it raises no fault.
bool blank(QStringView text)
{
    return text.trimmed().isEmpty();
}

// A field's value, or nothing typed yet, or why it cannot be used.
struct Nothing
{};
template<typename T>
using Field = std::variant<Nothing, T, ClearanceFault>;

// The typed value is given only for a creatinine read but out of its range; in the other faults it
// stays zero and must not be displayed.
ClearanceFault faultOf(ClearanceField field, ClearanceProblem problem, Decimal typed = {})
{
    return ClearanceFault{field, problem, typed};
}

struct Weight
{
    std::int16_t whole;
    Decimal typed;
};

Field<Weight> readWeight(QStringView text)
{
    if (blank(text))
        return Nothing{};
    if (!startsWithNumber(text))
        return faultOf(ClearanceField::Poids, ClearanceProblem::Unreadable);
    const std::optional<std::int16_t> whole = lireEntierProche(text);
    const std::optional<Decimal> typed = lireDecimalSaisi(text);
    // The range is judged on the rounded weight: 19.5 becomes 20 and passes, 300.5 becomes 300 and
    // passes, 19.4 becomes 19 and is refused. A number too large to be read also ends here, as out
    // of range rather than unreadable.
    if (!whole || !typed || !Poids.holds(Decimal::fromRaw(*whole * Scale)))
        return faultOf(ClearanceField::Poids, ClearanceProblem::OutOfRange);
    // The formula takes the whole weight; the typed one keeps its decimals beside it.
    return Weight{*whole, *typed};
}

Field<Decimal> readAge(QStringView text)
{
    if (blank(text))
        return Nothing{};
    if (!startsWithNumber(text))
        return faultOf(ClearanceField::Age, ClearanceProblem::Unreadable);
    const std::optional<Decimal> age = lireDecimalSaisi(text);
    // The age is not rounded, so 17.9 is refused.
    if (!age || !Age.holds(*age))
        return faultOf(ClearanceField::Age, ClearanceProblem::OutOfRange);
    return *age;
}

struct Creatinine
{
    Decimal typed;
    double milligramsPerLitre;
    std::int16_t whole; // mg/l, with mg/l chosen
};

Field<Creatinine> readCreatinine(QStringView text, CreatinineUnit unit)
{
    if (blank(text))
        return Nothing{};
    if (!startsWithNumber(text))
        return faultOf(ClearanceField::Creatinine, ClearanceProblem::Unreadable);
    const std::optional<Decimal> typed = lireDecimalSaisi(text);
    if (!typed)
        return faultOf(ClearanceField::Creatinine, ClearanceProblem::OutOfRange);
    const bool milligrams = unit == CreatinineUnit::MilligramsPerLitre;
    const Range &range = milligrams ? Milligrams : Micromoles;
    const Range &other = milligrams ? Micromoles : Milligrams;
    // The chosen unit's range comes first because the two overlap from 20 to 40: 30 is accepted in
    // either unit without a question. In mg/l, 88 lies only in the other range and gives
    // OtherUnit, while 2.1 lies in neither and gives OutOfRange.
    if (!range.holds(*typed)) {
        return faultOf(ClearanceField::Creatinine,
                       other.holds(*typed) ? ClearanceProblem::OtherUnit
                                           : ClearanceProblem::OutOfRange,
                       *typed);
    }
    // Not rounded in this unit: 88.42 µmol/l goes into the formula as 10 mg/l. The whole number is
    // 0 here because it has a meaning only in mg/l.
    if (!milligrams)
        return Creatinine{*typed, typed->toDouble() / MicromolesPerMilligram, 0};
    // Whole mg/l, as the window always took them; the range keeps the number far inside 16 bits.
    const std::int16_t whole = lireEntierProche(text).value_or(0);
    // The range was checked on the text as typed, so the smallest value, 2.3, becomes 2 and the
    // divisor is never zero.
    return Creatinine{*typed, double(whole), whole};
}

// The fault of a field, if it has one.
template<typename T>
const ClearanceFault *faultIn(const Field<T> &field)
{
    // Points into the field given, or is null; the field must outlive the pointer, as the locals
    // of readClearanceEntry do.
    return std::get_if<ClearanceFault>(&field);
}

// Whole µmol/l, as laboratories give them.
QString micromoles(Decimal milligrams)
{
    // 88 mg/l × 8.842 = 778.096, told as 778.
    const double value = std::round(milligrams.toDouble() * MicromolesPerMilligram);
    return summary::number(Decimal::fromDouble(value).value_or(Decimal()));
}

} // namespace

ClearanceEntry readClearanceEntry(QStringView poids, QStringView age, QStringView creatinine,
                                  CreatinineUnit unit, bool homme)
{
    const Field<Weight> weight = readWeight(poids);
    const Field<Decimal> years = readAge(age);
    const Field<Creatinine> level = readCreatinine(creatinine, unit);
    ClearanceEntry entry;
    // In the window's order, so that the first faulty field is the one told.
    for (const ClearanceFault *fault : {faultIn(weight), faultIn(years), faultIn(level)}) {
        // A fault wins over a blank field: an age of 5 is reported even while the weight is still
        // empty.
        if (fault) {
            entry.fault = *fault;
            return entry;
        }
    }
    const auto *w = std::get_if<Weight>(&weight);
    const auto *a = std::get_if<Decimal>(&years);
    const auto *c = std::get_if<Creatinine>(&level);
    // With no fault found, a missing value means a blank field: the entry goes back with neither a
    // fault nor a clearance.
    if (!w || !a || !c)
        return entry;
    // Inside the ranges the value always fits the fixed-point type.
    const std::optional<Decimal> clearance = cockcroftGault(w->whole, *a, c->milligramsPerLitre,
                                                            homme);
    // The largest case is a man of 18 weighing 300 kg with 2.3 mg/l, rounded to 2: 122 × 300 /
    // 14.4 = 2541.66.
    if (clearance)
        entry.computed = ClearanceComputed{*clearance, w->whole, w->typed, *a, c->typed, c->whole};
    return entry;
}

QString clearanceFaultText(const ClearanceFault &fault, CreatinineUnit unit)
{
    const bool unreadable = fault.problem == ClearanceProblem::Unreadable;
    const bool milligrams = unit == CreatinineUnit::MilligramsPerLitre;
    // Weight and age return from here, having just two messages each; only the creatinine goes on,
    // since its message depends on the unit as well.
    switch (fault.field) {
    case ClearanceField::Poids:
        return unreadable ? QStringLiteral("Le poids doit être un nombre de kilogrammes, tel que "
                                           "70.")
                          : QStringLiteral("Le poids doit être compris entre 20 et 300 kg, celui "
                                           "d'un adulte.");
    case ClearanceField::Age:
        return unreadable ? QStringLiteral("L'âge doit être un nombre d'années, tel que 60 ou "
                                           "60,5.")
                          : QStringLiteral("L'âge doit être compris entre 18 et 120 ans, celui "
                                           "d'un adulte.");
    case ClearanceField::Creatinine:
        break;
    }
    const QString typed = summary::number(fault.typed);
    switch (fault.problem) {
    case ClearanceProblem::Unreadable:
        return milligrams ? QStringLiteral("La créatinine doit être un nombre de mg/l, tel que 10 "
                                           "ou 9,5.")
                          : QStringLiteral("La créatinine doit être un nombre de µmol/l, tel que "
                                           "88.");
    case ClearanceProblem::OtherUnit:
        // A value really in mg/l is given in µmol/l, which the window takes without asking.
        return milligrams ? typed + QStringLiteral(" mg/l, soit ") + micromoles(fault.typed)
                                + QStringLiteral(" µmol/l\u00a0: est-ce des µmol/l\u00a0? "
                                                 "Choisissez l'unité.")
                          : typed
                                + QStringLiteral(" µmol/l est trop bas\u00a0: est-ce des "
                                                 "mg/l\u00a0? Choisissez l'unité.");
    // Leaves the switch for the range message below, which names the bounds of the chosen unit and
    // not the typed value.
    case ClearanceProblem::OutOfRange:
        break;
    }
    return milligrams ? QStringLiteral("La créatinine doit être comprise entre 2,3 et 40 mg/l.")
                      : QStringLiteral("La créatinine doit être comprise entre 20 et 2000 µmol/l.");
}
