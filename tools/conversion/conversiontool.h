/*
 * Gives access to the conversions tool through its descriptor alone.
 */
#pragma once

#include "forms/tooldescriptor.h"

ToolDescriptor conversionTool();
