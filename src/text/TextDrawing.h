// What one TEXT line draws, read from its parameters and the deck's text settings, and the
// drawing of its text into a box of a bitmap: plain, as outline copies, with stroked glyph
// outlines, filled with the BRUSH texture, or along an ellipse or the last Bezier curve.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "deck/TDeckDrawingProperties.h"
#include "deck/TWorkBitmaps.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TDrawParams.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

struct TCardState;
class TDeckColors;

// How a wrapped block is moved after it is laid out.
enum class TWrapPlacement { None, Centre, Bottom };

struct TTextJob {
    QString Text;
    bool Wide = false;  // the text held character references and is drawn as decoded
    int X = 0;          // the rectangle in pixels
    int Y = 0;
    int W = 0;
    int H = 0;
    bool MirrorH = false;  // the width was negative
    bool MirrorV = false;  // the height was negative
    unsigned Format = 0;   // TTextFormat bits
    int HorizontalCode = 1;  // 0 left, 1 centre, 2 right
    int VerticalCode = 1;    // 0 top, 1 centre, 2 bottom
    int CurveAlignment = 1;  // 0 start, 1 centre, 2 end of a curve
    TWrapPlacement Wrap = TWrapPlacement::None;
    double Angle = 0;  // degrees, clockwise on the card
    TDrawParams Params;
    bool OutlineGiven = false;
    int OutlineWidth = 0;    // pixels, when given
    int CircleOffset = 25;   // percent of the rectangle kept around a curve's ellipse
    double CircleAngle = 0;  // degrees added to each character on a curve
    double WidthFactor = 100;
    double HeightFactor = 100;
    TFill TextFill;
    TFill BackFill;
    TDeckFont Settings;  // the deck's text settings when the line ran
    TCanvasFont Font;    // the target bitmap's font
    bool Smoothing = true;  // the card's font smoothing (FONTALIAS)
    // TEXTFONT fits its text into the rectangle as it lies, whatever the angle, and an empty
    // rectangle does not end the fit by itself.
    bool FitsUnturnedSpace = false;

    TRectLTRB Rectangle() const { return {X, Y, X + W, Y + H}; }
    bool OnCurve() const { return Settings.FontCircular || Settings.FontCircularReversed || Settings.FontOnBezier; }
};

// The box the text covers in the rectangle, as the layout places it: the rectangle itself for a
// curved text, an empty box at the rectangle's corner for an empty text.
TRectLTRB TextBox(const QFont& font, const TTextJob& job, const TRectLTRB& rectangle, bool widen);

// Draws the job's text into the box with the painter's font and pen colour: outline copies when
// the card's outline is set, stroked glyph outlines when the line gave an outline width,
// otherwise plainly (its glyphs filled with the BRUSH texture when the card holds one). Returns
// what a curved text reports (negative when it does not fit its curve), else 0.
double DrawJobText(QPainter& painter, TCardState& state, const TTextJob& job, const TRectLTRB& box);

// The text placed in the box by the format (TTextFormat bits) and drawn plainly with the
// painter's font and pen, cut at the box unless the format lets it leave it.
void DrawBoxedText(QPainter& painter, const QString& text, const TRectLTRB& box, unsigned format);

// The painter's pen colour for a fill: its colour text through the card's colour parser.
QColor FillColor(TDeckColors& colors, const TFill& fill);

}  // namespace tavomir
