#include "app/application.h"
#include "tests/common/privateenvironment.h"
#include "tests/common/processmap.h"

#include <QApplication>
#include <QTest>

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
    const int result = RUN_ALL_TESTS();
    // A metronome started and stopped at once leaves Qt's sample loader (a thread of Qt
    // Multimedia's own) still reading a sound; a process that ends in the middle of it never
    // frees that request, and the sanitizer's leak check fails the test. Where the sound library
    // was loaded, the loader gets a moment to finish.
    if (testing_support::mapped(QStringLiteral("libQt6Multimedia")))
        QTest::qWait(500);
    return result;
}
