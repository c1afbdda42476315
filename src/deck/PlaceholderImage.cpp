// The placeholder picture written under the name of a missing image file.
#include "deck/OutputImageServices.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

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

bool CreatePlaceholderImage(const QString& fileName, bool writeName, const QString& textColor,
                            const QString& fillColor) {
    const char* format = PlaceholderFormat(LowerFileExt(fileName));
    if (format == nullptr) return false;
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath())) return false;
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(QColor(fillColor));
    if (writeName) {
        QPainter painter(&picture);
        painter.setPen(QColor(textColor));
        painter.drawText(picture.rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWrapAnywhere,
                         info.fileName());
    }
    // Written under a temporary name, so a failed write leaves no half picture under the name.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (!picture.save(&file, format)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

}  // namespace tavomir
