#pragma once

#include "forms/tooldescriptor.h"

#include <vector>

// Every tool of the program, as its own folder describes it.
std::vector<ToolDescriptor> programTools();
