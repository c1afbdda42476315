// TDeck's coordinates and measures: script lengths in the deck's unit, percentages and
// expressions turned into pixels of the card or the canvas, and the cards that fit on a page.
#include "deck/TDeck.h"

#include <algorithm>

#include "deck/CountFitting.h"
#include "deck/ResolvePercentExpr.h"
#include "platform/ScreenResolution.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Pixel positions and sizes: the nearest integer, halves to the even neighbour.
int RoundPixel(double pixels) { return RoundHalfEvenInt(pixels); }

}  // namespace

void TDeck::UpdatePixelSizes() {
    TDeckGeometry& g = FGeometry;
    g.CardPixelWidth = RoundPixel(CmToPixels(g.CardWidth));
    g.CardPixelHeight = RoundPixel(CmToPixels(g.CardHeight));
    g.CanvasPixelWidth = RoundPixel(CmToPixels(g.CanvasWidth));
    g.CanvasPixelHeight = RoundPixel(CmToPixels(g.CanvasHeight));
}

// A length already zoomed, in pixels before rounding: scaled by the pixels per centimetre of the
// card or the canvas, then from the deck's unit to cm, then by OVERSAMPLE.
double TDeck::ZoomedToPixelsX(bool canvas, double zoomed) const {
    const TDeckGeometry& g = FGeometry;
    const double scaled = canvas ? zoomed * g.CanvasPixelWidth / g.CanvasWidth
                                 : zoomed * g.CardPixelWidth / g.CardWidth;
    return UnitToCm(g.Unit, scaled) * g.Oversample;
}

double TDeck::ZoomedToPixelsY(bool canvas, double zoomed) const {
    const TDeckGeometry& g = FGeometry;
    const double scaled = canvas ? zoomed * g.CanvasPixelHeight / g.CanvasHeight
                                 : zoomed * g.CardPixelHeight / g.CardHeight;
    return UnitToCm(g.Unit, scaled) * g.Oversample;
}

double TDeck::UnitToPixelXF(bool canvas, double position) const {
    return ZoomedToPixelsX(canvas, (position + CardState().Origin.OriginX) * FGeometry.ZoomX / 100);
}

double TDeck::UnitToPixelYF(bool canvas, double position) const {
    return ZoomedToPixelsY(canvas, (position + CardState().Origin.OriginY) * FGeometry.ZoomY / 100);
}

double TDeck::SizeToPixelXF(bool canvas, double length) const {
    return ZoomedToPixelsX(canvas, length * FGeometry.ZoomX / 100);
}

double TDeck::SizeToPixelYF(bool canvas, double length) const {
    return ZoomedToPixelsY(canvas, length * FGeometry.ZoomY / 100);
}

int TDeck::UnitToPixelX(bool canvas, double position) const { return RoundPixel(UnitToPixelXF(canvas, position)); }
int TDeck::UnitToPixelY(bool canvas, double position) const { return RoundPixel(UnitToPixelYF(canvas, position)); }
int TDeck::SizeToPixelX(bool canvas, double length) const { return RoundPixel(SizeToPixelXF(canvas, length)); }
int TDeck::SizeToPixelY(bool canvas, double length) const { return RoundPixel(SizeToPixelYF(canvas, length)); }

// Always against the card: the canvas has no inverse conversion.
double TDeck::PixelToUnitX(int pixels) const {
    const TDeckGeometry& g = FGeometry;
    const double cm = pixels / g.Oversample * g.CardWidth / g.CardPixelWidth;
    return CmToUnit(g.Unit, cm) * 100 / g.ZoomX;
}

double TDeck::PixelToUnitY(int pixels) const {
    const TDeckGeometry& g = FGeometry;
    const double cm = pixels / g.Oversample * g.CardHeight / g.CardPixelHeight;
    return CmToUnit(g.Unit, cm) * 100 / g.ZoomY;
}

// On the canvas percentages refer to the canvas and are not zoomed; on a card they refer to the
// ORIGIN length when one is given, else to the card.
double TDeck::ParseCoordX(const QString& text) {
    const TDeckGeometry& g = FGeometry;
    const TCardOrigin& origin = CardState().Origin;
    if (CardState().TargetBitmap == TARGET_CANVAS)
        return ResolvePercentExpr(*this, text, g.CanvasWidth, 100, origin.OriginPercentX);
    const double reference = origin.OriginWidth != 0 ? origin.OriginWidth : g.CardWidth;
    return ResolvePercentExpr(*this, text, reference, g.ZoomX, origin.OriginPercentX);
}

