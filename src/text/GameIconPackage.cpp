// Fetching and unpacking the game-icon font package.
#include "text/GameIconPackage.h"

#include <QDir>
#include <QFile>
#include <QRawFont>

#include "platform/Downloads.h"
#include "platform/FileReads.h"
#include "platform/MakerSite.h"
#include "platform/ScriptFileLines.h"
#include "platform/ZipArchive.h"
#include "text/TGameIconList.h"

namespace tavomir {

namespace {

// The name is lower-cased before the comparison, so the prefix constant must itself stay lower
// case. A name shorter than the prefix does not match.
bool HasPrefix(const QString& fileName) { return fileName.left(GameIconPackagePrefix.size()).toLower() == GameIconPackagePrefix; }

// The prefix alone is not enough, since the downloaded archive and the preview page carry it too;
// the ending tells the three apart.
bool IsPackageFont(const QString& fileName) { return HasPrefix(fileName) && fileName.toLower().endsWith(u".ttf"); }

bool IsPackagePreview(const QString& fileName) {
    return HasPrefix(fileName) && fileName.toLower().endsWith(QStringLiteral("-preview.html"));
}

// The order of the list decides when several names match. An empty result means that none did.
QString FirstMatching(const QStringList& names, bool (*matches)(const QString&)) {
    for (const QString& name : names)
        if (matches(name)) return name;
    return {};
}

// The two files out of the downloaded archive.
TResult<TGameIconPackageFiles> UnpackGameIconPackage(const QString& zipFile, const QString& folder) {
    using TPackageResult = TResult<TGameIconPackageFiles>;
    const TResult<QStringList> names = ZipEntryFileNames(zipFile);
    if (!names) return TPackageResult::Failed(names.Reason());
    const QString fontName = FirstMatching(names.Value(), &IsPackageFont);
    const QString previewName = FirstMatching(names.Value(), &IsPackagePreview);
    // Both names are required before anything is extracted, so an archive that lacks one of them
    // puts no file into the folder.
    if (fontName.isEmpty() || previewName.isEmpty())
        return TPackageResult::Failed(QStringLiteral("No icon font in archive <%1>").arg(zipFile));
    for (const QString& name : {fontName, previewName})
        if (const TFileResult extracted = ExtractZipEntries(zipFile, folder, name); !extracted)
            return TPackageResult::Failed(extracted.Reason());
    return TGameIconPackageFiles{folder + u'/' + fontName, folder + u'/' + previewName};
}

}  // namespace

TResult<TGameIconPackageFiles> FetchGameIconPackage(const QString& folder) {
    const QString zipFile = QDir(folder).filePath(GameIconPackageName);
    if (const TFileResult downloaded = DownloadFile(MakerSiteFile(GameIconPackagePath), zipFile); !downloaded)
        return TResult<TGameIconPackageFiles>::Failed(downloaded.Reason());
    // The absolute folder makes the returned paths independent of the working directory.
    TResult<TGameIconPackageFiles> files = UnpackGameIconPackage(zipFile, QDir(folder).absolutePath());
    // The archive goes whether or not unpacking succeeded; the outcome is already held in files,
    // and a failed removal does not change it.
    QFile::remove(zipFile);
    return files;
}

TFileResult WriteGameIconList(const QString& previewFile, const QString& listFile) {
    const TFileBytes page = ReadFileBounded(previewFile);
    if (page.Check != TFileCheck::Readable) return TFileResult::Failed(UnableToRead(previewFile, RefusedFileReason(page.Check)));
    const QStringList lines = TGameIconList::LinesFromPreviewPage(ScriptTextLines(page.Bytes));
    QString text;
    // Each line ends in CR LF, the last one included; without any lines the list file is written
    // empty.
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    return WriteFileReplacing(listFile, text.toUtf8());
}

QString GameIconFontFileIn(const QString& folder) {
    const QDir directory(folder);
    // The entries are sorted by name, so when the folder holds several matching fonts the same one
    // is chosen each time. IsPackageFont does the real selection, ignoring case.
    for (const QString& name : directory.entryList({QStringLiteral("*")}, QDir::Files, QDir::Name))
        if (IsPackageFont(name)) return directory.filePath(name);
    return {};
}

QString FontFamilyOfFile(const QString& fontFile) {
    // QRawFont reads the file directly, without adding it to the application's fonts. The size of
    // 12 is only there because the constructor wants one; the family name does not depend on it.
    const QRawFont font(fontFile, 12);
    return font.isValid() ? font.familyName() : QString();
}

}  // namespace tavomir
