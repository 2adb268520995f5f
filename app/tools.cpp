#include "app/tools.h"

#include "tools/gfr/dfgtool.h"
#include "tools/questionnaires/mmsetool.h"
#include "tools/questionnaires/nicotinetool.h"
#include "tools/reference/conversiontool.h"
#include "tools/reference/dopingtool.h"
#include "tools/renal/clearancetool.h"
#include "tools/ruffier/ruffiertool.h"
#include "tools/weight/weighttool.h"

// A tool is added with its header above and its call below; the menu place and closing rank
// are in the descriptors, so the order of this list means nothing.
std::vector<ToolDescriptor> programTools()
{
    return {weightTool(), conversionTool(), clearanceTool(), nicotineTool(),
            dopingTool(), mmseTool(),       ruffierTool(),   filtrationTool()};
}
