// The run's private temporary folder.
#include "platform/PrivateTempFolder.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace tavomir {

QString PrivateTempFolder() {
    // QTemporaryDir makes the folder with a fresh random name and mode 0700, failing rather than
    // reusing an existing one, so no other user can plant or read files in it.
    static const std::unique_ptr<QTemporaryDir> folder =
        std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/Tavomir-XXXXXX"));
    if (!folder->isValid()) return {};
    return folder->path() + u'/';
}

}  // namespace tavomir
