// The program run as a user runs it from the command line, with no display and a settings
// folder of the test's own, and what it wrote decoded by the tools a user would open it with.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

namespace tavomir::testing {

struct TRunResult {
    int ExitCode = -1;
    QString Errors;
};

// What a test adds to a run: a step of the started process before the program runs in it (system
// calls only), and a look repeated while the program runs.
struct TRunWatch {
    std::function<void()> InChild;
    std::function<void()> WhileRunning;
};

// Runs the program with no display and a settings folder of the test's own, in the environment
// given (the test's own when none is); a run that takes longer than the time limit fails.
inline TRunResult RunProgram(const QStringList& arguments, const QString& dataHome,
                             QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(),
                             int timeLimitMs = 120000, const TRunWatch& watch = {}) {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    QProcess process;
    process.setProcessEnvironment(environment);
    if (watch.InChild) process.setChildProcessModifier(watch.InChild);
    const QDeadlineTimer deadline(timeLimitMs);
    process.start(QStringLiteral(TAVOMIR_EXECUTABLE), arguments);
    if (!process.waitForStarted(timeLimitMs)) return {};
    while (watch.WhileRunning && process.state() == QProcess::Running && !deadline.hasExpired()) {
        watch.WhileRunning();
        process.waitForFinished(10);
    }
    if (process.state() != QProcess::NotRunning && !process.waitForFinished(int(deadline.remainingTime()))) return {};
    if (process.exitStatus() != QProcess::NormalExit) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
}

// The pages of a PDF as pdftoppm draws them at the resolution; empty when it could not.
inline QList<QImage> RenderedPages(const QString& pdf, const QString& prefix, int dpi = 50) {
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-png"), pdf, prefix});
    if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
    QList<QImage> pages;
    const QFileInfo first(prefix);
    for (const QString& name : first.dir().entryList({first.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name))
        pages.append(QImage(first.dir().filePath(name)).convertToFormat(QImage::Format_RGB32));
    return pages;
}

}  // namespace tavomir::testing
