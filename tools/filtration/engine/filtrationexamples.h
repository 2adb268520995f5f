#pragma once

#include "engine/workedexample.h"

#include <vector>

namespace gfr {

// The filtration rate window's equations and classifications computed again: CKD-EPI and EKFC
// on values computed apart from the program, KDIGO's limits on both sides, its risk grid cell by
// cell, Du Bois and the de-indexed rate. The rows of the self-test.
std::vector<WorkedExample> filtrationWorkedExamples();

} // namespace gfr
