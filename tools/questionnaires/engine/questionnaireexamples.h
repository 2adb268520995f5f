#pragma once

#include "engine/workedexample.h"

#include <vector>

// The two questionnaires scored again, each the rows of its tool in the self-test.

// The Fagerström total on the lowest and the highest answers, and its reading on both sides of
// each limit of the window's explanation.
std::vector<WorkedExample> fagerstromWorkedExamples();
// The MMSE score of the window's worked answers, and none while an item is unmarked.
std::vector<WorkedExample> mmseWorkedExamples();
