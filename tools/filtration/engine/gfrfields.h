#pragma once

#include "tools/filtration/engine/kdigo.h"

#include <QString>
#include <QStringView>

#include <variant>

// The fields the filtration rate window may add beside the age and the creatinine: the urinary
// albumin/creatinine ratio, the height and the weight. Each is read as the age and the
// creatinine are (a point or a comma, blanks between digits), within the values a person can
// have; a value outside is told, never estimated from.
namespace gfr {

enum class Field { Albuminuria, Height, Weight };

enum class FieldProblem {
    Missing,    // nothing typed yet: no fault, nothing to tell
    Unreadable, // not a plain number
    OutOfRange, // a number outside the field's range
};

// 0 to 1500 mg/mmol or 0 to 13000 mg/g: a heavy nephrotic albuminuria stays far below, and a
// ratio above is more likely typed in the other unit.
std::variant<double, FieldProblem> readAlbuminuria(QStringView text, AlbuminUnit unit);
// 100 to 250 cm, an adult's height, for whom the equations hold.
std::variant<double, FieldProblem> readHeight(QStringView text);
// 20 to 300 kg, an adult's weight.
std::variant<double, FieldProblem> readWeight(QStringView text);

// What the window says of a value it cannot use, in French, with the reason of the range;
// empty for Missing. The unit is that of the albuminuria, ignored for the other fields.
QString fieldProblemText(Field field, FieldProblem problem,
                         AlbuminUnit unit = AlbuminUnit::MilligramsPerMillimole);

} // namespace gfr
