#pragma once

#include "engine/numbers.h"
#include "engine/reading.h"

#include <QList>

// What the Ruffier and Ruffier-Dickson indices mean, by the grids French sports medicine uses
// today; the window's explanations keep their older scales. Each band holds its lower limit:
// an index of 5 is « adaptation à l'effort moyenne », 4,9 « bonne adaptation à l'effort ».
namespace ruffier {

// < 0 très bonne, 0 to 5 bonne, 5 to 10 moyenne, 10 to 15 insuffisante, 15 and above mauvaise.
Reading ruffierReading(Decimal index);
// < 0 excellente, 0 to 2 très bonne, 2 to 4 bonne, 4 to 6 moyenne, 6 to 8 faible, 8 to 10 très
// faible, 10 and above mauvaise.
Reading dicksonReading(Decimal index);

// The two formulas' source lines and the grids' reference.
QList<Source> ruffierSources();

} // namespace ruffier
