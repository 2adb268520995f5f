#pragma once

#include "engine/numbers.h"
#include "engine/reading.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <variant>

// The conversion of a laboratory value between its mass unit and its molar unit:
// molar value = mass value × factor.
namespace conversion {

enum class Direction { MassToMolar, MolarToMass };

// A converted value with the number it was converted from, as read; that one is nullopt when
// it lies beyond what the fixed-point type holds although its conversion does not.
struct Converted
{
    Decimal value;
    QString shown; // the other box's text: cut to hundredths, "." as the point, no sign space
    std::optional<Decimal> typed;
};

// Why a typed value gives no converted value.
enum class Problem {
    Empty,      // nothing typed in the box
    Unreadable, // not a number alone: "abc", "12 mg"
    Negative,   // a concentration below zero
    TooLarge,   // beyond what the arithmetic holds, typed or converted
    NoFactor,   // the measurement's factor in Conv.txt is 0 or no number
};

// The value for the other box: the typed text is a number alone, with a point or a comma as
// the decimal separator (so "12,5" reads as 12.5), blanks anywhere, an exponent allowed;
// multiplied or divided by the factor in double precision. A text that is no number, a
// negative concentration and a factor of 0 (a factor line that is not a number) give their
// reason rather than a concentration that would be wrong.
std::variant<Converted, Problem> convertir(QStringView typed, Decimal facteur, Direction direction);

// What the window tells the user when the typed value gives nothing, in French.
QString problemText(Problem problem);

// What a converted value is made of: « 1,8 g/l × 5,55 » or « 300 µmol/l ÷ 5,948 », after the
// data file whose factor it used.
Reading reading(Decimal typed, const QString &typedUnit, Decimal facteur, Direction direction);

// Where the conversion comes from: no paper, but the factor of the measurement as Conv.txt
// gives it, and what the result's cut leaves out.
QList<Source> sources(const QString &measurement, Decimal facteur);

} // namespace conversion
