// The texts that name a bitmap or a picture over its pixel budget.
#include "platform/PixelBudget.h"

namespace tavomir {

QString OverPixelBudgetText(double width, double height, qint64 budget) {
    constexpr qint64 PixelsPerMegapixel = 1'000'000;
    return QStringLiteral("%1 x %2 pixels is over the limit of %3 megapixels")
        .arg(QString::number(width, 'f', 0), QString::number(height, 'f', 0))
        .arg(budget / PixelsPerMegapixel);
}

QString PictureTooLargeText(const QString& fileName, double width, double height, qint64 budget) {
    return QStringLiteral("Image too large <") + fileName + QStringLiteral(">: ") +
           OverPixelBudgetText(width, height, budget);
}

}  // namespace tavomir
