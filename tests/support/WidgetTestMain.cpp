// Test entry point of the windows' tests: a QApplication on the offscreen platform (unless the
// test run names another, as the tests on a virtual X server do), the C locale and test-mode
// standard paths inside a private home folder of this test binary.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

#include <cstdio>

#include "support/PrivateHome.h"

int main(int argc, char** argv) {
    const tavomir::testing::TPrivateHome home;
    if (!home.IsValid()) {
        std::fprintf(stderr, "no private home folder for the tests: %s\n", qPrintable(home.ErrorString()));
        return 1;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
