// TPrivateFonts: loading and unloading the program's own fonts.
#include "ui/TPrivateFonts.h"

#include <QFileInfo>

#include "deck/host/TLog.h"
#include "platform/FontFiles.h"
#include "platform/SettingsFile.h"
#include "text/GameIconPackage.h"

namespace tavomir {

void TPrivateFonts::LoadDataFolderFonts(TLog& log) {
    QStringList files;
    const QString dataFolder = DataFolder();
    if (dataFolder.isEmpty()) return;
    if (QFileInfo(dataFolder + QStringLiteral("fonts")).isDir()) ListFontFiles(dataFolder + QStringLiteral("fonts"), files, false);
    ListFontFiles(dataFolder, files, false);
    for (const QString& file : files) {
        const QString name = QFileInfo(file).fileName();
        if (LoadFontFile(file) > 0) {
            FLoadedFonts.append(file);
            log.AddMessage(QStringLiteral("Font loaded <%1>").arg(name));
        } else {
            log.AddMessage(QStringLiteral("ERROR: font not loaded <%1>").arg(name));
        }
        const QString baseName = QFileInfo(file).completeBaseName();
        if (baseName.left(GameIconPackagePrefix.size()).toLower() == GameIconPackagePrefix) {
            FGameIconFontAlias = baseName;
            FGameIconFontFile = file;
            log.AddMessage(QStringLiteral("Font alias added <%1>").arg(GameIconPackagePrefix));
        }
    }
}

void TPrivateFonts::UnloadAll() {
    for (qsizetype index = FLoadedFonts.size() - 1; index >= 0; --index) UnloadFontFile(FLoadedFonts.at(index));
    FLoadedFonts.clear();
}

QString TPrivateFonts::LoadGameIconFont(const QString& fontFile) {
    const QString path = QFileInfo(fontFile).absoluteFilePath();
    if (FLoadedFonts.contains(path)) return {};
    FLoadedFonts.append(path);
    LoadFontFile(path);
    FGameIconFontAlias = QFileInfo(path).completeBaseName();
    FGameIconFontFile = path;
    return FGameIconFontAlias;
}

void TPrivateFonts::UnloadGameIconFont() {
    if (FGameIconFontFile.isEmpty()) return;
    FLoadedFonts.removeAll(FGameIconFontFile);
    UnloadFontFile(FGameIconFontFile);
    FGameIconFontAlias.clear();
    FGameIconFontFile.clear();
}

}  // namespace tavomir
