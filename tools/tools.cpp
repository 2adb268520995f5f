#include "tools/tools.h"

// Each tool folder describes its tool in a function of its own (weight/weighttool.cpp, ...);
// a tool is added with its line here. The menu place and closing rank are in the descriptors,
// so the order of these lines means nothing.
ToolDescriptor weightTool();
ToolDescriptor conversionTool();
ToolDescriptor clearanceTool();
ToolDescriptor nicotineTool();
ToolDescriptor dopingTool();
ToolDescriptor mmseTool();
ToolDescriptor ruffierTool();
ToolDescriptor filtrationTool();

std::vector<ToolDescriptor> programTools()
{
    return {weightTool(), conversionTool(), clearanceTool(), nicotineTool(),
            dopingTool(), mmseTool(),       ruffierTool(),   filtrationTool()};
}