double TDeck::ParseCoordY(const QString& text) {
    const TDeckGeometry& g = FGeometry;
    const TCardOrigin& origin = CardState().Origin;
    if (CardState().TargetBitmap == TARGET_CANVAS)
        return ResolvePercentExpr(*this, text, g.CanvasHeight, 100, origin.OriginPercentY);
    const double reference = origin.OriginHeight != 0 ? origin.OriginHeight : g.CardHeight;
    return ResolvePercentExpr(*this, text, reference, g.ZoomY, origin.OriginPercentY);
}

// An empty parameter repeats the last position or size, also across directives.
int TDeck::ParsePosX(const QString& text, bool canvas) {
    if (text.isEmpty()) return FGeometry.LastX;
    FGeometry.LastX = UnitToPixelX(canvas, ParseCoordX(text));
    return FGeometry.LastX;
}

int TDeck::ParsePosY(const QString& text, bool canvas) {
    if (text.isEmpty()) return FGeometry.LastY;
    FGeometry.LastY = UnitToPixelY(canvas, ParseCoordY(text));
    return FGeometry.LastY;
}

int TDeck::ParseWidth(const QString& text, bool canvas, bool doNotRemember) {
    if (text.isEmpty()) return doNotRemember ? 0 : FGeometry.LastWidth;
    const int width = SizeToPixelX(canvas, ParseCoordX(text));
    if (!doNotRemember) FGeometry.LastWidth = width;
    return width;
}

int TDeck::ParseHeight(const QString& text, bool canvas) {
    if (text.isEmpty()) return FGeometry.LastHeight;
    FGeometry.LastHeight = SizeToPixelY(canvas, ParseCoordY(text));
    return FGeometry.LastHeight;
}

double TDeck::ParseWidthF(const QString& text, bool canvas) { return SizeToPixelXF(canvas, ParseCoordX(text)); }
double TDeck::ParseHeightF(const QString& text, bool canvas) { return SizeToPixelYF(canvas, ParseCoordY(text)); }

// fontSize -> expression | expression "%"
// A plain size is in points and renders at its physical size on the bitmap; a percentage is a
// share of the card's (or the canvas's) pixel height.
double TDeck::ParseFontSize(const QString& text) {
    const TDeckGeometry& g = FGeometry;
    QString expression = text.trimmed();
    const bool percentage = expression.endsWith(QLatin1Char('%'));
    if (percentage) expression.chop(1);
    const double value = EvaluateWithCounters(expression);
    const double percent = CardState().Origin.OriginPercentX;
    double size = 0;
    if (!percentage) size = value * g.Dpi / ScreenPixelsPerInch;
    else if (CardState().TargetBitmap == TARGET_CANVAS) size = value * g.CanvasPixelHeight / percent;
    else size = value * g.CardPixelHeight / percent;
    return size * g.ZoomX * g.Oversample / 100;
}

double TDeck::FontSizeToPoints(int size) const { return size * ScreenPixelsPerInch / FGeometry.Dpi; }

double TDeck::EvaluateWithCounters(const QString& text) {
    return EvaluateExpression(text, FRun.Counters, FRun);
}

int TDeck::CardsAcross() const {
    const TDeckMargins& m = FMargins;
    return CardsOnPage({m.MarginLeft, m.MarginRight, FPage.PageCenterH, FGaps.GapX, FPage.PageWidth,
                        FPage.PageHeight, FGeometry.CardWidth});
}

int TDeck::CardsDown() const {
    const TDeckMargins& m = FMargins;
    return CardsOnPage({m.MarginTop, m.MarginBottom, FPage.PageCenterV, FGaps.GapY, FPage.PageHeight,
                        FPage.PageWidth, FGeometry.CardHeight});
}

// The count of cards along one direction of the page, at least 1. The margins as given decide
// whether the fitted cards leave room for them; when not, both margins take the larger one and
// the count is made again, once.
int TDeck::CardsOnPage(const TPageLine& line) const {
    double before = line.Centred ? 0 : (line.MarginBefore == -1 ? 1 : line.MarginBefore);
    double after = line.Centred ? 0 : (line.MarginAfter == -1 ? 1 : line.MarginAfter);
    const double gap = line.Gap;
    if (gap > 0) after = gap > after ? 0 : after - gap;
    double extent = 0;
    if (FPage.PageOrientation == 1) extent = line.PortraitExtent;
    else if (FPage.PageOrientation == 0) extent = line.LandscapeExtent;
    else return 1;
    const double largerMargin = std::max(line.MarginBefore, line.MarginAfter);
    for (;;) {
        const double available = extent - (before + after);
        if (!(available > 0)) return 1;
        const int count = CountFitting(before != 0, after == 0, line.CardSize, gap, available);
        const bool marginsFit = !(line.MarginBefore + line.MarginAfter >
                                  extent - (line.CardSize + gap) * count + gap + 0.000000001);
        if (marginsFit || (before == largerMargin && after == largerMargin)) return std::max(count, 1);
        before = largerMargin;
        after = largerMargin;
    }
}

}  // namespace tavomir
