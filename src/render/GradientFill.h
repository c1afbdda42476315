// Gradient texts ("#FF0000#0000FF@90", "...&40$3", "...%20", "...@360") read into their colours
// and codes and painted over an area with the deck's GRADIENTS settings; and the two fills
// (border and inside) of a shape, drawn first in mask colours that their gradients then replace.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

#include "render/ColorFills.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

struct TCardState;

// What a gradient text asks for: its colours (one alone is doubled), and after the last colour
// either angles ("@a@b..."), a noise texture ("&n"), a random pattern ("%n") with smoothing
// ("$n"), or none of them (a random pattern of the colours).
struct TGradientText {
    std::vector<TColor> Colors;
    QString ColorList;  // the colours as "#RRGGBB" texts written together
    std::vector<double> Angles;
    bool IsTexture = false;
    int NoiseAmount = 0;
    int Percentage = 0;
    int Smoothing = 1;
    int Stripes = 0;           // the "ç" marks
    bool NoContinuation = false;  // "!"
};

// Reads the text's colours through the card's colour parser (so they move the last colour and
// the variables) and its numbers as expressions with the card's counters.
TGradientText ReadGradientText(TCardState& state, const QString& gradient);

// Paints the gradient over left, top, width, height (pixels) with the card's GRADIENTS settings
// and bands; with a mask only the pixels of the mask colour change. A bitmap of another pixel
// format is turned into a 32-bit one first.
void FillGradient(TCardState& state, QImage& bitmap, const TRectLTRB& box, const QString& gradient,
                  const TFillMask& mask);

// A shape's border and inside fills. A colour text with several colours becomes a gradient drawn
// over a mask colour; "EMPTY" (any case) or an empty fill text leaves the inside unused.
struct TShapeFills {
    TFill Border;
    TFill Inside;
};
TShapeFills PrepareShapeFills(TCardState& state, const QString& borderText, const QString& insideText);
// The same with the gradients drawn first in the fixed placeholder colours, the border's
// "#FFFFFE" and the inside's "#FFFFFD", which a grid of many shapes keeps for all of them.
TShapeFills PlaceholderShapeFills(const QString& borderText, const QString& insideText);
// After the shape is drawn in the fills' colour texts: each gradient, border first, replaces its
// mask colour within the shape's bounding box grown by the pen width.
void PaintShapeGradients(TCardState& state, QImage& bitmap, const TShapeFills& fills, const TRectLTRB& bounds,
                         int penWidth);
// The bounding box grown by the pen width on every side, and one more right and down.
TRectLTRB GrownByPen(const TRectLTRB& bounds, int penWidth);
// Each gradient, border first, replaces its mask colour within the area.
void PaintFillGradients(TCardState& state, QImage& bitmap, const TShapeFills& fills, const TRectLTRB& area);

}  // namespace tavomir
