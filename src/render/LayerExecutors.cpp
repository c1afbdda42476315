// LAYER, ENDLAYER, LAYERDRAW and TRANSFORM.
#include "render/LayerExecutors.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <memory>

#include "render/BitmapRotation.h"
#include "render/ColorKeys.h"
#include "render/DrawGraphicTransformed.h"
#include "render/DrawParamTexts.h"
#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/CardStateRanges.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// What fills a new layer: white, which the default colour key (the top-left pixel) removes.
constexpr QRgb LayerBackground = 0xFFFFFFFFu;

// An alpha text read into a draw-parameter record; empty gives the defaults.
TDrawParams ReadDrawParams(TCardState& state, const QString& text) {
    // A copy of the carried record, reset to the defaults before the text is read into it.
    TDrawParams params = state.Carried.Resources.DrawParams();
    InitDrawParams(params);
    // Braces are expanded for the current card first, so callers hand over the text as written.
    if (!text.isEmpty()) ParseDrawParams(state, ExpandCardBraces(state, text), params);
    return params;
}

// Both sides of one axis move in by half of what the zoom takes off the size.
void ZoomSpan(int& start, int& end, double zoomPercent) {
    // The centre stays in place: 0 to 200 at 50 percent becomes 50 to 150. Above 100 percent the
    // inset is negative and the span grows, 150 percent giving -50 to 250.
    const int size = end - start;
    const int inset = static_cast<int>((size - std::nearbyint(size * zoomPercent / 100)) / 2);
    start += inset;
    end -= inset;
}

// The target goes back from the layer to the card, or to the canvas in the canvas pass.
void LeaveLayer(TCardState& state, int card) { state.TargetBitmap = card != 0 ? TARGET_CARD : TARGET_CANVAS; }

void StoreNamedLayer(TCardState& state, const QString& name, const QImage& picture, const TRectLTRB& source,
                     const TRectLTRB& target) {
    // A name already stored is overwritten in place. A new one is handed to the list, which then
    // owns it, and is looked up again because the pointer was given away.
    TObjLayer* stored = state.Carried.Resources.Layers().ObjectOf(name);
    if (!stored) {
        state.Carried.Resources.Layers().Add(name, std::make_unique<TObjLayer>(picture.width(), picture.height()));
        stored = state.Carried.Resources.Layers().ObjectOf(name);
    }
    const TDeckLayer& layer = state.Carried.Layer;
    stored->OffsetX = layer.LayerOffsetX;
    // Angle and draw parameters are only recorded here and take effect when LAYERDRAW draws the
    // layer; offset and zoom are already worked into the target rectangle.
    stored->OffsetY = layer.LayerOffsetY;
    stored->Angle = layer.LayerAngle;
    stored->ZoomX = layer.LayerZoomX;
    stored->ZoomY = layer.LayerZoomY;
    stored->Placement = layer.LayerParams;
    stored->SourceRect = source;
    stored->TargetRect = target;
    // A deep copy, so the stored picture shares no pixels with the work bitmap, which the next
    // LAYER fills again.
    stored->Image = picture.copy();
}

// The offsets of LAYER and LAYERDRAW: positions in the deck's unit as pixels.
QPoint ReadOffset(const TDeck& deck, TCardState& state, const QString& xText, const QString& yText, bool canvas) {
    return {UnitToPixelX(deck.Geometry(), state, canvas, ParseCoordX(deck.Geometry(), state, xText)),
            UnitToPixelY(deck.Geometry(), state, canvas, ParseCoordY(deck.Geometry(), state, yText))};
}

// Reads what follows the alpha text: x, y, angle, name, zoom across and zoom down. The count
// decides what is read, and x without y is ignored. What is left out, or a zoom that is not a
// number, keeps the value ResetLayerState gave it.
void ReadLayerPlacement(const TDeck& deck, TCardState& state, const TStringListD& items, int card) {
    const int count = items.Count();
    if (count >= 3) {
        const QPoint offset = ReadOffset(deck, state, items[1], items[2], card == 0);
        state.Carried.Layer.LayerOffsetX = offset.x();
        state.Carried.Layer.LayerOffsetY = offset.y();
    }
    if (count >= 4) state.Carried.Layer.LayerAngle = EvaluateWithCounters(state, items[3]);
    if (count >= 5) state.Carried.Layer.LayerName = items[4].trimmed().toUpper();
    if (count >= 6)
        if (const std::optional<double> zoom = ParsePointFloat(items[5])) state.Carried.Layer.LayerZoomX = *zoom;
    if (count >= 7)
        if (const std::optional<double> zoom = ParsePointFloat(items[6])) state.Carried.Layer.LayerZoomY = *zoom;
}

// LayerParams is not reset here; ExecLayer assigns it straight afterwards.
void ResetLayerState(TCardState& state) {
    state.Carried.Layer.LayerOffsetX = 0;
    state.Carried.Layer.LayerOffsetY = 0;
    state.Carried.Layer.LayerDrawn = false;
    state.Carried.Layer.LayerAngle = 0;
    state.Carried.Layer.LayerName = QString();
    state.Carried.Layer.LayerZoomX = 100;
    state.Carried.Layer.LayerZoomY = 100;
}

