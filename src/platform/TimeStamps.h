// Time stamps of the clock and of files as texts that sort in time order, used in the names of
// files that must not collide.
#pragma once

#include <QDateTime>
#include <QString>

namespace tavomir {

// yyyyMMddhhmmss and the milliseconds as four digits: 18 characters.
QString TimeStamp();
QString DateTimeStamp(const QDateTime& moment);
// DateTimeStamp of the file's modification time; empty when the file does not exist.
QString FileDateStamp(const QString& fileName);

}  // namespace tavomir
