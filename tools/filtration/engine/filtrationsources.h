#pragma once

#include "engine/reading.h"

#include <QList>

namespace gfr {

// The source line of each formula and classification of the filtration rate window: CKD-EPI
// 2009 and 2021, EKFC, KDIGO 2024, Du Bois, each with the limits that matter for it.
QList<Source> filtrationSources();

} // namespace gfr
