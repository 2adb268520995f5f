/*
 * Compares two control tables by name, in both directions. The first pass takes each listed
 * control and checks its count, caption and place in the table; the second finds table rows the
 * listing lacks. Order does not matter, and mismatches are gathered without stopping at the first.
 */
#include "tests/common/listedlayout.h"

#include "tests/common/coreprinters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace testing_support {

namespace {

bool sameName(const DesignedControl &a, const DesignedControl &b)
{
    // Names are C strings, so == would compare addresses.
    return std::strcmp(a.name, b.name) == 0;
}

} // namespace

std::vector<DesignedControl> joined(std::initializer_list<std::span<const DesignedControl>> parts)
{
    std::vector<DesignedControl> rows;
    for (std::span<const DesignedControl> part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}

void expectListedLayout(const std::vector<DesignedControl> &table,
                        const std::vector<DesignedControl> &listed)
{
    for (const DesignedControl &row : listed) {
        const auto named = [&row](const DesignedControl &other) { return sameName(row, other); };
        // The count tells a missing control (0) from a repeated one (2 or more).
        EXPECT_EQ(std::count_if(table.begin(), table.end(), named), 1)
            << row.name << " is listed once and must be in the table once";
        const auto found = std::find_if(table.begin(), table.end(), named);
        // A missing control has already failed above and has nothing to compare; of repeated ones,
        // the first is compared.
        if (found == table.end())
            continue;
        EXPECT_STREQ(found->caption, row.caption) << row.name;
        EXPECT_EQ(found->twips, row.twips) << row.name;
    }
    for (const DesignedControl &row : table) {
        const auto named = [&row](const DesignedControl &other) { return sameName(row, other); };
        EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), named))
            << row.name << " is in the table but not listed";
    }
}

} // namespace testing_support
