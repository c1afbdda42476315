// Whether a name is taken in its folder, looked at without following a link, and whether it
// leads to a regular file.
#include "platform/PathEntries.h"

#include <QFile>

#include <sys/stat.h>

namespace tavomir {

bool HasPathEntry(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

bool IsRegularFile(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat entry {};
    return ::stat(QFile::encodeName(path).constData(), &entry) == 0 && S_ISREG(entry.st_mode);
}

}  // namespace tavomir
