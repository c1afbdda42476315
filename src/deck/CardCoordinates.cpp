// The coordinates and measures of a card's lines.
#include "deck/CardCoordinates.h"

#include <cmath>

#include "deck/ResolvePercentExpr.h"
#include "deck/TDeck.h"
#include "platform/ScreenResolution.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Pixel positions and sizes: the nearest integer, halves to the even neighbour.
int RoundPixel(double pixels) { return RoundHalfEvenInt(pixels); }

// A length already zoomed, in pixels before rounding: scaled by the pixels per centimetre of the
// card or the canvas, then from the deck's unit to cm, then by OVERSAMPLE.
double ZoomedToPixelsX(const TDeckGeometry& g, bool canvas, double zoomed) {
    // The length must arrive already zoomed, because no zoom is applied here. In a deck that works
    // in cm, a length of 2 on a card 6 cm and 600 pixels wide gives 200, and 400 with an
    // Oversample of 2.
    const double scaled =
        canvas ? zoomed * g.CanvasPixelWidth / g.CanvasWidth : zoomed * g.CardPixelWidth / g.CardWidth;
    return UnitToCm(g.Unit, scaled) * g.Oversample;
}

double ZoomedToPixelsY(const TDeckGeometry& g, bool canvas, double zoomed) {
    const double scaled =
        canvas ? zoomed * g.CanvasPixelHeight / g.CanvasHeight : zoomed * g.CardPixelHeight / g.CardHeight;
    return UnitToCm(g.Unit, scaled) * g.Oversample;
}

// Blanks around the number are trimmed first, so a part such as "63 " still counts; text that is
// no integer gives the fallback.
int IntegerOr(const QString& text, int fallback) { return ParseInteger(text.trimmed()).value_or(fallback); }

}  // namespace

// ZoomX is a percentage: at 50 a length of 3 is measured as 1.5. The result stays unrounded for
// callers that go on calculating.
double SizeToPixelXF(const TDeckGeometry& units, bool canvas, double length) {
    return ZoomedToPixelsX(units, canvas, length * units.ZoomX / 100);
}

double SizeToPixelYF(const TDeckGeometry& units, bool canvas, double length) {
    return ZoomedToPixelsY(units, canvas, length * units.ZoomY / 100);
}

int SizeToPixelX(const TDeckGeometry& units, bool canvas, double length) {
    return RoundPixel(SizeToPixelXF(units, canvas, length));
}

int SizeToPixelY(const TDeckGeometry& units, bool canvas, double length) {
    return RoundPixel(SizeToPixelYF(units, canvas, length));
}

// Always against the card: the canvas has no inverse conversion.
double PixelToUnitX(const TDeckGeometry& g, int pixels) {
    // Undoes the steps of SizeToPixelXF in reverse order, so a change there needs its counterpart
    // here. With Oversample 2 and a card 6 cm and 600 pixels wide, 400 pixels become 200 and then
    // 2 cm; the zoom is divided out last and must not be 0.
    const double cm = pixels / g.Oversample * g.CardWidth / g.CardPixelWidth;
    return CmToUnit(g.Unit, cm) * 100 / g.ZoomX;
}

double PixelToUnitY(const TDeckGeometry& g, int pixels) {
    const double cm = pixels / g.Oversample * g.CardHeight / g.CardPixelHeight;
    return CmToUnit(g.Unit, cm) * 100 / g.ZoomY;
}

// The ORIGIN offset is in the deck's unit and is added before the zoom, so it shrinks and grows
// with the position: position 2 with offset 1 at zoom 50 is measured as 1.5.
double UnitToPixelXF(const TDeckGeometry& units, const TCardState& state, bool canvas, double position) {
    return ZoomedToPixelsX(units, canvas, (position + state.Origin.OriginX) * units.ZoomX / 100);
}

double UnitToPixelYF(const TDeckGeometry& units, const TCardState& state, bool canvas, double position) {
    return ZoomedToPixelsY(units, canvas, (position + state.Origin.OriginY) * units.ZoomY / 100);
}

