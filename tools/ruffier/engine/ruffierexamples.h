#pragma once

#include "engine/workedexample.h"

#include <vector>

namespace ruffier {

// The two indices computed again on the window's worked counts and on the limits of the two
// grids: the rows of the self-test.
std::vector<WorkedExample> ruffierWorkedExamples();

} // namespace ruffier
