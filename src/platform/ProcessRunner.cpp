// Starting external programs from an argument vector, never through a shell.
#include "platform/ProcessRunner.h"

#include <algorithm>

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

namespace tavomir {

namespace {

// Turns a command template into a program with its arguments and runs it through QProcess.
// SplitCommandTemplate comes first and FillPlaceholder second: the template is cut into items
// before the values go in, so a value can't add or split arguments. Waited and detached runs get
// the same setup from PrepareProcess. A waited run then stays in WaitForEnd; an empty result from
// there means that the process was not stopped, and RunAndWait goes on to read how it ended.
void PrepareProcess(QProcess& process, const TProcessCommand& command) {
    process.setProgram(command.Program);
    process.setArguments(command.Arguments);
    if (!command.WorkingFolder.isEmpty()) process.setWorkingDirectory(command.WorkingFolder);
    // A program that reads its input meets the end of file at once instead of hanging on input
    // that nobody gives.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(command.OutputFile.isEmpty() ? QProcess::nullDevice() : command.OutputFile);
    process.setStandardErrorFile(command.ErrorFile.isEmpty() ? QProcess::nullDevice() : command.ErrorFile);
    if (!command.Environment.isEmpty()) process.setProcessEnvironment(EnvironmentWith(command.Environment));
}


// Parses one item of a template from the position on; the item, or nothing for unbalanced quotes.
std::optional<QString> NextTemplateItem(const QString& text, qsizetype& position) {
    QString item;
    bool quoted = false;
    for (; position < text.size(); ++position) {
        const QChar character = text[position];
        if (character == u'"') {
            // Inside quotes a doubled quote is one character of the item: "a""b" gives a"b.
            // Outside quotes the same pair opens and closes, which gives an empty item.
            if (quoted && position + 1 < text.size() && text[position + 1] == u'"') {
                item += u'"';
                ++position;
            } else {
                // Quotes may open in the middle of an item: --screenshot="my page.png" stays one
                // item, without its quotes.
                quoted = !quoted;
            }
        } else if (character.isSpace() && !quoted) {
            break;
        } else {
            item += character;
        }
    }
    if (quoted) return std::nullopt;
    return item;
}

// Where an unquoted item of a template sends its file, and the file name it holds already.
QString* RedirectionTarget(TProcessCommand& command, QString& item) {
    for (const auto& [marker, target] : {std::pair{QStringLiteral("2>"), &command.ErrorFile},
                                         std::pair{QStringLiteral(">"), &command.OutputFile}})
        if (item.startsWith(marker)) {
            // The marker is cut from the caller's item: "2>err.txt" leaves "err.txt", while a bare
            // "2>" leaves nothing and the next item is the file name.
            item = item.mid(marker.size());
            return target;
        }
    return nullptr;
}

}  // namespace

QProcessEnvironment EnvironmentWith(const QStringList& variables) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& variable : variables) {
        const qsizetype equals = variable.indexOf(u'=');
        // Only the first "=" separates: "A=b=c" sets A to "b=c". An entry without a name or
        // without "=" is skipped.
        if (equals > 0) environment.insert(variable.left(equals), variable.mid(equals + 1));
    }
    return environment;
}

std::optional<TProcessOutcome> WaitForEnd(QProcess& process, const TProcessWait& wait) {
    QElapsedTimer clock;
    clock.start();
    // At least 1 ms, as a negative slice would make waitForFinished wait without end and neither
    // Cancel nor the limit would be seen.
    while (!process.waitForFinished(std::max(wait.SliceMs, 1))) {
        // waitForFinished also returns false when the process has already ended; without this
        // check the loop would go on for ever.
        if (process.state() == QProcess::NotRunning) break;
        std::optional<TProcessOutcome> stop;
        // Cancel is asked first, so it wins when the limit has passed too. The limit is checked
        // between slices: with 120 ms and slices of 50, the stop comes at about 150.
        if (wait.IsCancelled && wait.IsCancelled()) stop = TProcessOutcome::Cancelled;
        else if (wait.TimeLimitMs >= 0 && clock.elapsed() > wait.TimeLimitMs) stop = TProcessOutcome::TimedOut;
        if (stop) {
            process.kill();
            // kill() does not wait for the end, so this does: the process is gone before the
            // caller destroys its QProcess.
            process.waitForFinished(-1);
            return stop;
        }
    }
    return std::nullopt;
}

