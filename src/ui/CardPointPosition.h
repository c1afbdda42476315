// Where the mouse is on the card image, in the card's pixels, in percent of the card and in the
// deck's unit, and the texts Alt+click writes into the script and the pointer hint starts with.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

namespace tavomir {

// A position on the card image: the mouse point on the control and the control's size.
struct TImagePoint {
    QPoint Mouse;
    QSize Control;
};

// The position as the user reads it: two numbers, each with the text after it ("%" or empty).
struct TCardPointValue {
    double X = 0;
    double Y = 0;
    QString UnitX;
    QString UnitY;
};

// The card pixel under the mouse: the mouse position scaled by card pixels over control size,
// halves rounded to the even neighbour.
QPoint CardPixelAt(const TImagePoint& point, QSize cardPixels);

// With percent, the position in percent of the control ("%" after each number); otherwise the
// card's size in cm scaled by the position and turned into the deck's unit (0 cm, 1 mm, 2 inch).
TCardPointValue CardPointValue(const TImagePoint& point, double cardWidthCm, double cardHeightCm, int unit,
                               bool percent);

// What Alt+click inserts: "x,y" with two decimals and a decimal point whatever the locale,
// each number followed by its unit text.
QString CardPointScriptText(const TCardPointValue& value);

}  // namespace tavomir
