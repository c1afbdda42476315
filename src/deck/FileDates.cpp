// File modification times in days, to the millisecond.
#include "deck/FileDates.h"

#include <QFileInfo>

namespace tavomir {

namespace {

constexpr double DaysFrom1899To1970 = 25569.0;
constexpr double MillisecondsPerDay = 86400000.0;

}  // namespace

double DateTimeToDays(const QDateTime& moment) {
    // offsetFromUtc is in seconds, hence the factor. Four hours after the epoch at an offset of
    // two hours is 14400000 + 7200000 = 21600000 ms, a quarter of a day, so the result is
    // 25569.25.
    const qint64 localMilliseconds = moment.toMSecsSinceEpoch() + qint64(moment.offsetFromUtc()) * 1000;
    return DaysFrom1899To1970 + double(localMilliseconds) / MillisecondsPerDay;
}

std::optional<double> FileModifiedDays(const QString& fileName) {
    const QFileInfo info(fileName);
    if (!info.exists()) return std::nullopt;
    return DateTimeToDays(info.lastModified());
}

}  // namespace tavomir
