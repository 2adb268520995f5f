#pragma once

#include "forms/forms.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace testing_support {

// The rows of a window's layout table, its parts joined in the order given. A part that is one
// control is passed as std::span(&control, 1).
std::vector<DesignedControl> joined(std::initializer_list<std::span<const DesignedControl>> parts);

// Holds a window's layout table to its listing, as the listed texts hold the explanations: every
// listed control is in the table once, with the listed caption and place, and the table holds no
// control the listing lacks. The windows' tests then check the window against the table.
void expectListedLayout(const std::vector<DesignedControl> &table,
                        const std::vector<DesignedControl> &listed);

} // namespace testing_support
