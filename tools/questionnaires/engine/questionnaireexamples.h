#pragma once

#include "engine/workedexample.h"

#include <vector>

// The two questionnaires scored again on the window's worked answers and on the limits of the
// Fagerström reading: the rows of the self-test.
std::vector<WorkedExample> questionnaireWorkedExamples();
