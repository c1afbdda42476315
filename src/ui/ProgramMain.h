// The windowed program: the single-instance rule, the windows, the message loop.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tavomir {

class TDMBase;
class TfrmMain;

// What the command line gives the windows when it asks for no run without a user.
struct TWindowedStart {
    // The script named on the command line (a full path), empty for none.
    QString Script;
    // The command line's names of scripts that are not there.
    QStringList MissingFiles;
    // The command line's switches that change the settings at once.
    std::function<void(TDMBase&)> ApplySettingSwitches;
};

// Makes the QApplication, creates the windows, shows the main window and runs until it closes;
// the exit status.
int RunWindowedProgram(int& argc, char** argv, const TWindowedStart& start = {});
// The script goes into the current tab when the window's start-up tick comes, after the tabs of
// the last work were opened again; the window stays open with it. The log names each missing
// file the command line gave.
void LoadScriptAtStart(TfrmMain& window, const QString& script, const QStringList& missingFiles = {});
// The folder prompt of the headless layers as the program answers it: the folder dialog over the
// active window, starting in the folder; nothing when the user cancelled.
std::optional<QString> AskForFolderInDialog(const QString& caption, const QString& folder);

}  // namespace tavomir
