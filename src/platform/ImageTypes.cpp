// The kind of an image file told from its first bytes.
#include "platform/ImageTypes.h"

#include <QFile>

#include "platform/PathEntries.h"

namespace tavomir {

namespace {

// Matches a file's leading bytes against known signatures and answers with an extension. The
// functions that take a file name get those bytes from ReadHead, whose empty result for an
// unreadable file fails each test and so ends as an empty type. Detection and ExtensionBySignature
// keep separate lists of tests, so a new format has to be added to both where both should know it.
constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
// Leaves out the zero that ends the literal, which is no part of the signature.
constexpr qsizetype PngSignatureSize = 8;

bool StartsWith(QByteArrayView head, QByteArrayView prefix) { return head.startsWith(prefix); }

bool IsPng(QByteArrayView head) { return StartsWith(head, QByteArrayView(PngSignature, PngSignatureSize)); }
bool IsJpeg(QByteArrayView head) { return StartsWith(head, QByteArrayView("\xFF\xD8", 2)); }

// "II" with the version 42 little-endian, or "MM" with it big-endian.
bool IsTiffWithVersion(QByteArrayView head) {
    // Guards the indexing below; a shorter head is no TIFF.
    if (head.size() < 4) return false;
    const auto byte = [&](int index) { return static_cast<unsigned char>(head[index]); };
    if (head[0] == 'I' && head[1] == 'I') return byte(2) == 42 && byte(3) == 0;
    if (head[0] == 'M' && head[1] == 'M') return byte(2) == 0 && byte(3) == 42;
    return false;
}

// Only a regular file is opened: opening a FIFO would block the run.
QByteArray ReadHead(const QString& fileName) {
    if (!IsRegularFile(fileName)) return {};
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.read(ImageSignatureBytes);
}

}  // namespace

// No two of these signatures can fit the same bytes, so the order of the tests does not affect the
// result.
QString DetectImageTypeOfBytes(QByteArrayView head) {
    if (IsTiffWithVersion(head)) return QStringLiteral(".tif");
    if (StartsWith(head, "RIFF")) return QStringLiteral(".webp");
    if (StartsWith(head, "BM")) return QStringLiteral(".bmp");
    if (IsPng(head)) return QStringLiteral(".png");
    if (IsJpeg(head)) return QStringLiteral(".jpg");
    if (StartsWith(head, "GIF")) return QStringLiteral(".gif");
    return {};
}

QString DetectImageType(const QString& fileName) { return DetectImageTypeOfBytes(ReadHead(fileName)); }

// Not symmetric and case-sensitive: ".jpeg" fits a detected ".jpg", but ".jpg" does not fit
// ".jpeg", nor ".JPG" a ".jpg".
bool IsSameImageExtension(const QString& extension, const QString& detected) {
    if (extension == detected) return true;
    if (detected == u".jpg") return extension == u".jpeg";
    if (detected == u".tif") return extension == u".tiff";
    return false;
}

QString ExtensionBySignature(QByteArrayView head) {
    if (IsJpeg(head)) return QStringLiteral(".jpg");
    if (IsPng(head)) return QStringLiteral(".png");
    if (StartsWith(head, "GIF")) return QStringLiteral(".gif");
    if (StartsWith(head, "BM")) return QStringLiteral(".bmp");
    // Two letters suffice here, so a BigTIFF, whose version is 43, gets ".tif" although
    // DetectImageTypeOfBytes gives nothing for it.
    if (StartsWith(head, "II") || StartsWith(head, "MM")) return QStringLiteral(".tif");
    return {};
}

QString AddExtensionBySignature(const QString& fileName) {
    const QString extension = ExtensionBySignature(ReadHead(fileName));
    if (extension.isEmpty()) return fileName;
    const QString renamed = fileName + extension;
    // QFile::rename refuses to overwrite, so a file already under the new name has to go first.
    if (QFile::exists(renamed)) QFile::remove(renamed);
    return QFile::rename(fileName, renamed) ? renamed : fileName;
}

}  // namespace tavomir
