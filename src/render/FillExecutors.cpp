// The executor of FILL.
#include "render/FillExecutors.h"

#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "geometry/PixelSearches.h"
#include "render/FloodFill.h"
#include "render/GradientFill.h"
#include "render/ShapePen.h"
#include "render/TExecutorParameters.h"

namespace tavomir {

namespace {

// Positions in the directive's parameter list; 1 and 2 are the x and y of the start point.
constexpr int FillColorIndex = 3;
constexpr int BorderColorIndex = 4;
constexpr int FlagsIndex = 5;

QString ColorOrBlack(const TExecutorParameters& parameters, int index) {
    const QString text = parameters.ForCard(index);
    return text.isEmpty() ? QStringLiteral("#000000") : text;
}

TFloodMode ReadMode(const TExecutorCall& call, const TExecutorParameters& parameters) {
    // Without a flags parameter the flag tables are not consulted at all.
    if (!parameters.Has(FlagsIndex)) return TFloodMode::Border;
    const QString flags =
        call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(), QStringLiteral("FILL"));
    return flags.contains(u'A') ? TFloodMode::Area : TFloodMode::Border;
}

// After the flood in the mask colour: the gradient over the box of every pixel of that colour
// on the card, those that were there before the fill included.
void PaintFloodGradient(TCardState& state, QImage& target, const QString& gradient, TColor maskColor) {
    // The bounds include their ends and come back inverted when no pixel has the mask colour.
    const TRectLTRB box = FindColorBounds(target, maskColor);
    if (box.Left > box.Right || box.Top > box.Bottom) return;
    // The gradient's box excludes its right and bottom, hence the + 1: columns 10 to 19 become 10
    // to 20. The mask limits painting to pixels of the flood's colour.
    FillGradient(state, target, {box.Left, box.Top, box.Right + 1, box.Bottom + 1}, gradient,
                 {true, maskColor});
}

}  // namespace

bool ExecFill(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    // Set before the target is looked at, so the layer counts as drawn even when there is no
    // bitmap.
    call.State.Carried.Layer.LayerDrawn = true;
    const QString fillText = ColorOrBlack(parameters, FillColorIndex);
    const QString borderText = ColorOrBlack(parameters, BorderColorIndex);
    const bool isGradient = HasSeveralColors(fillText);
    // A gradient cannot be flooded directly, so a single mask colour stands in for it and is found
    // again by PaintFloodGradient.
    const QString plainText = isGradient ? call.State.Carried.Colors.GradientMaskColor(QString(), QString()) : fillText;
    const TColor fillColor = call.State.Carried.Colors.ParseColor(plainText);
    const TColor borderColor = call.State.Carried.Colors.ParseColor(borderText);
    const QBrush brush = MakeShapeBrush(call.State, ColorToQColor(fillColor));
    // Card 0 is the canvas, and the position parsers are told so.
    const bool canvas = call.Card == 0;
    // The positions are parsed before the check for a target, so their expressions are evaluated
    // with or without a bitmap.
    const QPoint start(ParsePosX(deck.Geometry(), call.State, parameters.ForCard(1), canvas),
                       ParsePosY(deck.Geometry(), call.State, parameters.ForCard(2), canvas));
    // Only a bitmap brush set to be relative starts its pattern at the fill's start point; other
    // brushes are laid from the bitmap's corner.
    const bool alignBrush = !call.State.Carried.Resources.BrushBitmap().isNull() && call.State.Drawing.BrushRelative;
    const TFloodMode mode = ReadMode(call, parameters);
    // Still true: the directive applied, there was just nothing to paint on.
    if (!call.Target) return true;
    QImage& target = *call.Target;
    // The region is complete before the first pixel is painted, so the fill's own colour cannot
    // influence where the flood goes.
    PaintRegion(target, FloodRegion(target, start, borderColor, mode), brush, alignBrush ? start : QPoint());
    // This must follow the flood and use the same colour, since the gradient finds its pixels by
    // that colour alone.
    if (isGradient) PaintFloodGradient(call.State, target, fillText, fillColor);
    return true;
}

void RegisterFillExecutors(TDirectiveExecutors& executors) { executors.Register(u"FILL", ExecFill); }

}  // namespace tavomir
