#pragma once

#include "shell/numbers.h"

#include <QString>
#include <QStringView>

#include <optional>

// The conversion of a laboratory value between its mass unit and its molar unit:
// molar value = mass value × factor.
namespace conversion {

enum class Direction { MassToMolar, MolarToMass };

// The text for the other box: the leading number of the typed text (point or comma as the
// decimal separator, so "12,5" reads as 12.5, and a text without a number as 0), multiplied or
// divided by the factor in double precision, cut to two decimals by Arrondi, without its
// leading space. nullopt when no meaningful number comes out: a factor of 0 (a factor line
// that is not a number), or a value too large for the arithmetic.
std::optional<QString> convertir(QStringView typed, Decimal facteur, Direction direction);

} // namespace conversion