TProcessResult RunAndWait(const TProcessCommand& command, const TProcessWait& wait) {
    TProcessResult result;
    QProcess process;
    PrepareProcess(process, command);
    process.start();
    if (!process.waitForStarted(-1)) {
        result.ErrorText = process.errorString();
        // Outcome and ExitCode keep their defaults here, NotStarted and -1.
        return result;
    }
    if (const std::optional<TProcessOutcome> stopped = WaitForEnd(process, wait)) {
        result.Outcome = *stopped;
        result.ErrorText = *stopped == TProcessOutcome::Cancelled ? QStringLiteral("cancelled")
                                                                  : QStringLiteral("time limit exceeded");
        return result;
    }
    // A crashed program has no valid exit code, so ExitCode stays -1.
    if (process.exitStatus() == QProcess::CrashExit) {
        result.Outcome = TProcessOutcome::Crashed;
        result.ErrorText = process.errorString();
        return result;
    }
    result.Outcome = TProcessOutcome::Finished;
    result.ExitCode = process.exitCode();
    return result;
}

bool StartDetached(const TProcessCommand& command) {
    QProcess process;
    PrepareProcess(process, command);
    return process.startDetached();
}

std::optional<TProcessCommand> SplitCommandTemplate(const QString& commandTemplate) {
    TProcessCommand command;
    QStringList items;
    QString* pendingRedirection = nullptr;
    qsizetype position = 0;
    while (true) {
        while (position < commandTemplate.size() && commandTemplate[position].isSpace()) ++position;
        if (position >= commandTemplate.size()) break;
        // Noted before parsing, which drops the quotes: a quoted ">" is an ordinary argument, not
        // a redirection.
        const bool startsQuoted = commandTemplate[position] == u'"';
        std::optional<QString> item = NextTemplateItem(commandTemplate, position);
        if (!item) return std::nullopt;
        QString* target = startsQuoted ? nullptr : RedirectionTarget(command, *item);
        if (pendingRedirection) {
            // A redirection can't serve as the file name of the one before it, as in "> 2>
            // log.txt".
            if (target) return std::nullopt;
            *pendingRedirection = *item;
            pendingRedirection = nullptr;
        } else if (target) {
            if (item->isEmpty()) pendingRedirection = target;
            else *target = *item;
        } else {
            items.append(*item);
        }
    }
    if (pendingRedirection || items.isEmpty()) return std::nullopt;
    // Redirections are not among the items, so the program may follow one: ">out.txt prog a" runs
    // prog with the argument a.
    command.Program = items.takeFirst();
    command.Arguments = items;
    return command;
}

void FillPlaceholder(TProcessCommand& command, const QString& placeholder, const QString& value,
                     Qt::CaseSensitivity letterCase) {
    command.Program.replace(placeholder, value, letterCase);
    for (QString& argument : command.Arguments) argument.replace(placeholder, value, letterCase);
    command.OutputFile.replace(placeholder, value, letterCase);
    command.ErrorFile.replace(placeholder, value, letterCase);
}

QString UnescapeCommandTemplate(const QString& stored) {
    QString command = stored;
    return command.replace(QStringLiteral("\\\""), QStringLiteral("\""));
}

QString EscapeCommandTemplate(const QString& command) {
    QString stored = command;
    // Each quote gains one backslash and existing backslashes stay as they are, so
    // UnescapeCommandTemplate, which takes one away before each quote, gives back the same
    // command.
    return stored.replace(u'"', QStringLiteral("\\\""));
}

QString DefaultChromeCommand() {
    return QStringLiteral(
        "\"#CHROME#\" --headless=old --disable-gpu --new-window --no-margins --screenshot=\"#RESULT#\" "
        "--window-size=#WID#,#HEI# --force-device-scale-factor=#SCALE# \"file:///#HTML#\"");
}

}  // namespace tavomir
