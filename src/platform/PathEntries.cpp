// Whether a name is taken in its folder, looked at without following a link, whether it leads to
// a regular file, whether nothing has it at all, and whether a folder on the way hides it.
#include "platform/PathEntries.h"

#include <QFile>

#include <sys/stat.h>

#include <cerrno>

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

bool IsMissingPath(const QString& path) {
    if (path.isEmpty()) return true;
    struct stat entry {};
    return ::stat(QFile::encodeName(path).constData(), &entry) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool IsOutOfSight(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat entry {};
    return ::stat(QFile::encodeName(path).constData(), &entry) != 0 && errno == EACCES;
}

}  // namespace tavomir
