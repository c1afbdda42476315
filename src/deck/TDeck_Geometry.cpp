// TDeck's coordinates and measures: the deck's pixel sizes, the shorthands of the card's
// coordinates with the card state, and the cards that fit on a page.
#include "deck/TDeck.h"

#include <algorithm>

#include "deck/CountFitting.h"
#include "deck/CardCoordinates.h"
#include "platform/ScreenResolution.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Pixel positions and sizes: the nearest integer, halves to the even neighbour.
int RoundPixel(double pixels) { return RoundHalfEvenInt(pixels); }

}  // namespace

// Derives the four pixel sizes from the sizes in cm and the resolution, so it has to run again
// after a change of the card size, the canvas size or Dpi; until then the old pixel sizes stay in
// use. A card 6.35 cm wide at 300 dpi gives 6.35 / 2.54 * 300 = 750 pixels. Oversample is left out
// here and is applied by GetCardPixelWidth and its siblings.
void TDeck::UpdatePixelSizes() {
    TDeckGeometry& g = FGeometry;
    g.CardPixelWidth = RoundPixel(CmToPixels(g.CardWidth));
    g.CardPixelHeight = RoundPixel(CmToPixels(g.CardHeight));
    g.CanvasPixelWidth = RoundPixel(CmToPixels(g.CanvasWidth));
    g.CanvasPixelHeight = RoundPixel(CmToPixels(g.CanvasHeight));
}

// The namespace qualifier is needed here and in the methods below: inside a member the bare name
// finds the member itself, which hides the free function of the same name.
double TDeck::UnitToPixelXF(bool canvas, double position) {
    return tavomir::UnitToPixelXF(FGeometry, CardState(), canvas, position);
}
double TDeck::UnitToPixelYF(bool canvas, double position) {
    return tavomir::UnitToPixelYF(FGeometry, CardState(), canvas, position);
}
int TDeck::UnitToPixelX(bool canvas, double position) {
    return tavomir::UnitToPixelX(FGeometry, CardState(), canvas, position);
}
int TDeck::UnitToPixelY(bool canvas, double position) {
    return tavomir::UnitToPixelY(FGeometry, CardState(), canvas, position);
}
// A length does not depend on where the card's coordinates stand, so the size conversions take the
// geometry without the card state.
double TDeck::SizeToPixelXF(bool canvas, double length) const {
    return tavomir::SizeToPixelXF(FGeometry, canvas, length);
}
double TDeck::SizeToPixelYF(bool canvas, double length) const {
    return tavomir::SizeToPixelYF(FGeometry, canvas, length);
}
int TDeck::SizeToPixelX(bool canvas, double length) const { return tavomir::SizeToPixelX(FGeometry, canvas, length); }
int TDeck::SizeToPixelY(bool canvas, double length) const { return tavomir::SizeToPixelY(FGeometry, canvas, length); }
double TDeck::PixelToUnitX(int pixels) const { return tavomir::PixelToUnitX(FGeometry, pixels); }
double TDeck::PixelToUnitY(int pixels) const { return tavomir::PixelToUnitY(FGeometry, pixels); }

double TDeck::ParseCoordX(const QString& text) { return tavomir::ParseCoordX(FGeometry, CardState(), text); }
double TDeck::ParseCoordY(const QString& text) { return tavomir::ParseCoordY(FGeometry, CardState(), text); }
int TDeck::ParsePosX(const QString& text, bool canvas) {
    return tavomir::ParsePosX(FGeometry, CardState(), text, canvas);
}
int TDeck::ParsePosY(const QString& text, bool canvas) {
    return tavomir::ParsePosY(FGeometry, CardState(), text, canvas);
}
int TDeck::ParseWidth(const QString& text, bool canvas, bool doNotRemember) {
    return tavomir::ParseWidth(FGeometry, CardState(), text, canvas, doNotRemember);
}
int TDeck::ParseHeight(const QString& text, bool canvas) {
    return tavomir::ParseHeight(FGeometry, CardState(), text, canvas);
}
double TDeck::ParseHeightF(const QString& text, bool canvas) {
    return tavomir::ParseHeightF(FGeometry, CardState(), text, canvas);
}
double TDeck::ParseFontSize(const QString& text) { return tavomir::ParseFontSize(FGeometry, CardState(), text); }

// Scales a size from the deck's resolution to the screen's. With 96 screen pixels per inch and a
// Dpi of 300, a size of 50 gives 50 * 96 / 300 = 16. Dpi must not be zero.
double TDeck::FontSizeToPoints(int size) const { return size * ScreenPixelsPerInch / FGeometry.Dpi; }

double TDeck::EvaluateWithCounters(const QString& text) { return tavomir::EvaluateWithCounters(CardState(), text); }

// The values are passed by position and must follow the order of TPageLine's fields. Along this
// direction the extent is the page width in portrait and the page height in landscape; CardsDown
// passes the two the other way round.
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
    // Centred cards start without margins; otherwise a margin of -1 counts as 1.
    double before = line.Centred ? 0 : (line.MarginBefore == -1 ? 1 : line.MarginBefore);
    double after = line.Centred ? 0 : (line.MarginAfter == -1 ? 1 : line.MarginAfter);
    const double gap = line.Gap;
    // A positive gap is taken out of the far margin, which does not drop below 0: a margin of 1
    // becomes 0.75 with a gap of 0.25, and 0 with a gap of 2.
    if (gap > 0) after = gap > after ? 0 : after - gap;
    double extent = 0;
    // Orientation 1 is portrait and 0 is landscape; with any other value the answer is a single
    // card.
    if (FPage.PageOrientation == 1) extent = line.PortraitExtent;
    else if (FPage.PageOrientation == 0) extent = line.LandscapeExtent;
    else return 1;
    const double largerMargin = std::max(line.MarginBefore, line.MarginAfter);
    for (;;) {
        const double available = extent - (before + after);
        // Margins that use up the whole extent give one card. The negated comparison also catches
        // a NaN, which would pass a test for "less than or equal to 0".
        if (!(available > 0)) return 1;
        const int count = CountFitting(before != 0, after == 0, line.CardSize, gap, available);
        // A row of cards has one gap fewer than cards, hence the gap added back. With an extent of
        // 21, cards of 6, a gap of 0.2 and a count of 3, the room left is 21 - 18.6 + 0.2 = 2.6,
        // enough for margins of 1 and 1.5 but not for 1 and 2. The tiny addend keeps
        // floating-point error from rejecting an exact fit.
        const bool marginsFit = !(line.MarginBefore + line.MarginAfter >
                                  extent - (line.CardSize + gap) * count + gap + 0.000000001);
        // The second condition ends the loop: after one retry both margins equal the larger one,
        // so there is no third pass.
        if (marginsFit || (before == largerMargin && after == largerMargin)) return std::max(count, 1);
        before = largerMargin;
        // The retry uses the far margin in full; the gap is not taken off it again.
        after = largerMargin;
    }
}

}  // namespace tavomir
