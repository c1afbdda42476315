// Test entry point: an offscreen QGuiApplication, the C locale and test-mode standard paths inside
// a private home folder of this test binary, so that tests neither need a display nor touch the
// user's own settings or those of another test binary running beside them.
#include <gtest/gtest.h>

#include <QGuiApplication>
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
