// Test entry point: an offscreen QGuiApplication, the C locale and test-mode standard paths,
// so tests neither need a display nor touch the user's own settings.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLocale>
#include <QStandardPaths>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QLocale::setDefault(QLocale::c());
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
