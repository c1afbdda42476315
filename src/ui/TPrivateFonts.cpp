// TPrivateFonts: loading and unloading the program's own fonts.
#include "ui/TPrivateFonts.h"

#include <QFileInfo>

#include "deck/host/TLog.h"
#include "platform/FontFiles.h"
#include "platform/SettingsFile.h"
#include "text/GameIconPackage.h"
#include "ui/TfrmMessage.h"

namespace tavomir {

namespace {

// "i/n name": the file the window is at, of how many.
QString FontCountText(qsizetype number, qsizetype count, const QString& fileName) {
    // The name is filled in last, so a "%1" inside a file name is not taken for a placeholder. The
    // first of 12 files reads "1/12 name".
    return QStringLiteral("%1/%2 %3").arg(number).arg(count).arg(fileName);
}

// Loading many fonts takes a while before the main window shows: the window says what is going on.
void ShowMessageWindow(TfrmMessage& message, const QString& title) {
    message.show();
    message.SetTitle(title);
}

}  // namespace

void TPrivateFonts::LoadDataFolderFonts(TLog& log) {
    QStringList files;
    const QString dataFolder = DataFolder();
    if (dataFolder.isEmpty()) return;
    // The folder name is appended without a separator, so the data folder's path has to end with
    // one. Files in "fonts" are listed, and so loaded, before those in the data folder itself.
    if (QFileInfo(dataFolder + QStringLiteral("fonts")).isDir()) ListFontFiles(dataFolder + QStringLiteral("fonts"), files, false);
    ListFontFiles(dataFolder, files, false);
    if (files.isEmpty()) return;
    TfrmMessage message;
    ShowMessageWindow(message, QStringLiteral("Loading fonts..."));
    for (qsizetype index = 0; index < files.size(); ++index) {
        const QString& file = files.at(index);
        const QString name = QFileInfo(file).fileName();
        message.ShowMessageText(FontCountText(index + 1, files.size(), name), false);
        // Only files that loaded enter the list, so UnloadAll does not try to unload one that
        // failed.
        if (LoadFontFile(file) > 0) {
            FLoadedFonts.append(file);
            log.AddMessage(QStringLiteral("Font loaded <%1>").arg(name));
        } else {
            log.AddMessage(QStringLiteral("ERROR: font not loaded <%1>").arg(name));
        }
        const QString baseName = QFileInfo(file).completeBaseName();
        // Only the file name is lowered here, so the prefix itself has to be lower case to match.
        // When several files match, the last one sets the alias and file.
        if (baseName.left(GameIconPackagePrefix.size()).toLower() == GameIconPackagePrefix) {
            FGameIconFontAlias = baseName;
            FGameIconFontFile = file;
            log.AddMessage(QStringLiteral("Font alias added <%1>").arg(GameIconPackagePrefix));
        }
    }
}

void TPrivateFonts::UnloadAll() {
    if (FLoadedFonts.isEmpty()) return;
    TfrmMessage message;
    ShowMessageWindow(message, QStringLiteral("Unloading fonts..."));
    // Runs from the last loaded font to the first, so the shown number counts down, 3/3 to 1/3.
    // The list is cleared only after the loop because its size is the total shown.
    for (qsizetype index = FLoadedFonts.size() - 1; index >= 0; --index) {
        const QString& file = FLoadedFonts.at(index);
        message.ShowMessageText(FontCountText(index + 1, FLoadedFonts.size(), QFileInfo(file).fileName()), false);
        UnloadFontFile(file);
    }
    FLoadedFonts.clear();
}

QString TPrivateFonts::LoadGameIconFont(const QString& fontFile) {
    const QString path = QFileInfo(fontFile).absoluteFilePath();
    // The absolute path is what is compared and stored, so a relative name for a listed file is
    // recognised. An empty result means the font was already listed, and the alias and file stay
    // as they were.
    if (FLoadedFonts.contains(path)) return {};
    FLoadedFonts.append(path);
    LoadFontFile(path);
    FGameIconFontAlias = QFileInfo(path).completeBaseName();
    FGameIconFontFile = path;
    return FGameIconFontAlias;
}

void TPrivateFonts::UnloadGameIconFont() {
    if (FGameIconFontFile.isEmpty()) return;
    // Taken off the list so that UnloadAll does not unload the same file again. Clearing the file
    // name below makes a second call do nothing.
    FLoadedFonts.removeAll(FGameIconFontFile);
    UnloadFontFile(FGameIconFontFile);
    FGameIconFontAlias.clear();
    FGameIconFontFile.clear();
}

}  // namespace tavomir
