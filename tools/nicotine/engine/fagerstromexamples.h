#pragma once

#include "engine/workedexample.h"

#include <vector>

// The Fagerström total computed again, the rows of its tool in the self-test.

// The Fagerström total on the lowest and the highest answers, and its reading on both sides of
// each limit of the window's explanation.
std::vector<WorkedExample> fagerstromWorkedExamples();
