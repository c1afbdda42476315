// What the targets that build decks need before the first input: the application object,
// headless, and a data folder of their own, away from the user's settings.
#pragma once

#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdlib>

namespace tavomir::fuzz {

inline void StartHeadlessApplication() {
    static QTemporaryDir home;
    setenv("XDG_DATA_HOME", home.path().toLocal8Bit().constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argumentCount = 1;
    static char programName[] = "tavomir_fuzz";
    static char* arguments[] = {programName, nullptr};
    static QGuiApplication application(argumentCount, arguments);
}

}  // namespace tavomir::fuzz
