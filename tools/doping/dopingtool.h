/*
 * Declares the function that describes the doping window as a tool.
 */
#pragma once

#include "forms/tooldescriptor.h"

ToolDescriptor dopingTool();
