#pragma once

#include "engine/numbers.h"

#include <QStringView>

#include <optional>

// The conversion of a laboratory value between its mass unit and its molar unit:
// molar value = mass value × factor.
namespace conversion {

enum class Direction { MassToMolar, MolarToMass };

// A converted value with the number it was converted from, as read; that one is nullopt when
// it lies beyond what the fixed-point type holds although its conversion does not.
struct Converted
{
    Decimal value;
    std::optional<Decimal> typed;
};

// The value for the other box: the leading number of the typed text (point or comma as the
// decimal separator, so "12,5" reads as 12.5, and a text without a number as 0), multiplied or
// divided by the factor in double precision. nullopt when no meaningful number comes out: a
// factor of 0 (a factor line that is not a number), or a value too large for the fixed-point
// type.
std::optional<Converted> convertir(QStringView typed, Decimal facteur, Direction direction);

} // namespace conversion
