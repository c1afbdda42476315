// The coordinates and measures of a card's lines: lengths in the deck's unit, percentages and
// expressions turned into pixels of the card or the canvas. What ORIGIN, the drawing target and
// the counters give comes from the card state; the deck gives only its units (TDeckGeometry).
#pragma once

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

#include "deck/TCardState.h"
#include "deck/TDeckProperties.h"
#include "geometry/Geometry.h"

namespace tavomir {

class TDeck;

// Lengths without ORIGIN, against the card or (canvas) the canvas, and back from card pixels.
double SizeToPixelXF(const TDeckGeometry& units, bool canvas, double length);
double SizeToPixelYF(const TDeckGeometry& units, bool canvas, double length);
int SizeToPixelX(const TDeckGeometry& units, bool canvas, double length);
int SizeToPixelY(const TDeckGeometry& units, bool canvas, double length);
double PixelToUnitX(const TDeckGeometry& units, int pixels);
double PixelToUnitY(const TDeckGeometry& units, int pixels);

// Positions: ORIGIN's offset taken in.
double UnitToPixelXF(const TDeckGeometry& units, const TCardState& state, bool canvas, double position);
double UnitToPixelYF(const TDeckGeometry& units, const TCardState& state, bool canvas, double position);
int UnitToPixelX(const TDeckGeometry& units, const TCardState& state, bool canvas, double position);
int UnitToPixelY(const TDeckGeometry& units, const TCardState& state, bool canvas, double position);

// A numeric expression with the state's counters and marker characters; a counter it reads may
// step.
double EvaluateWithCounters(TCardState& state, const QString& text);
// A coordinate text in the deck's unit: on the canvas percentages refer to the canvas and are not
// zoomed; on a card they refer to the ORIGIN length when one is given, else to the card.
double ParseCoordX(const TDeckGeometry& units, TCardState& state, const QString& text);
double ParseCoordY(const TDeckGeometry& units, TCardState& state, const QString& text);
// Pixels of positions and sizes. An empty text repeats the last one read, also across
// directives; any other is remembered (a width unless doNotRemember).
int ParsePosX(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas);
int ParsePosY(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas);
int ParseWidth(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas,
               bool doNotRemember = false);
int ParseHeight(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas);
double ParseWidthF(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas);
double ParseHeightF(const TDeckGeometry& units, TCardState& state, const QString& text, bool canvas);
// fontSize -> expression | expression "%"
// A plain size is in points and renders at its physical size on the bitmap; a percentage is a
// share of the card's (or the canvas's) pixel height.
double ParseFontSize(const TDeckGeometry& units, TCardState& state, const QString& text);

// Position parameters that an empty text repeats: the last value any directive read, in pixels
// of the drawing target; card 0 measures on the canvas. Braces are the caller's.
int PickParamX(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
               int card, bool byCardNumber);
int PickParamY(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
               int card, bool byCardNumber);
int PickParamWidth(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
                   int card, bool byCardNumber);
int PickParamHeight(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& parameter,
                    int card, bool byCardNumber);
// A size as a pixel point (IMAGE): nothing remembered, empty texts give 0; a text wholly in braces
// is expanded first.
QPoint ParseSizePoint(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& xText,
                      const QString& yText, int card, bool byCardNumber);
// The card's elements of four coordinate parameters as a pixel rectangle, and of two as a point
// in cm.
// The pixel rectangle of a position and a size in the deck's units.
TRectLTRB ParsePixelArea(const TDeckGeometry& units, TCardState& state, bool canvas, const QString& x, const QString& y,
                         const QString& width, const QString& height);
TRectLTRB ParseRectParams(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& x,
                          const QString& y, const QString& width, const QString& height, int card);
QPointF ParsePointParams(const TDeckGeometry& units, TCardState& state, const QString& range, const QString& x,
                         const QString& y, int card);
// size -> width | width "x" height   (any letter case; each part may hold brace blocks)
QSize ParseSizeText(TCardState& state, const QString& text);

// Half of what a grid of whole cards exceeds the canvas by, in canvas pixels.
QPoint GetCanvasCentring(const TDeckGeometry& units, const TCardState& state);
// The cards of the CANVAS range fill card-sized cells row by row and start again at the top when
// the canvas is full.
TRectLTRB GetCanvasCellRect(const TDeck& deck, const TCardState& state, int card);

}  // namespace tavomir
