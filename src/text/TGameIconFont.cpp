// TGameIconFont: the icon font and list found, fetched and used.
#include "text/TGameIconFont.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

#include "platform/Downloads.h"
#include "platform/FontFiles.h"
#include "platform/SettingsFile.h"
#include "text/GameIconPackage.h"
#include "text/GameIconPicture.h"

namespace tavomir {

bool TGameIconFont::PrepareIconFont(const QString& text, bool mayAskToDownload) {
    FFamily = text;
    const QString folder = DataFolder();
    const QString listFile = folder + GameIconListFileName;
    if (!folder.isEmpty() && !QFileInfo::exists(listFile) && WantsDownload(mayAskToDownload)) FetchList(folder, listFile);
    if (folder.isEmpty() || !QFileInfo::exists(listFile) || !FList.LoadFile(listFile)) {
        if (FQuestions != nullptr) FQuestions->ShowMessage(GameIconDownloadFailure);
        FReady = false;
        return false;
    }
    if (const QString fontFile = GameIconFontFileIn(folder); !fontFile.isEmpty()) UseFontFile(fontFile);
    FReady = true;
    return true;
}

// Asking is for a user; a run without one fetches nothing.
bool TGameIconFont::WantsDownload(bool mayAskToDownload) const {
    if (FQuestions == nullptr) return false;
    if (mayAskToDownload && !FQuestions->AskYesNo(GameIconDownloadQuestion, false)) return false;
    return HasSslLibraries() || DownloadSslLibraries();
}

// The preview page serves only to make the list and goes in any case.
void TGameIconFont::FetchList(const QString& folder, const QString& listFile) {
    const TResult<TGameIconPackageFiles> files = FetchGameIconPackage(folder);
    if (!files) return;
    if (QFileInfo::exists(files.Value().FontFile)) {
        UseFontFile(files.Value().FontFile);
        (void)WriteGameIconList(files.Value().PreviewFile, listFile);
    }
    QFile::remove(files.Value().PreviewFile);
}

// A font fetched a moment ago is not added a second time when the list is then loaded.
void TGameIconFont::UseFontFile(const QString& fontFile) {
    if (QFileInfo(fontFile).absoluteFilePath() == FFontFile) return;
    FFontFile = QFileInfo(fontFile).absoluteFilePath();
    const QString family = FontFamilyOfFile(fontFile);
    if (FFontLoader) FFontLoader(fontFile);
    else if (!family.isEmpty() && !QFontDatabase::hasFamily(family)) LoadFontFile(fontFile);
    if (!family.isEmpty()) FFamily = family;
}

TFileResult TGameIconFont::SaveIconImage(const QString& fileName, const QString& code, int sizeInPixels,
                                         const QString& colorText) {
    const int index = FList.IconIndexForCode(code);
    if (index < 0) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no icon <%1>").arg(code)));
    return RenderGameIconPng(fileName, FList.Reference(index), FFamily, sizeInPixels, colorText);
}

void TGameIconFont::Forget() {
    FList.Load({});
    FFontFile.clear();
    FReady = false;
}

}  // namespace tavomir
