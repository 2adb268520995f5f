/*
 * Compares an explanation's title and lines with their listed copies, separately, so that one
 * mismatch does not hide the other.
 */
#include "tests/common/listedtexts.h"

#include "tests/common/coreprinters.h"

namespace testing_support {

std::string listedName(const ::testing::TestParamInfo<ListedText> &info)
{
    return info.param.name;
}

TEST_P(ListedTexts, ReadAsListed)
{
    const ListedText &row = GetParam();
    EXPECT_EQ(row.explanation->title, row.title);
    EXPECT_EQ(row.explanation->lines, row.lines);
}

} // namespace testing_support
