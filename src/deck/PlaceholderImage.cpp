// The placeholder picture written under the name of a missing image file.
#include "deck/OutputImageServices.h"

#include <algorithm>

#include <QColor>
#include <QFont>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "platform/FileOperations.h"
#include "platform/GifEncoding.h"
#include "platform/ImageWriters.h"
#include "platform/PngWriter.h"

namespace tavomir {

namespace {

constexpr int PlaceholderSide = 300;
// The name is repeated until the picture is covered with it.
constexpr int PlaceholderTextLength = 500;
constexpr int PlaceholderPointSize = 16;
// The name is painted at 96 DPI, so that the point size gives the size the name has on screen;
// the file itself carries no resolution, so that a physical size reads it at the deck's DPI.
constexpr int ScreenDotsPerMeter = 3780;
constexpr int NoResolution = 0;

// The writer's format for the extension; nothing for a kind we cannot write.
const char* PlaceholderFormat(const QString& extension) {
    if (extension == u".bmp") return "BMP";
    if (extension == u".jpg" || extension == u".jpeg") return "JPEG";
    if (extension == u".png") return "PNG";
    if (extension == u".gif") return "GIF";
    return nullptr;
}

// The name as written without its extension, its folder kept, repeated with blanks between.
QString PlaceholderText(const QString& fileName) {
    const qsizetype folderEnd = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString name = dot > folderEnd ? fileName.left(dot) : fileName;
    if (name.isEmpty()) return QString();
    QString text = name;
    while (text.size() < PlaceholderTextLength) text += u' ' + name;
    return text;
}

void WriteName(QImage& picture, const QString& fileName, const QString& textColor) {
    QPainter painter(&picture);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(PlaceholderPointSize);
    painter.setFont(font);
    painter.setPen(QColor(textColor));
    painter.drawText(picture.rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, PlaceholderText(fileName));
}

QByteArray EncodePicture(const QImage& picture, const char* format) {
    if (qstrcmp(format, "GIF") == 0) return EncodeGif(picture);
    if (qstrcmp(format, "BMP") == 0) return EncodeBmp(picture, NoResolution);
    if (qstrcmp(format, "JPEG") == 0) return EncodeJpeg(picture, {80, TJpegColorSpace::Auto, {}, NoResolution});
    return EncodePng(picture, {9, TPngFilter::Sub, false, NoResolution}).File;
}

}  // namespace

TFileResult CreatePlaceholderImage(const QString& fileName, bool writeName, const QString& textColor,
                                   const QString& fillColor) {
    const char* format = PlaceholderFormat(LowerFileExt(fileName));
    if (format == nullptr)
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no writer for this kind of picture")));
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("cannot create its folder")));
    QImage picture(PlaceholderSide, PlaceholderSide, QImage::Format_RGB32);
    picture.setDotsPerMeterX(ScreenDotsPerMeter);
    picture.setDotsPerMeterY(ScreenDotsPerMeter);
    picture.fill(QColor(fillColor));
    if (writeName) WriteName(picture, fileName, textColor);
    const QByteArray bytes = EncodePicture(picture, format);
    if (bytes.isEmpty())
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("cannot encode the picture")));
    // Written under a temporary name, so a failed write leaves no half picture under the name.
    return WriteFileReplacing(fileName, bytes);
}

}  // namespace tavomir
