/*
 * Turns a window's layout table into one test per control. Each row is paired with its menu
 * command and window name, which the fixture's constructor takes from the parameter to open the
 * window before the control is checked.
 */
#include "tests/common/designedlayout.h"

#include "forms/childwindow.h"

namespace testing_support {

std::vector<LayoutCase> layoutCases(const char *actionName, const char *windowName,
                                    const std::vector<ControlRow> &controls)
{
    std::vector<LayoutCase> cases;
    for (const ControlRow &control : controls)
        cases.push_back({actionName, windowName, control});
    return cases;
}

// Repacks the control with the same index, because controlName() takes the info of a bare control
// row.
std::string layoutCaseName(const ::testing::TestParamInfo<LayoutCase> &info)
{
    return controlName({info.param.control, info.index});
}

DesignedLayout::DesignedLayout()
    : ToolWindowFixture(GetParam().actionName, GetParam().windowName)
{}

TEST_P(DesignedLayout, ControlHasItsCaptionAndPlace)
{
    expectDesignedControl(window, GetParam().control);
}

} // namespace testing_support
