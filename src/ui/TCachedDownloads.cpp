// The downloaded copies that the program deletes at its end.
#include "ui/TCachedDownloads.h"

#include <QFile>
#include <QFileInfo>

namespace tavomir {

void TCachedDownloads::Add(const QString& fileName) {
    const QFileInfo file(fileName);
    if (!file.isFile()) return;
    const QString path = file.absoluteFilePath();
    if (!FFiles.contains(path)) FFiles.append(path);
}

// A name that became a folder since it was remembered is left alone.
void TCachedDownloads::DeleteAll() {
    for (const QString& fileName : FFiles) {
        if (QFileInfo(fileName).isFile()) QFile::remove(fileName);
    }
    FFiles.clear();
}

}  // namespace tavomir
