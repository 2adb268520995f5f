#pragma once

#include "engine/workedexample.h"

#include <vector>

// The weight window's formulas computed again on published examples and cut-offs and on the
// values the window has always given: the rows of the self-test.
std::vector<WorkedExample> weightWorkedExamples();
