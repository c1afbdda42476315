// Tick marks and pictures of the visual editor's rulers.
#include "visual/VisualRuler.h"

#include <QFont>
#include <QPainter>

#include <cmath>

#include "platform/PixelBudget.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// A ruler longer than this many units is a board far beyond any card: its tenths would merge.
constexpr double MaxRulerUnits = 100000;

void AddTicks(std::vector<TRulerTick>& ticks, int extent, double count, int length, bool numbered) {
    const auto last = static_cast<int>(std::trunc(count));
    for (int index = 1; index <= last; ++index)
        ticks.push_back({RoundHalfEvenInt(extent * index / count) - 1, length, numbered ? index : 0});
}

}  // namespace

std::vector<TRulerTick> RulerTicks(int thickness, int extent, double length) {
    std::vector<TRulerTick> ticks;
    if (!(length > 0) || length > MaxRulerUnits || extent <= 0) return ticks;
    AddTicks(ticks, extent, length * 10, thickness / 4, false);
    AddTicks(ticks, extent, length * 2, thickness / 3, false);
    AddTicks(ticks, extent, length, thickness / 2, true);
    return ticks;
}

QImage RulerPicture(int thickness, bool horizontal, int extent, double length) {
    if (thickness <= 0 || extent <= 0) return {};
    const QSize size = horizontal ? QSize(extent, thickness) : QSize(thickness, extent);
    if (!FitsPixelBudget(size.width(), size.height(), MaxWorkBitmapPixels)) return {};
    QImage picture(size, QImage::Format_ARGB32);
    if (picture.isNull()) return picture;
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    QFont font(RulerFontFamily);
    font.setPointSize(RulerFontPointSize);
    painter.setFont(font);
    const int ascent = painter.fontMetrics().ascent();
    for (const TRulerTick& tick : RulerTicks(thickness, extent, length)) {
        if (horizontal) painter.drawLine(tick.Position, 0, tick.Position, tick.Length);
        else painter.drawLine(0, tick.Position, tick.Length, tick.Position);
        if (tick.Number == 0) continue;
        // The numbers' places are their top-left corners; the painter writes from the base line.
        const QPoint corner = horizontal ? QPoint(tick.Position - thickness / 20, thickness / 2)
                                         : QPoint(thickness / 2, tick.Position - thickness / 10);
        painter.drawText(corner + QPoint(0, ascent), QString::number(tick.Number));
    }
    return picture;
}

}  // namespace tavomir
