// One copy of the program at a time.
#include "ui/TSingleInstance.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/SettingsFile.h"

namespace tavomir {

QString TSingleInstance::DefaultLockFileName() {
    QString folder = DataFolder();
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::TempLocation) + u'/';
    return folder + QStringLiteral("Tavomir.lock");
}

TSingleInstance::TSingleInstance(const QString& lockFileName) : FLock(std::make_unique<QLockFile>(lockFileName)) {
    // The lock lives as long as the process: it never goes stale while its holder runs.
    FLock->setStaleLockTime(0);
}

bool TSingleInstance::TryAcquire() { return FLock->isLocked() || FLock->tryLock(0); }

}  // namespace tavomir
