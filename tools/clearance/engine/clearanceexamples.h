#pragma once

#include "engine/workedexample.h"

#include <vector>

// The clearance computed again on the window's worked values, on the published form where it
// is the window's, and on the limits of the dosing groups: the rows of the self-test.
std::vector<WorkedExample> clearanceWorkedExamples();
