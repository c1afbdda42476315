// The step of a number in an edit that Ctrl and the mouse wheel make.
#include "ui/WheelNumberStep.h"

#include <limits>

#include "vocabulary/IntegerText.h"

namespace tavomir {

std::optional<QString> StepWheelNumber(const QString& text, int step) {
    const bool isPercent = text.endsWith(u'%');
    const std::optional<int> number = ParseInteger(isPercent ? QStringView(text).chopped(1) : QStringView(text));
    if (!number) return std::nullopt;
    const qint64 stepped = qint64(*number) + step;
    if (stepped > std::numeric_limits<int>::max() || stepped < std::numeric_limits<int>::min()) return std::nullopt;
    return QString::number(stepped) + (isPercent ? QStringLiteral("%") : QString());
}

}  // namespace tavomir
