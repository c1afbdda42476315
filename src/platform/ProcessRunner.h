// Starting external programs from an argument vector, never through a shell: waiting for them
// with an optional time limit and Cancel, starting them detached, and splitting the command
// templates kept in the settings into a program and its arguments.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QProcess;
class QProcessEnvironment;

namespace tavomir {

struct TProcessCommand {
    QString Program;
    QStringList Arguments;
    QString WorkingFolder;  // empty: the current folder
    QString OutputFile;     // standard output written here (">"); empty: discarded
    QString ErrorFile;      // standard error written here ("2>"); empty: discarded
    QStringList Environment{};  // "NAME=value" set for the program over this process's own
};

struct TProcessWait {
    int TimeLimitMs = -1;              // negative: wait until the program ends
    std::function<bool()> IsCancelled;  // asked after every slice of the wait
    int SliceMs = 50;                   // how long each slice of the wait lasts
};

enum class TProcessOutcome { Finished, NotStarted, Crashed, TimedOut, Cancelled };

struct TProcessResult {
    TProcessOutcome Outcome = TProcessOutcome::NotStarted;
    int ExitCode = -1;  // the program's own code when it finished, else -1
    QString ErrorText;  // why it did not start or finish
    bool Succeeded() const { return Outcome == TProcessOutcome::Finished && ExitCode == 0; }
};

// This process's environment with the variables ("NAME=value") set over it.
QProcessEnvironment EnvironmentWith(const QStringList& variables);
// Runs the program and waits; a program that runs past the limit or is cancelled is killed.
TProcessResult RunAndWait(const TProcessCommand& command, const TProcessWait& wait = {});
// Waits for a started program in short slices so that the limit and Cancel are seen; a program
// that runs past the limit or is cancelled is killed. The outcome when it was stopped.
std::optional<TProcessOutcome> WaitForEnd(QProcess& process, const TProcessWait& wait);
// Starts the program and returns at once; whether it started.
bool StartDetached(const TProcessCommand& command);

// Splits a command template: blanks separate items, double quotes group (a doubled one inside
// quotes stands for one quote), an item ">" or "2>" (or one beginning so) names the file of the
// next redirection. Nothing for an empty template, unbalanced quotes or a redirection without
// a file.
std::optional<TProcessCommand> SplitCommandTemplate(const QString& commandTemplate);
// Replaces the placeholder inside the program, every argument and both redirection files, so a
// value with blanks or quotes stays one argument.
void FillPlaceholder(TProcessCommand& command, const QString& placeholder, const QString& value,
                     Qt::CaseSensitivity letterCase = Qt::CaseSensitive);

// The settings file keeps a template's quotes as \" so that its value survives the file's own
// quoting.
QString UnescapeCommandTemplate(const QString& stored);
QString EscapeCommandTemplate(const QString& command);
// The command that makes headless Chrome save a page's screenshot (setting "chrome_cmd").
QString DefaultChromeCommand();

}  // namespace tavomir