// The stored layer's draw parameters with the line's: the lower alpha, and the transparency
// gradients' angles added when both have one.
TDrawParams CombinedParams(const TDrawParams& stored, TDrawParams given) {
    // The line's record is the base, so settings other than these two come from the line. A stored
    // alpha of 80 with a given 60 gives 60; gradients of 30 and 45 give 75.
    given.Alpha = std::min(given.Alpha, stored.Alpha);
    constexpr double NoGradient = 9999;
    if (given.Gradient != NoGradient && stored.Gradient != NoGradient) given.Gradient += stored.Gradient;
    return given;
}

// LAYERDRAW's zoom acts on the stored target, which already carries the stored zoom: the stored
// zoom counts twice.
void ZoomStoredSpan(int& start, int& end, const QString& zoomText, double storedZoom) {
    const std::optional<double> zoom = ParsePointFloat(zoomText);
    // A missing or unreadable zoom leaves the stored span alone.
    if (!zoom || (*zoom == 100 && storedZoom == 100)) return;
    // A layer 200 wide stored at 50 percent has a target 100 wide; a zoom of 100 here gives 100 *
    // 50 / 100 = 50 percent, and it is drawn 50 wide.
    ZoomSpan(start, end, *zoom * storedZoom / 100);
}

void DrawStoredLayer(const TExecutorCall& call, const TExecutorParameters& parameters, const TObjLayer& stored) {
    const TDeck& deck = call.Deck;
    // The alpha text is passed raw because ReadDrawParams expands the braces itself.
    const TDrawParams params = CombinedParams(stored.Placement, ReadDrawParams(call.State, parameters.Raw(2)));
    // Shift and zoom work on a copy, so the stored layer can be drawn again from the same starting
    // place.
    TRectLTRB place = stored.TargetRect;
    // A shift needs both coordinates, parameters 3 and 4. It is added to the offset the layer was
    // stored with, as the angle below is added to the stored angle.
    if (parameters.Count() >= 5) {
        const QPoint shift = ReadOffset(deck, call.State, parameters.ForCard(3), parameters.ForCard(4), call.Card == 0);
        place = {place.Left + shift.x(), place.Top + shift.y(), place.Right + shift.x(), place.Bottom + shift.y()};
    }
    double angle = stored.Angle;
    if (parameters.Count() >= 6) angle += parameters.Number(5);
    if (parameters.Count() >= 7) ZoomStoredSpan(place.Left, place.Right, parameters.ForCard(6), stored.ZoomX);
    if (parameters.Count() >= 8) ZoomStoredSpan(place.Top, place.Bottom, parameters.ForCard(7), stored.ZoomY);
    DrawLayerPicture(deck, call.State, *call.Target, stored.Image, ToQRect(stored.SourceRect), ToQRect(place), angle,
                     params);
}

}  // namespace

