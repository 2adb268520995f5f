#pragma once

#include "explain/explanation.h"
#include "tests/common/coreprinters.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// A text of a window as it is listed, beside the constant the window writes: the windows' tests
// compare what they show with the constant, and this table holds the constant to its listing.
struct ListedText
{
    const char *name;
    const Explanation *explanation;
    QString title;
    QStringList lines;
};

// Names a case after its row; the cases are instantiated as
// INSTANTIATE_TEST_SUITE_P(Window, ListedTexts, ::testing::Values(...), listedName).
std::string listedName(const ::testing::TestParamInfo<ListedText> &info);

class ListedTexts : public ::testing::TestWithParam<ListedText>
{};

} // namespace testing_support