int UnitToPixelX(const TDeckGeometry& units, const TCardState& state, bool canvas, double position) {
    // Rounding happens once, after offset and position are summed; rounding the two apart could
    // shift the result by a pixel.
    return RoundPixel(UnitToPixelXF(units, state, canvas, position));
}

int UnitToPixelY(const TDeckGeometry& units, const TCardState& state, bool canvas, double position) {
    return RoundPixel(UnitToPixelYF(units, state, canvas, position));
}

// The state is not const because reading a counter may step it, so evaluating the same text a
// second time can give another value.
double EvaluateWithCounters(TCardState& state, const QString& text) {
    TRunContext& run = state.Carried.Run;
    return EvaluateExpression(text, run.Counters, run);
}

double ParseCoordX(const TDeckGeometry& g, TCardState& state, const QString& text) {
    const TCardOrigin& origin = state.Origin;
    // The reference is chosen by the state's TargetBitmap, while the pixel conversions go by their
    // canvas argument; callers have to keep the two in step.
    if (state.TargetBitmap == TARGET_CANVAS)
        return ResolvePercentExpr(g.Unit, state, text, g.CanvasWidth, 100, origin.OriginPercentX);
    // An OriginWidth of 0 means that none is given. With a card 6 wide, a percentage refers to 6,
    // but to 4 once OriginWidth is 4.
    const double reference = origin.OriginWidth != 0 ? origin.OriginWidth : g.CardWidth;
    return ResolvePercentExpr(g.Unit, state, text, reference, g.ZoomX, origin.OriginPercentX);
}

double ParseCoordY(const TDeckGeometry& g, TCardState& state, const QString& text) {
    const TCardOrigin& origin = state.Origin;
    if (state.TargetBitmap == TARGET_CANVAS)
        return ResolvePercentExpr(g.Unit, state, text, g.CanvasHeight, 100, origin.OriginPercentY);
    const double reference = origin.OriginHeight != 0 ? origin.OriginHeight : g.CardHeight;
    return ResolvePercentExpr(g.Unit, state, text, reference, g.ZoomY, origin.OriginPercentY);
}

int ParsePosX(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas) {
    TRememberedPlaces& last = state.Carried.Remembered;
    // An empty text returns before anything is evaluated, so no counter steps. The remembered
    // value is in pixels, so a later change of ORIGIN does not move it.
    if (text.isEmpty()) return last.LastX;
    last.LastX = UnitToPixelX(units, state, canvas, ParseCoordX(units, state, text));
    return last.LastX;
}

int ParsePosY(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas) {
    TRememberedPlaces& last = state.Carried.Remembered;
    if (text.isEmpty()) return last.LastY;
    last.LastY = UnitToPixelY(units, state, canvas, ParseCoordY(units, state, text));
    return last.LastY;
}

int ParseWidth(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas, bool doNotRemember) {
    TRememberedPlaces& last = state.Carried.Remembered;
    // With doNotRemember an empty text means no width, 0, and the remembered width is neither read
    // nor changed.
    if (text.isEmpty()) return doNotRemember ? 0 : last.LastWidth;
    const int width = SizeToPixelX(units, canvas, ParseCoordX(units, state, text));
    if (!doNotRemember) last.LastWidth = width;
    return width;
}

int ParseHeight(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas) {
    TRememberedPlaces& last = state.Carried.Remembered;
    if (text.isEmpty()) return last.LastHeight;
    last.LastHeight = SizeToPixelY(units, canvas, ParseCoordY(units, state, text));
    return last.LastHeight;
}

// Unlike ParseWidth, this neither reads nor writes the remembered width, and an empty text goes to
// the coordinate parser like any other.
double ParseWidthF(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas) {
    return SizeToPixelXF(units, canvas, ParseCoordX(units, state, text));
}

