// The windowed program's start and end.
#include "ui/ProgramMain.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "deck/TDMBase.h"
#include "platform/FileOperations.h"
#include "platform/SettingsFile.h"
#include "ui/TApplicationWindows.h"
#include "ui/TScriptFiles.h"
#include "ui/TSingleInstance.h"
#include "ui/TfrmMain.h"

namespace tavomir {

// Starts the program in a fixed order and stays in the event loop until it ends. The QApplication
// comes first because the widgets need it; the single-instance check follows before any main
// window is built, and the setting switches come before the script. The locals are destroyed in
// reverse order, so the windows go before the instance object and the application.
int RunWindowedProgram(int& argc, char** argv, const TWindowedStart& start) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavomir"));
    TSingleInstance instance;
    // With the setting off, which is the default, TryAcquire is not called at all.
    if (ReadIniBool(QStringLiteral("main"), QStringLiteral("just_one"), false) && !instance.TryAcquire()) {
        QMessageBox::information(nullptr, QStringLiteral("Tavomir"), QStringLiteral("An instance of Tavomir is already running."));
        return 0;
    }
    // The folder prompts of the headless layers ask through the program's own dialog.
    SetFolderPrompt(AskForFolderInDialog);
    const TApplicationWindows windows;
    // Child copies of THREADS and TAVOMIR run this very program.
    windows.Main().Module().SetChildProgram(QCoreApplication::applicationFilePath());
    if (start.ApplySettingSwitches) start.ApplySettingSwitches(windows.Main().Module());
    if (!start.Script.isEmpty() || !start.MissingFiles.isEmpty())
        LoadScriptAtStart(windows.Main(), start.Script, start.MissingFiles);
    windows.Main().show();
    return application.exec();
}

std::optional<QString> AskForFolderInDialog(const QString& caption, const QString& folder) {
    const QString chosen = QFileDialog::getExistingDirectory(QApplication::activeWindow(), caption, folder);
    // A cancelled dialog gives an empty string, which becomes "no folder".
    if (chosen.isEmpty()) return std::nullopt;
    return chosen;
}

void LoadScriptAtStart(TfrmMain& window, const QString& script, const QStringList& missingFiles) {
    // The script and the missing files are copied into the handler, since it may run after this
    // call has returned; the window is held by reference and must outlive it. The messages about
    // missing files are logged before the script loads.
    window.SetStartupHandler([&window, script, missingFiles] {
        for (const QString& missing : missingFiles)
            window.Log().AddMessage(QStringLiteral("I can't find the deck file <%1>").arg(QFileInfo(missing).absoluteFilePath()));
        if (!script.isEmpty()) window.ScriptFiles().LoadScript(script);
    });
}

}  // namespace tavomir
