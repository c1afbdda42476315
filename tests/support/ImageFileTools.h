// The outside programs that read image files the way other software will: pngcheck, tiffinfo
// and exiftool. A test runs one on a written file and reads its report.
#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tavomir::testing {

struct TToolReport {
    bool Ran = false;  // the program started and ended within the time
    int ExitCode = -1;
    QString Text;  // standard output, then standard error
};

// The full path of the program; empty when it is not installed.
inline QString ImageTool(const QString& name) { return QStandardPaths::findExecutable(name); }

inline TToolReport RunImageTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    TToolReport report;
    report.Ran = process.waitForFinished(60000);
    report.ExitCode = process.exitCode();
    report.Text = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    return report;
}

}  // namespace tavomir::testing