double ParseHeightF(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas) {
    return SizeToPixelYF(units, canvas, ParseCoordY(units, state, text));
}

double ParseFontSize(const TDeckGeometry& g, TCardState& state, const QString& text) {
    QString expression = text.trimmed();
    const bool percentage = expression.endsWith(QLatin1Char('%'));
    // The sign is removed so that the evaluator sees only the number; the percentage itself is
    // worked out below.
    if (percentage) expression.chop(1);
    const double value = EvaluateWithCounters(state, expression);
    // Used as the divisor of the percentage, so it must not be 0. With 100 here, "10%" on a card
    // 1000 pixels high gives 100 before zoom and oversampling.
    const double percent = state.Origin.OriginPercentX;
    double size = 0;
    // A plain size grows with the bitmap's resolution: at a Dpi of 300 and 72 screen pixels per
    // inch, 12 becomes 50.
    if (!percentage) size = value * g.Dpi / ScreenPixelsPerInch;
    else if (state.TargetBitmap == TARGET_CANVAS) size = value * g.CanvasPixelHeight / percent;
    else size = value * g.CardPixelHeight / percent;
    return size * g.ZoomX * g.Oversample / 100;
}

// An empty parameter keeps the remembered value; any other takes the card's element and goes
// through the coordinate parser, which remembers what it read.
int PickParamX(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
               int card, bool byCardNumber) {
    if (parameter.isEmpty()) return state.Carried.Remembered.LastX;
    // Card 0 stands for the canvas, hence the comparison as the canvas argument. If the sequence
    // element itself is empty, ParsePosX repeats the last value as well.
    return ParsePosX(units, state, ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

int PickParamY(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
               int card, bool byCardNumber) {
    if (parameter.isEmpty()) return state.Carried.Remembered.LastY;
    return ParsePosY(units, state, ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

int PickParamWidth(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
                   int card, bool byCardNumber) {
    if (parameter.isEmpty()) return state.Carried.Remembered.LastWidth;
    return ParseWidth(units, state, ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

int PickParamHeight(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
                    int card, bool byCardNumber) {
    if (parameter.isEmpty()) return state.Carried.Remembered.LastHeight;
    return ParseHeight(units, state, ExpandSequence(range, parameter, card, byCardNumber), card == 0);
}

// Lengths without the ORIGIN offset.
QPoint ParseSizePoint(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& xText,
                      const QString& yText, int card, bool byCardNumber) {
    // Braces are expanded before the sequence is split, so that a block can itself supply the
    // sequence from which the card's element is taken.
    const auto prepared = [&](const QString& text) {
        const QString expanded = IsInBraces(text) ? ExpandCardBraces(state, text) : text;
        return ExpandSequence(range, expanded, card, byCardNumber);
    };
    const QString x = prepared(xText), y = prepared(yText);
    // Converting with SizeToPixelX leaves out the ORIGIN offset, and going round ParseWidth and
    // ParseHeight leaves the remembered sizes as they were.
    return QPoint(x.isEmpty() ? 0 : SizeToPixelX(units, card == 0, ParseCoordX(units, state, x)),
                  y.isEmpty() ? 0 : SizeToPixelY(units, card == 0, ParseCoordY(units, state, y)));
}

TRectLTRB ParsePixelArea(const TDeckGeometry& units, TCardState& state, bool canvas, const QString& x, const QString& y,
                         const QString& width, const QString& height) {
    // The four texts are read in separate statements to fix their order, x, y, width, height: a
    // counter stepped by one is seen by the next.
    const double left = ParseCoordX(units, state, x);
    const double top = ParseCoordY(units, state, y);
    const double sizeX = ParseCoordX(units, state, width);
    const double sizeY = ParseCoordY(units, state, height);
    // The far edges are converted as positions instead of adding a rounded size, so areas that
    // touch in units also touch in pixels. At 10.4 pixels per unit without offset, position 1 and
    // size 1 run from 10 to 21; adding a rounded width of 10 would end at 20.
    return {UnitToPixelX(units, state, canvas, left), UnitToPixelY(units, state, canvas, top),
            UnitToPixelX(units, state, canvas, left + sizeX), UnitToPixelY(units, state, canvas, top + sizeY)};
}

TRectLTRB ParseRectParams(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& x,
                          const QString& y, const QString& width, const QString& height, int card) {
    return ParsePixelArea(units, state, card == 0, ExpandSequence(range, x, card, false),
                          ExpandSequence(range, y, card, false), ExpandSequence(range, width, card, false),
                          ExpandSequence(range, height, card, false));
}

QPointF ParsePointParams(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& x,
                         const QString& y, int card) {
    const double left = ParseCoordX(units, state, ExpandSequence(range, x, card, false));
    const double top = ParseCoordY(units, state, ExpandSequence(range, y, card, false));
    // The ORIGIN offset is not added here and nothing is rounded; a caller that needs either must
    // do it.
    return {UnitToCm(units.Unit, left), UnitToCm(units.Unit, top)};
}

QSize ParseSizeText(TCardState& state, const QString& text) {
    // Lower case lets "63X88" split like "63x88", which gives 63 and 88.
    const QString lower = text.toLower();
    TRunContext& run = state.Carried.Run;
    const auto integerOf = [&](const QString& part) {
        return IntegerOr(ExpandBraces(part, run.Counters, &state.Carried.Labels.List(), false, run), 0);
    };
    const qsizetype times = lower.indexOf(u'x');
    // Without an "x" the whole text is the width and the height is 0; a part that is no integer
    // also gives 0.
    if (times < 0) return {integerOf(lower), 0};
    return {integerOf(lower.left(times)), integerOf(lower.mid(times + 1))};
}

QPoint GetCanvasCentring(const TDeckGeometry& g, const TCardState& state) {
    // A canvas 20 cm wide with cards of 6 cm needs 4 columns, 24 cm, so 4 cm are over and half of
    // it, 2 cm, is converted. An exact fit gives 0 before the ORIGIN offset that UnitToPixelX
    // adds.
    const double overWidth = std::ceil(g.CanvasWidth / g.CardWidth) * g.CardWidth - g.CanvasWidth;
    const double overHeight = std::ceil(g.CanvasHeight / g.CardHeight) * g.CardHeight - g.CanvasHeight;
    return {UnitToPixelX(g, state, true, CmToUnit(g.Unit, overWidth / 2)),
            UnitToPixelY(g, state, true, CmToUnit(g.Unit, overHeight / 2))};
}

TRectLTRB GetCanvasCellRect(const TDeck& deck, const TCardState& state, int card) {
    const TDeckGeometry& g = deck.Geometry();
    const auto column = [&](double cm) { return UnitToPixelX(g, state, true, CmToUnit(g.Unit, cm)); };
    const auto row = [&](double cm) { return UnitToPixelY(g, state, true, CmToUnit(g.Unit, cm)); };
    const int position = RangePosition(deck.Cards().CanvasRange, card).Value;
    double left = 0;
    double top = 0;
    // Walks one cell per earlier card in the range, so position 1, or anything lower, stays in the
    // top left cell.
    for (int cell = 1; cell < position; ++cell) {
        // A column is used as long as its left edge lies on the canvas, even if the card hangs
        // over the right edge: at one pixel per cm, a canvas of 20 and cards of 6 give columns at
        // 0, 6, 12 and 18. Comparing rounded pixels keeps small floating-point remainders from
        // adding a column.
        if (column(left + g.CardWidth) < g.CanvasPixelWidth) {
            left += g.CardWidth;
            continue;
        }
        left = 0;
        top += g.CardHeight;
        // Back at the top, later cards get the same cells as the first ones.
        if (row(top) >= g.CanvasPixelHeight) top = 0;
    }
    return {column(left), row(top), column(left + g.CardWidth), row(top + g.CardHeight)};
}

}  // namespace tavomir
