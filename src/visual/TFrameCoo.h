// TFrameCoo: one named frame of a VISUAL block as the visual editor keeps it, its place and size
// in percent of the card.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TDeck;

class TFrameCoo {
public:
    // items -> x, y, width, height
    // item  -> number "%" | "{" expression "}" "%" | number   (a bare number is in cm)
    // A percentage is taken as it is; cm become percent of the card's width (x, width) or height
    // (y, height). An item that is no number, or is missing, gives 0. Expressions are worked out
    // with the deck's counters and labels.
    void LoadFromList(const QStringList& items, TDeck& deck, double cardHeightCm, double cardWidthCm);
    // "x%,y%,width%,height%" with "." as decimal point whatever the locale.
    QString ToText() const;

    double X() const { return FX; }
    double Y() const { return FY; }
    double W() const { return FWidth; }
    double H() const { return FHeight; }
    void SetX(double x) { FX = x; }
    void SetY(double y) { FY = y; }
    void SetW(double width) { FWidth = width; }
    void SetH(double height) { FHeight = height; }

private:
    double FHeight = 0;
    double FX = 0;
    double FY = 0;
    double FWidth = 0;
};

}  // namespace tavomir
