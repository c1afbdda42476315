// Font files found in folders and added to the program's font table at run time.
#include "platform/FontFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHash>

#include <atomic>

#include "platform/TProcessWide.h"

namespace tavomir {

namespace {

bool IsFontFile(const QFileInfo& info) {
    const QString suffix = info.suffix().toLower();
    return suffix == u"ttf" || suffix == u"otf";
}

bool HasFileName(const QStringList& fontList, const QString& fileName) {
    for (const QString& path : fontList)
        if (QFileInfo(path).fileName().compare(fileName, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Font-table ids of the loaded files by full path; a file loaded twice holds two ids. Qt's font
// table belongs to the whole process, so this record of it does too.
TProcessWide<QHash<QString, QList<int>>>& LoadedFonts() {
    static TProcessWide<QHash<QString, QList<int>>> loaded;
    return loaded;
}

std::atomic<unsigned>& Generation() {
    static std::atomic<unsigned> generation{0};
    return generation;
}

}  // namespace

unsigned FontTableGeneration() { return Generation().load(); }

void ListFontFiles(const QString& folder, QStringList& fontList, bool includeSubFolders) {
    const QDir directory(folder);
    const QFileInfoList entries = directory.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir()) {
            // A linked folder could lead back up the tree.
            if (includeSubFolders && !entry.isSymLink()) ListFontFiles(entry.filePath(), fontList, true);
        } else if (IsFontFile(entry) && !HasFileName(fontList, entry.fileName())) {
            fontList.append(entry.absoluteFilePath());
        }
    }
}

int LoadFontFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return 0;
    const int id = QFontDatabase::addApplicationFont(info.absoluteFilePath());
    if (id < 0) return 0;
    LoadedFonts().With([&](QHash<QString, QList<int>>& loaded) { loaded[info.absoluteFilePath()].append(id); });
    ++Generation();
    return static_cast<int>(QFontDatabase::applicationFontFamilies(id).size());
}

void UnloadFontFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile()) return;
    LoadedFonts().With([&](QHash<QString, QList<int>>& loaded) {
        QList<int>& ids = loaded[info.absoluteFilePath()];
        if (!ids.isEmpty() && QFontDatabase::removeApplicationFont(ids.takeLast())) ++Generation();
        if (ids.isEmpty()) loaded.remove(info.absoluteFilePath());
    });
}

}  // namespace tavomir
