// The windowed program's start and end.
#include "ui/ProgramMain.h"

#include <QApplication>
#include <QMessageBox>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"
#include "ui/TApplicationWindows.h"
#include "ui/TSingleInstance.h"
#include "ui/TfrmMain.h"

namespace tavomir {

int RunWindowedProgram(int& argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavomir"));
    TSingleInstance instance;
    if (ReadIniBool(QStringLiteral("main"), QStringLiteral("just_one"), false) && !instance.TryAcquire()) {
        QMessageBox::information(nullptr, QStringLiteral("Tavomir"), QStringLiteral("An instance of Tavomir is already running."));
        return 0;
    }
    const TApplicationWindows windows;
    // Child copies of THREADS and TAVOMIR run this very program.
    windows.Main().Module().SetChildProgram(QCoreApplication::applicationFilePath());
    windows.Main().show();
    return application.exec();
}

}  // namespace tavomir
