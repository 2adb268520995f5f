/*
 * Declares the function that returns the filtration tool's descriptor by value.
 */
#pragma once

#include "forms/tooldescriptor.h"

ToolDescriptor filtrationTool();
