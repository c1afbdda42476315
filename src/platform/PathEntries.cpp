// Whether a name is taken in its folder, looked at without following a link.
#include "platform/PathEntries.h"

#include <QFile>

#include <sys/stat.h>

namespace tavomir {

bool HasPathEntry(const QString& path) {
    if (path.isEmpty()) return false;
    struct stat entry {};
    return ::lstat(QFile::encodeName(path).constData(), &entry) == 0;
}

}  // namespace tavomir
