#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // No display and no widgets: only the core application, which the program folder is read
    // from and which sets the C library's locale from the environment as the program's own
    // application does, so the readers are tested under the same conditions.
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
