#pragma once

#include "engine/workedexample.h"

#include <vector>

// The MMSE scored again, the rows of its tool in the self-test.

// The MMSE score of the window's worked answers, and none while an item is unmarked.
std::vector<WorkedExample> mmseWorkedExamples();
