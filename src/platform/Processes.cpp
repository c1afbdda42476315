// External programs: running, opening files with their associated programs.
#include "platform/Processes.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include "platform/CurlDownload.h"
#include "platform/DesktopAssociations.h"
#include "platform/TempFiles.h"

namespace tavomir {

// Runs programs through ProcessRunner and chooses how a file is opened: an address by the desktop,
// an executable by itself, another file by the desktop or, when there are parameters, by its
// associated program.
int ExecuteAndWait(const TProcessCommand& command, const TProcessWait& wait) {
    return RunAndWait(command, wait).ExitCode;
}

void ShellOpen(const QString& file, const QStringList& parameters, const QString& folder) {
    if (IsHttpUrl(file)) {
        QDesktopServices::openUrl(QUrl(file));
        return;
    }
    const QFileInfo info(file);
    if (info.isFile() && info.isExecutable()) {
        StartDetached({info.absoluteFilePath(), parameters, folder, {}, {}});
        return;
    }
    // The desktop's opener takes no parameters, so the program is looked up only when there are
    // some; if none is found, they are dropped.
    const QString program = parameters.isEmpty() ? QString() : FindAssociatedProgram(file);
    if (!program.isEmpty()) StartDetached({program, QStringList(file) + parameters, folder, {}, {}});
    else QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

QString FindAssociatedProgram(const QString& fileName) { return AssociatedProgramOfFile(fileName); }

QString AssociatedProgramForExt(const QString& extension) {
    const QString probe = MakeTempFileName(QStringLiteral("temp"), extension);
    if (probe.isEmpty() || !QFileInfo(probe).isFile()) return {};
    const QString program = FindAssociatedProgram(probe);
    // The probe file only served the lookup and would otherwise stay behind.
    QFile::remove(probe);
    return program;
}

}  // namespace tavomir
