#pragma once

#include "tests/common/toolwindowfixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace testing_support {

// A control of a window's layout table, with the menu command that opens the window.
struct LayoutCase
{
    const char *actionName;
    const char *windowName;
    ControlRow control;
};

inline void PrintTo(const LayoutCase &row, std::ostream *os)
{
    *os << row.control.name;
}

// The cases of a layout table, one a control; instantiated as INSTANTIATE_TEST_SUITE_P(Window,
// DesignedLayout, ::testing::ValuesIn(layoutCases(...)), layoutCaseName).
std::vector<LayoutCase> layoutCases(const char *actionName, const char *windowName,
                                    const std::vector<ControlRow> &controls);
// Names a case after its control, as controlName() does.
std::string layoutCaseName(const ::testing::TestParamInfo<LayoutCase> &info);

// Each control where the design puts it, with its caption, in the window opened from its menu.
class DesignedLayout : public ToolWindowFixture, public ::testing::WithParamInterface<LayoutCase>
{
protected:
    DesignedLayout();
};

} // namespace testing_support
