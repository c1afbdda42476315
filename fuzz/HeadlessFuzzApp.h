// What the targets that build decks need before the first input: the application object,
// headless, a data folder of their own, away from the user's settings (the settings target needs
// that alone), and no Qt warnings (a fuzzed file name with a zero character in it warns on every
// input and slows the run down).
#pragma once

#include <QGuiApplication>
#include <QtGlobal>
#include <QTemporaryDir>

#include <cstdlib>

namespace tavomir::fuzz {

inline void IgnoreQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The data folder, settings file included, goes into a private temporary folder, away from the
// user's own.
inline void UsePrivateDataFolder() {
    static const QTemporaryDir home;
    setenv("XDG_DATA_HOME", home.path().toLocal8Bit().constData(), 1);
}

inline void StartHeadlessApplication() {
    qInstallMessageHandler(IgnoreQtMessage);
    UsePrivateDataFolder();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argumentCount = 1;
    static char programName[] = "tavomir_fuzz";
    static char* arguments[] = {programName, nullptr};
    static QGuiApplication application(argumentCount, arguments);
}

}  // namespace tavomir::fuzz
