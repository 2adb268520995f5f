#pragma once

#include "tools/weight/engine/weightindices.h"

#include <QString>

#include <optional>

// The five fields of the weight window read against the values a person can have. A value
// outside them is told, never computed from: a height typed in metres, 1,75, reads as 1 cm,
// whose body mass index would be 700 000 and Lorentz weight -24,5 kg. Nothing is kept from an
// earlier text either: a field emptied or made unreadable gives no value, and no index is
// computed from the one it held before.
enum class WeightField { Taille, Poids, TourTaille, TourHanches, Age };

enum class WeightProblem {
    Unreadable,    // not a number: letters, a point in a whole number (175.9)
    OutOfRange,    // a number outside the field's range
    NoIdealWeight, // a height for which the ideal weights are below zero (told for the height)
};

struct WeightFault
{
    WeightField field;
    WeightProblem problem;

    friend bool operator==(const WeightFault &, const WeightFault &) = default;
};

// Each field's range, both ends included, in the field's unit: the height and the two
// circumferences in whole cm, the weight in kg, the age in whole years. Wide enough for a
// newborn (a height of 50 cm, a waist of 29 cm) as for the heaviest adults.
struct WeightRange
{
    int lowest;
    int highest;
};
WeightRange weightRange(WeightField field);

// What the fields give now.
struct WeightEntry
{
    // The values the indices take. A field that is empty, or whose text cannot be used, counts
    // 0 there, which no index is computed from.
    WeightInputs inputs;
    // The number each usable field gave as typed, decimals included; nullopt for the others.
    WeightReadings read;
    // The first field, in the window's order, whose text cannot be used; none while every
    // field is usable or still empty, which is no fault.
    std::optional<WeightFault> fault;
};

// The weight as a typed value (point or comma, as the window always read it), the four whole
// numbers with the French regional format, each checked against its range.
WeightEntry readWeightEntry(const WeightFields &fields, bool homme);

// The four indices of the values read. The ideal weights are an adult's: a child's height can
// give one below zero (Lorentz under 50 cm for a woman and 84 cm for a man, Creff under about a
// metre), which is no weight, and none is given; when no field is at fault, the entry's fault
// says why. Lorentz's 0 for a woman of 50 cm is given, as the window always gave it.
WeightResults weightIndices(WeightEntry &entry);

// What the window says of a field it cannot use, in French, with the reason of its range, on
// one line of the window.
QString weightFaultText(const WeightFault &fault);
