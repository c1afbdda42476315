// Time stamps of the clock and of files as texts.
#include "platform/TimeStamps.h"

#include <QFileInfo>

namespace tavomir {

QString TimeStamp() { return DateTimeStamp(QDateTime::currentDateTime()); }

QString DateTimeStamp(const QDateTime& moment) {
    return moment.toString(QStringLiteral("yyyyMMddHHmmss")) +
           QStringLiteral("%1").arg(moment.time().msec(), 4, 10, QChar(u'0'));
}

QString FileDateStamp(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) return {};
    return DateTimeStamp(info.lastModified());
}

}  // namespace tavomir
