// Names in a folder that something other than a regular file has: a FIFO, a link to a device, a
// link to itself and a link to a name nothing has. Opening the FIFO for reading would block, the
// device may never end, and none of them may be written over or through.
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

namespace tavomir::testing {

struct TTakenNames {
    QString Fifo;
    QString Device;
    QString Loop;
    QString Dangling;
    QString DanglingTarget;  // nothing has this name

    QStringList All() const { return {Fifo, Device, Loop, Dangling}; }
};

// Made in the folder with the extension given; the names are empty when the file system
// refused one of them.
inline TTakenNames MakeTakenNames(const QDir& folder, const QString& device, const QString& extension) {
    const auto named = [&](const char* stem) { return folder.filePath(QLatin1String(stem) + extension); };
    TTakenNames names{named("pipe"), named("device"), named("loop"), named("dangling"), named("nowhere")};
    const bool made = mkfifo(QFile::encodeName(names.Fifo).constData(), 0600) == 0 &&
                      QFile::link(device, names.Device) && QFile::link(names.Loop, names.Loop) &&
                      QFile::link(names.DanglingTarget, names.Dangling);
    return made ? names : TTakenNames{};
}

}  // namespace tavomir::testing
