// Instance copies of image files in the private temporary folder.
#include "platform/InstanceCopies.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include "platform/PrivateTempFolder.h"

namespace tavomir {

namespace {

// Two files of the same name in different folders, or one file before and after it was written
// again, never share a copy.
QString CopyKey(const QFileInfo& info) {
    const QByteArray identity =
        (info.absoluteFilePath() + u'|' + QString::number(info.lastModified().toMSecsSinceEpoch())).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex().left(16));
}

}  // namespace

QString CopyToInstanceTemp(const QString& fileName, const QString& instanceTag) {
    if (instanceTag.isEmpty()) return fileName;
    const QFileInfo info(fileName);
    if (!info.isFile()) return fileName;
    const QString folder = PrivateTempFolder();
    if (folder.isEmpty()) return fileName;
    const QString copy = folder + instanceTag + u'_' + CopyKey(info) + u'_' + info.fileName();
    if (QFileInfo::exists(copy)) return copy;
    const QString partial = copy + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(fileName, partial) || !QFile::rename(partial, copy)) {
        QFile::remove(partial);
        return fileName;
    }
    return copy;
}

}  // namespace tavomir
