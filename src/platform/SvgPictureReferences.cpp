// The pictures an SVG document names, read before the SVG library sees them.
#include "platform/SvgPictureReferences.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>

#include "platform/FileReads.h"
#include "platform/ImageReaders.h"
#include "platform/ImageTypes.h"
#include "platform/PixelBudget.h"

namespace tavomir {

namespace {

bool IsNameStart(char character) { return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z'); }

qsizetype CountElements(const QByteArray& svgText) {
    qsizetype elements = 0;
    for (qsizetype at = svgText.indexOf('<'); at >= 0 && at + 1 < svgText.size(); at = svgText.indexOf('<', at + 1))
        if (IsNameStart(svgText.at(at + 1))) ++elements;
    return elements;
}

// The element name at the position after "<", with any namespace prefix dropped.
QByteArray LocalName(const QByteArray& svgText, qsizetype start) {
    qsizetype end = start;
    while (end < svgText.size() && (IsNameStart(svgText.at(end)) || svgText.at(end) == ':' || svgText.at(end) == '-' ||
                                    (svgText.at(end) >= '0' && svgText.at(end) <= '9')))
        ++end;
    const QByteArray name = svgText.mid(start, end - start);
    return name.mid(name.lastIndexOf(':') + 1);
}

// Where an attribute's value lies inside a tag: the first character after the quote, and its length.
struct TValueSpan {
    qsizetype Start = -1;
    qsizetype Length = 0;
};

// The value of "href" or "prefix:href" between from and to; none when the tag has no such attribute.
TValueSpan FindHref(const QByteArray& svgText, qsizetype from, qsizetype to) {
    for (qsizetype at = svgText.indexOf("href", from); at >= 0 && at < to; at = svgText.indexOf("href", at + 4)) {
        const char before = svgText.at(at - 1);
        if (before != ' ' && before != ':' && before != '\t' && before != '\n' && before != '\r') continue;
        qsizetype next = at + 4;
        while (next < to && (svgText.at(next) == ' ' || svgText.at(next) == '\t' || svgText.at(next) == '\n')) ++next;
        if (next >= to || svgText.at(next) != '=') continue;
        ++next;
        while (next < to && (svgText.at(next) == ' ' || svgText.at(next) == '\t' || svgText.at(next) == '\n')) ++next;
        if (next >= to || (svgText.at(next) != '"' && svgText.at(next) != '\'')) continue;
        const qsizetype close = svgText.indexOf(svgText.at(next), next + 1);
        if (close < 0 || close > to) return {};
        return {next + 1, close - next - 1};
    }
    return {};
}

// A picture's bytes are taken when they are an SVG, or a picture of a kind the readers know
// whose header claims no more than the pixel budget.
QString RefusedPicture(const QByteArray& bytes) {
    if (bytes.trimmed().startsWith('<')) return {};
    const QSize claimed = ClaimedImageSize(bytes);
    if (claimed.isEmpty()) return QStringLiteral("not a picture the readers know");
    if (!FitsPixelBudget(claimed.width(), claimed.height(), MaxBitmapPixels))
        return QStringLiteral("%1 x %2 pixels, more than the budget of %3").arg(claimed.width()).arg(claimed.height()).arg(MaxBitmapPixels);
    return {};
}

// The media type of a picture RefusedPicture took, told from its content.
QByteArray MimeType(const QByteArray& bytes) {
    if (bytes.trimmed().startsWith('<')) return "image/svg+xml";
    const QString type = DetectImageTypeOfBytes(QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), ImageSignatureBytes)));
    if (type == u".jpg") return "image/jpeg";
    if (type == u".tif") return "image/tiff";
    return "image/" + type.mid(1).toLatin1();
}

// The bytes of the picture the address names: a data address decoded, a file name or file
// address read from the folder; else why not, naming the picture.
TResult<QByteArray> PictureBytes(const QByteArray& address, const QDir& folder) {
    const QString name = QString::fromUtf8(address).trimmed();
    const auto refused = [&name](const QString& reason) {
        return TResult<QByteArray>::Failed(QStringLiteral("picture <%1> refused: %2").arg(name.left(200), reason));
    };
    if (name.startsWith(u"data:", Qt::CaseInsensitive)) {
        const qsizetype comma = address.indexOf(',');
        if (comma < 0) return refused(QStringLiteral("not a data address"));
        const QByteArray head = address.left(comma);
        const QByteArray data = address.mid(comma + 1);
        return head.endsWith(";base64") ? QByteArray::fromBase64(data) : QByteArray::fromPercentEncoding(data);
    }
    const QUrl url(name);
    if (url.scheme().size() > 1 && !url.isLocalFile()) return refused(QStringLiteral("only files are read"));
    const QString path = folder.absoluteFilePath(url.isLocalFile() ? url.toLocalFile() : QUrl::fromPercentEncoding(name.toUtf8()));
    TFileBytes read = ReadFileBounded(path, MaxSvgPictureFileSize);
    if (read.Check == TFileCheck::Missing) return refused(QStringLiteral("not found"));
    if (read.Check != TFileCheck::Readable) return refused(RefusedFileReason(read.Check, MaxSvgPictureFileSize));
    return std::move(read.Bytes);
}

}  // namespace

TResult<QByteArray> InlineSvgPictures(const QByteArray& svgText, const QString& baseFile) {
    if (const qsizetype elements = CountElements(svgText); elements > MaxSvgElements)
        return TResult<QByteArray>::Refused(QStringLiteral("%1 elements, more than the %2 allowed").arg(elements).arg(MaxSvgElements));
    const QDir folder = QFileInfo(baseFile).absoluteDir();
    QByteArray result;
    qsizetype copied = 0;
    for (qsizetype at = svgText.indexOf('<'); at >= 0; at = svgText.indexOf('<', at + 1)) {
        const QByteArray name = LocalName(svgText, at + 1);
        if (name != "image" && name != "feImage") continue;
        const qsizetype tagEnd = svgText.indexOf('>', at);
        const TValueSpan href = FindHref(svgText, at, tagEnd < 0 ? svgText.size() : tagEnd);
        if (href.Start < 0) continue;
        const QByteArray address = svgText.mid(href.Start, href.Length);
        if (address.trimmed().startsWith('#')) continue;  // an element of the document itself
        const TResult<QByteArray> bytes = PictureBytes(address, folder);
        if (!bytes) return bytes;
        if (const QString refused = RefusedPicture(bytes.Value()); !refused.isEmpty()) {
            const QString message = QStringLiteral("picture <%1> refused: %2").arg(QString::fromUtf8(address.left(200)), refused);
            // A picture of a kind the readers know was refused by the pixel budget.
            const bool overBudget = !ClaimedImageSize(bytes.Value()).isEmpty();
            return overBudget ? TResult<QByteArray>::Refused(message) : TResult<QByteArray>::Failed(message);
        }
        const QByteArray kind = MimeType(bytes.Value());
        result += svgText.mid(copied, href.Start - copied);
        result += "data:" + kind + ";base64," + bytes.Value().toBase64();
        copied = href.Start + href.Length;
    }
    if (copied == 0) return svgText;
    result += svgText.mid(copied);
    return result;
}

}  // namespace tavomir
