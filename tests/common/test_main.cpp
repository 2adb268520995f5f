#include "shell/application.h"
#include "tests/common/privateenvironment.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases needs no display; everything else runs inside a real application.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    testing_support::usePrivateEnvironment();
    QApplication app(argc, argv);
    setupApplication(app);
    return RUN_ALL_TESTS();
}
