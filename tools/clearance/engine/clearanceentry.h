#pragma once

#include "engine/numbers.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The clearance from the three fields as they are now, each read against the values an adult
// can have: a value outside is told, never computed from (an age of 1e3 would give -836 ml/min),
// and nothing is kept from an earlier text, so that a field emptied or made unreadable leaves
// no clearance of the value it held.
//
// The creatinine comes in mg/l, as the window always took it, or in µmol/l, as most French
// laboratories report it. A number that is a usual value in the other unit only is asked about
// rather than computed: 88 in mg/l would be 778 µmol/l, a kidney failure's, where 88 µmol/l is
// an everyday value. Above 40 mg/l (354 µmol/l) a value in mg/l is far more often one in
// µmol/l typed in the wrong unit; below 20 µmol/l none exists, where 2,3 to 40 mg/l is usual.
enum class CreatinineUnit { MilligramsPerLitre, MicromolesPerLitre };

// µmol/l in one mg/l of creatinine (113.12 g/mol), as the filtration rate's 88.42 per mg/dl.
inline constexpr double MicromolesPerMilligram = 8.842;

enum class ClearanceField { Poids, Age, Creatinine };

enum class ClearanceProblem {
    Unreadable, // not a number
    OutOfRange, // a number outside the field's range
    OtherUnit,  // a creatinine usual in the other unit only
};

struct ClearanceFault
{
    ClearanceField field;
    ClearanceProblem problem;
    // The creatinine as typed, for the question of its unit.
    Decimal typed;

    friend bool operator==(const ClearanceFault &, const ClearanceFault &) = default;
};

// A clearance and what the formula took, so that what reports it says the same as the window.
struct ClearanceComputed
{
    Decimal clearance;       // ml/min
    std::int16_t poids;      // kg, the nearest whole number
    Decimal typedPoids;      // kg, as typed
    Decimal age;             // years, decimals kept
    Decimal typedCreatinine; // in the unit chosen, as typed
    // With mg/l chosen, the nearest whole number the formula took, as it always did; with
    // µmol/l, the value as typed goes in, divided by 8.842.
    std::int16_t creatinineMgPerLitre = 0;
};

struct ClearanceEntry
{
    std::optional<ClearanceComputed> computed;
    // The first field, in the window's order, whose text cannot be used; none while each
    // field is usable or still empty, which is no fault.
    std::optional<ClearanceFault> fault;
};

// Weight 20 to 300 kg and age 18 to 120 years, those of an adult for whom the formula holds,
// creatinine 2,3 to 40 mg/l or 20 to 2000 µmol/l. Each field takes a point or a comma; the
// weight and the creatinine in mg/l go to the nearest whole number (a half to the even one),
// the age keeps its decimals. Cockcroft and Gault with K = 7.2 for a man and 8.8 for a woman.
ClearanceEntry readClearanceEntry(QStringView poids, QStringView age, QStringView creatinine,
                                  CreatinineUnit unit, bool homme);

// What the window says of a field it cannot use, in French, on one line of the window; the
// unit is the one chosen.
QString clearanceFaultText(const ClearanceFault &fault, CreatinineUnit unit);
