// File modification times as the deck's tables keep them: local date and time in days since
// 30 December 1899, the time of day as the fraction.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tavomir {

double DateTimeToDays(const QDateTime& moment);
// Nothing when the file does not exist.
std::optional<double> FileModifiedDays(const QString& fileName);

}  // namespace tavomir
