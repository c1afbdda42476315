// The placeholder picture written under the name of a missing image file.
#include "deck/OutputImageServices.h"

#include <QBuffer>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QBuffer>

#include "platform/FileOperations.h"

namespace tavomir {

namespace {

// The writer's format for the extension; nothing for a kind we cannot write (GIF among them).
const char* PlaceholderFormat(const QString& extension) {
    if (extension == u".bmp") return "BMP";
    if (extension == u".jpg" || extension == u".jpeg") return "JPEG";
    if (extension == u".png") return "PNG";
    return nullptr;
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
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(QColor(fillColor));
    if (writeName) {
        QPainter painter(&picture);
        painter.setPen(QColor(textColor));
        painter.drawText(picture.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWrapAnywhere,
                         info.fileName());
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, format))
        return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("cannot encode the picture")));
    // Written under a temporary name, so a failed write leaves no half picture under the name.
    return WriteFileReplacing(fileName, bytes);
}

}  // namespace tavomir
