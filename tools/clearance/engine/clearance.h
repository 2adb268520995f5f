#pragma once

#include "engine/numbers.h"

#include <QStringView>

#include <cstdint>
#include <optional>

// The values the clearance window keeps between two recalculations; a reading that fails
// leaves its value as it was.
struct ClearanceInputs
{
    std::int16_t Poids = 0;      // kg
    Decimal Age;                 // years
    std::int16_t Creatinine = 0; // mg/l
    bool Sexe = true;            // true for a man
};

// A typed value (point or comma) rounded to the nearest whole number, an exact half going to
// the even neighbour (12.5 gives 12, 13.5 gives 14); nullopt outside -32768 … 32767 or beyond
// a double.
std::optional<std::int16_t> lireEntierProche(QStringView text);

// The weight and the creatinine as typed, decimals included, beside the whole numbers the
// formula takes; nullopt for a text that holds no number the fixed-point type can keep.
struct ClearanceTyped
{
    std::optional<Decimal> poids;
    std::optional<Decimal> creatinine;
    // Whether each field gave the value the formula took; one that did not left the last value
    // read (a weight of 40000 is beyond the whole numbers the formula takes).
    bool poidsRead = false;
    bool ageRead = false;
    bool creatinineRead = false;
};

// Weight and creatinine as nearest whole numbers, the age with its decimals; returns what the
// weight and creatinine fields hold.
ClearanceTyped readClearanceFields(ClearanceInputs &inputs, QStringView poids, QStringView age,
                                   QStringView creatinine);

// Cockcroft and Gault, (140 - age) × weight / (K × creatinine) with K = 7.2 for a man and 8.8
// for a woman. nullopt when an input is zero, or when the value lies beyond what the
// fixed-point type holds: the result box then keeps its text.
std::optional<Decimal> computeClearance(const ClearanceInputs &inputs);

// The same formula for a creatinine in mg/l that need not be whole (one typed in µmol/l and
// converted); the weight whole, the age with its decimals. nullopt as above.
std::optional<Decimal> cockcroftGault(std::int16_t poids, Decimal age, double creatinineMgPerLitre,
                                      bool homme);
