// The card image's mouse position in card pixels, percent and the deck's unit.
#include "ui/CardPointPosition.h"

#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

// Scales a mouse point on the image control to card pixels, percent or the deck's unit, and
// formats such a position as script text. Both conversions rest on the ratio of mouse position to
// control size, so a control without area gets a default result before the division.
QPoint CardPixelAt(const TImagePoint& point, QSize cardPixels) {
    if (point.Control.isEmpty()) return {};
    return {RoundHalfEvenInt(double(point.Mouse.x()) * cardPixels.width() / point.Control.width()),
            RoundHalfEvenInt(double(point.Mouse.y()) * cardPixels.height() / point.Control.height())};
}

TCardPointValue CardPointValue(const TImagePoint& point, double cardWidthCm, double cardHeightCm, int unit,
                               bool percent) {
    // The default result has empty unit texts, even when percent was asked for.
    if (point.Control.isEmpty()) return {};
    // Mouse 50 on a control 200 wide is 0.25: 25 percent, or 2.5 cm of a 10 cm card.
    const double partX = double(point.Mouse.x()) / point.Control.width();
    const double partY = double(point.Mouse.y()) / point.Control.height();
    if (percent) return {partX * 100, partY * 100, QStringLiteral("%"), QStringLiteral("%")};
    return {CmToUnit(unit, cardWidthCm * partX), CmToUnit(unit, cardHeightCm * partY), QString(), QString()};
}

QString CardPointScriptText(const TCardPointValue& value) {
    return QString::number(value.X, 'f', 2) + value.UnitX + u',' + QString::number(value.Y, 'f', 2) + value.UnitY;
}

}  // namespace tavomir
