#include "app/tools.h"

#include "tools/clearance/clearancetool.h"
#include "tools/clearance/engine/clearanceexamples.h"
#include "tools/conversion/conversiontool.h"
#include "tools/conversion/engine/conversionexamples.h"
#include "tools/doping/dopingtool.h"
#include "tools/filtration/dfgtool.h"
#include "tools/filtration/engine/filtrationexamples.h"
#include "tools/mmse/engine/mmseexamples.h"
#include "tools/mmse/mmsetool.h"
#include "tools/nicotine/engine/fagerstromexamples.h"
#include "tools/nicotine/nicotinetool.h"
#include "tools/ruffier/engine/ruffierexamples.h"
#include "tools/ruffier/ruffiertool.h"
#include "tools/weight/engine/weightexamples.h"
#include "tools/weight/weighttool.h"

namespace {

// A tool with the worked examples of its engine, which « Vérifier les calculs » shows.
ToolDescriptor withExamples(ToolDescriptor tool, ToolDescriptor::WorkedExamples examples)
{
    tool.workedExamples = examples;
    return tool;
}

} // namespace

// A tool is added with its header above and its call below; the menu place and closing rank
// are in the descriptors, so the order of this list means nothing.
std::vector<ToolDescriptor> programTools()
{
    return {withExamples(weightTool(), weightWorkedExamples),
            withExamples(conversionTool(), conversionWorkedExamples),
            withExamples(clearanceTool(), clearanceWorkedExamples),
            withExamples(nicotineTool(), fagerstromWorkedExamples),
            dopingTool(),
            withExamples(mmseTool(), mmseWorkedExamples),
            withExamples(ruffierTool(), ruffier::ruffierWorkedExamples),
            withExamples(filtrationTool(), gfr::filtrationWorkedExamples)};
}
