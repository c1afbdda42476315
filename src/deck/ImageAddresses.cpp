// Image parameters that name a web address, and the file an HTML image parameter names.
#include "deck/ImageAddresses.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/CurlDownload.h"
#include "platform/FileOperations.h"
#include "platform/FileNameCleaning.h"
#include "platform/ImageTypes.h"
#include "platform/TempFiles.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Tried in this order on a cached name before the address is fetched again.
constexpr QStringView CachedExtensions[] = {u"", u".jpg", u".jpeg", u".png", u".gif", u".bmp", u".tif", u".tiff", u".webp"};
// Hex digits, so 48 of the hash's 256 bits. Another length gives other local names, and images
// downloaded before would not be found again.
constexpr int AddressHashLength = 12;

// The extended names matter for a download whose local name had no extension: ResolveImageUrl has
// one added after the fetch, so the file may lie under a longer name than the one asked for.
QString FindCachedFile(const QString& path) {
    for (const QStringView extension : CachedExtensions)
        if (const QString candidate = path + extension.toString(); QFileInfo(candidate).isFile()) return candidate;
    return {};
}

QString FileNamePart(const QString& name) {
    const qsizetype slash = name.lastIndexOf(u'/');
    return slash < 0 ? name : name.mid(slash + 1);
}

}  // namespace

QString DownloadedImageName(const QString& address) {
    const QByteArray hash = QCryptographicHash::hash(address.toUtf8(), QCryptographicHash::Sha256).toHex();
    // An address ending in "cards/hero.png" gives twelve hex digits, "_" and "hero.png"; the same
    // address gives the same name again, which is what lets a later build find the file.
    return QString::fromLatin1(hash.left(AddressHashLength)) + u'_' +
           SanitizeFileName(address.mid(address.lastIndexOf(u'/') + 1), false);
}

QString ResolveImageUrl(const QString& name, const QString& lineReference, const QString& folder, TLog& log) {
    QString address = name;
    // Done before the test, so that an address written with backslashes is recognised; the name
    // itself stays untouched for the return and the log.
    address.replace(u'\\', u'/');
    if (!IsHttpUrl(address)) return name;
    const QString localName = DownloadedImageName(address);
    const QString target = WithTrailingSlash(folder.isEmpty() ? GetTempFolder() : folder) + localName;
    if (const QString cached = FindCachedFile(target); !cached.isEmpty()) {
        log.AddLineMessage(QStringLiteral("Using downloaded image <%1>").arg(cached), lineReference);
        return cached;
    }
    log.AddLineMessage(QStringLiteral("Downloading image <%1>...").arg(localName), lineReference);
    const TDownloadResult downloaded = DownloadToFile(address, target);
    if (!downloaded.Ok) {
        log.AddLineMessage(QStringLiteral("Image not found <%1>").arg(name), lineReference);
        return {};
    }
    return QFileInfo(localName).suffix().isEmpty() ? AddExtensionBySignature(target) : target;
}

QString ResolveImagePath(const TDeck& deck, TCardState& state, const QString& name, int lineIndex, TLog& log) {
    QString expanded = name;
    if (expanded.contains(u'{')) expanded = ExpandCardBraces(state, expanded);
    const QString cleaned = CleanFilePath(expanded);
    const QString& workFolder = CardWorkFolder(deck, state);
    // For a bare name this return and the two lookups below join folder and name without adding a
    // separator, so both folders must already end in one.
    if (const QFileInfo written(ResolveDeckPath(deck, state, cleaned)); written.isFile())
        return cleaned.contains(u'/') ? written.absoluteFilePath() : workFolder + cleaned;
    const QString bare = FileNamePart(cleaned);
    if (const QString unpacked = deck.Document().ZipFolder + bare; QFileInfo(unpacked).isFile()) return unpacked;
    if (const QString inWorkFolder = workFolder + bare; QFileInfo(inWorkFolder).isFile()) return inWorkFolder;
    // Reached also by a plain name found nowhere, which ResolveImageUrl hands back as it is; a
    // non-empty result therefore does not prove that the file exists.
    return ResolveImageUrl(cleaned, deck.GetLineRef(lineIndex), workFolder, log);
}

}  // namespace tavomir
