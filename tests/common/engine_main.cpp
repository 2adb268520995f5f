#include "tests/common/privateenvironment.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No display and no widgets: only the core application, which the program folder is read
    // from and which sets the C library's locale from the environment as the program's own
    // application does, so the readers are tested under the same conditions.
    testing_support::usePrivateEnvironment();
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