void DrawLayerPicture(const TDeck& deck, TCardState& state, QImage& target, const QImage& picture, const QRect& source,
                      const QRect& place, double angle, const TDrawParams& params) {
    TPictureDrawing drawing = DeckPictureDrawing(deck, state);
    drawing.Project = HasTransform(state);
    drawing.Params = params;
    // Removes the key colour, so the card shows through wherever the layer was left blank.
    drawing.Transparent = true;
    // Layers draw without a message: a malformed colour text only leaves the picture out.
    if (angle == 0) {
        static_cast<void>(DrawGraphicTransformed(target, picture, source, place, drawing));
        return;
    }
    // The same size as the picture, so the source rectangle fits the turned one as well.
    QImage turned(picture.size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Filling it with the key colour of the unturned picture
    // makes the corners the rotation leaves uncovered drop out when it is drawn.
    turned.fill(ColorToPixel32(PickKeyColor(picture, drawing.KeyMode, drawing.KeyColors)));
    RotateFree(picture, turned, true, false, angle);
    static_cast<void>(DrawGraphicTransformed(target, turned, source, place, drawing));
}

bool ExecLayer(const TExecutorCall& call) {
    const TDeck& deck = call.Deck;
    TStringListD items;
    items.SetCommaText(call.Parameters);
    // Clears what an earlier layer left, so that parameters missing from this line fall back to
    // the defaults.
    ResetLayerState(call.State);
    call.State.Carried.Layer.LayerParams = ReadDrawParams(call.State, items.Count() > 0 ? items[0] : QString());
    ReadLayerPlacement(deck, call.State, items, call.Card);
    bool onCanvas = false;
    // The C flag, from the line or merged in for LAYER, sends the layer to a canvas-sized bitmap
    // instead of a card-sized one.
    if (items.Count() >= 8)
        onCanvas =
            call.State.Carried.OutputTables.MergeFlags(items[7].toUpper(), QStringLiteral("LAYER")).contains(u'C');
    const int layerTarget = onCanvas ? TARGET_CANVAS_LAYER : TARGET_CARD_LAYER;
    // Remembered apart from TargetBitmap, because ENDLAYER still needs to find the layer's bitmap
    // after the target has gone back.
    call.State.LayerTarget = layerTarget;
    call.State.TargetBitmap = layerTarget;
    // Must follow the change of TargetBitmap, which selects the image returned here.
    QImage& layer = call.State.TargetImage();
    const QSize size = onCanvas ? QSize(deck.GetCanvasPixelWidth(), deck.GetCanvasPixelHeight())
                                : QSize(deck.GetCardPixelWidth(), deck.GetCardPixelHeight());
    // The bitmap is kept between layers of one size; the fill below then wipes the previous
    // layer's drawing.
    if (layer.size() != size) layer = QImage(size, QImage::Format_RGB32);
    layer.fill(LayerBackground);
    return true;
}

bool ExecEndLayer(const TExecutorCall& call) {
    const TDeck& deck = call.Deck;
    const TDeckLayer& layer = call.State.Carried.Layer;
    // LAYER clears this flag and drawing sets it, so an empty layer is neither drawn nor stored
    // and just gives the target back.
    if (!layer.LayerDrawn) {
        LeaveLayer(call.State, call.Card);
        return true;
    }
    const QImage& picture = call.State.Work.Bitmap(call.State.LayerTarget);
    const TRectLTRB source{0, 0, picture.width(), picture.height()};
    TRectLTRB place{layer.LayerOffsetX, layer.LayerOffsetY, picture.width() + layer.LayerOffsetX,
                    picture.height() + layer.LayerOffsetY};
    // Zooming after the offset keeps the shifted centre: a picture 400 wide, offset by 10, at 50
    // percent goes from 10 to 410 to 110 to 310.
    if (layer.LayerZoomX != 100) ZoomSpan(place.Left, place.Right, layer.LayerZoomX);
    if (layer.LayerZoomY != 100) ZoomSpan(place.Top, place.Bottom, layer.LayerZoomY);
    // The target must be back before TargetImage() is called below, or the layer would be drawn
    // onto itself. The picture was fetched through LayerTarget and is not affected.
    LeaveLayer(call.State, call.Card);
    QString name = layer.LayerName;
    // The name's braces are expanded at ENDLAYER, not when LAYER reads the line.
    if (name.contains(u'{') && name.contains(u'}')) name = ExpandCardBraces(call.State, name);
    // A named layer is only stored, for LAYERDRAW to draw later; one without a name is drawn at
    // once.
    if (!name.isEmpty()) {
        StoreNamedLayer(call.State, name, picture, source, place);
        return true;
    }
    DrawLayerPicture(deck, call.State, call.State.TargetImage(), picture, ToQRect(source), ToQRect(place),
                     layer.LayerAngle, layer.LayerParams);
    return true;
}

bool ExecLayerDraw(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    // Set before the target is checked, so an enclosing layer counts as drawn even when there is
    // no image to draw on.
    call.State.Carried.Layer.LayerDrawn = true;
    if (!call.Target) return true;
    // The text can give several names for one card, separated by commas; they are drawn in that
    // order, later ones on top.
    const QString names = ExpandSequence(parameters.Range(), parameters.ForCard(1), call.Card,
                                         IsBaseRangeOn(deck, call.State, call.LineIndex));
    TLog& log = call.Log;
    for (const QString& written : names.split(u',')) {
        const QString name = written.trimmed();
        const TObjLayer* stored = call.State.Carried.Resources.Layers().ObjectOf(name);
        if (!stored) {
            // An unknown name is logged with its line, and the remaining names are still drawn.
            log.AddLineMessage(QStringLiteral("Layer not found <") + name + u'>', deck.GetLineRef(call.LineIndex));
            continue;
        }
        DrawStoredLayer(call, parameters, *stored);
    }
    return true;
}

bool ExecTransform(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    // The range and eight numbers are needed; with fewer, the line switches the transformation
    // off.
    if (parameters.Count() < 9) {
        InitIdentityQuad(call.State.TransformQuad);
        return true;
    }
    std::array<int, 8> values{};
    // Parameter 0 is the range, so the corner values start at 1. They are rounded to whole
    // numbers, halves to the even one: 2.5 becomes 2.
    for (int index = 0; index < 8; ++index)
        values[index] = static_cast<int>(std::nearbyint(parameters.Number(index + 1)));
    call.State.TransformQuad =
        TQuadCorners{values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
    return true;
}

// The executors keep nothing of their own between calls: what LAYER sets up for ENDLAYER travels
// in the card state.
void RegisterLayerExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"LAYER", ExecLayer);
    executors.Register(u"ENDLAYER", ExecEndLayer);
    executors.Register(u"LAYERDRAW", ExecLayerDraw);
    executors.Register(u"TRANSFORM", ExecTransform);
}

}  // namespace tavomir
