#pragma once

#include "engine/workedexample.h"

#include <vector>

// The conversion computed again on the window's worked values, with the factors they were
// given: the rows of the self-test. The factors of Conv.txt are data, which the rows do not
// check.
std::vector<WorkedExample> conversionWorkedExamples();
