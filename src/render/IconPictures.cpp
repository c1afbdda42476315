// The picture pieces of ICONS and PATTERN.
#include "render/IconPictures.h"

#include <QFileInfo>

#include <cmath>

#include "render/DrawParamTexts.h"
#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/DeckFileLookup.h"
#include "deck/ImageAddresses.h"
#include "deck/TDeck.h"
#include "geometry/Geometry.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

// The fallback is returned exactly as passed, without trimming. A parameter of blanks alone counts
// as empty, because the value is trimmed before the test.
QString ValueOr(const TExecutorParameters& parameters, int index, const QString& fallback) {
    const QString value = parameters.ForCard(index).trimmed();
    return value.isEmpty() ? fallback : value;
}

// Infinity and NaN become 0 here, so callers can compute with the result without testing it.
double EvaluateOrZero(TCardState& state, const QString& text) {
    const double value = EvaluateWithCounters(state, text);
    return std::isfinite(value) ? value : 0;
}

// An absent alpha gives nullopt rather than reset parameters, so the caller can tell "not given"
// from "given". The parameters are reset before the text is parsed, so what an earlier line set
// does not mix with it. The result is a copy, and storing it is left to the caller.
std::optional<TDrawParams> ReadGivenAlpha(TCardState& state, const TExecutorParameters& parameters, int index) {
    const QString text = parameters.ForCard(index).toUpper().trimmed();
    if (text.isEmpty()) return std::nullopt;
    TDrawParams params = state.Carried.Resources.DrawParams();
    InitDrawParams(params);
    ParseDrawParams(state, text, params);
    return params;
}

TDrawParams ResetAlpha(const TCardState& state) {
    TDrawParams params = state.Carried.Resources.DrawParams();
    InitDrawParams(params);
    return params;
}

// A non-empty result does not prove that the file exists, since the cleaned name comes back when
// both searches fail.
QString IconFilePath(const TDeck& deck, const TCardState& state, TLog& log, const QString& reference,
                     const QString& written) {
    const QString cleaned = CleanFilePath(written);
    if (cleaned.isEmpty()) return cleaned;
    // The local search comes first, so a file already at hand is used without resolving an
    // address.
    if (const QString found = FindScriptFile(deck, state, cleaned); !found.isEmpty())
        return QFileInfo(found).absoluteFilePath();
    const QString fetched = ResolveImageUrl(cleaned, reference, CardWorkFolder(deck, state), log);
    const QString found = FindScriptFile(deck, state, fetched);
    return found.isEmpty() ? cleaned : QFileInfo(found).absoluteFilePath();
}

// Reads six consecutive parameters from xIndex to xIndex + 5.
TTileArea ReadTileArea(const TDeck& deck, TCardState& state, const TExecutorParameters& parameters, int xIndex,
                       bool canvas) {
    const TDeckGeometry& units = deck.Geometry();
    TTileArea tiles;
    const int x = ParsePosX(units, state, parameters.ForCard(xIndex), canvas);
    const int y = ParsePosY(units, state, parameters.ForCard(xIndex + 1), canvas);
    const int width = ParseWidth(units, state, parameters.ForCard(xIndex + 2), canvas);
    const int height = ParseHeight(units, state, parameters.ForCard(xIndex + 3), canvas);
    // The far edges are sums of whole pixels: x 10 and width 100 give a right edge of 110.
    tiles.Area = {x, y, x + width, y + height};
    const QString objectWidth = parameters.ForCard(xIndex + 4);
    const QString objectHeight = parameters.ForCard(xIndex + 5);
    // The same two texts are read twice, rounded and real, because TileArrangement picks one of
    // the pairs later.
    tiles.ObjectWidth = ParseWidth(units, state, objectWidth, canvas);
    tiles.ObjectHeight = ParseHeight(units, state, objectHeight, canvas);
    tiles.ObjectWidthF = ParseWidthF(units, state, objectWidth, canvas);
    tiles.ObjectHeightF = ParseHeightF(units, state, objectHeight, canvas);
    return tiles;
}

// Only the object's size depends on wholePixels; the frame is in whole pixels either way.
TItemArrangement TileArrangement(const TTileArea& tiles, bool wholePixels, int slot, int count) {
    TItemArrangement item;
    item.Index = slot;
    item.Count = count;
    item.FrameLeft = tiles.Area.Left;
    item.FrameTop = tiles.Area.Top;
    item.FrameWidth = RectWidth(tiles.Area);
    item.FrameHeight = RectHeight(tiles.Area);
    item.ItemWidth = wholePixels ? tiles.ObjectWidth : tiles.ObjectWidthF;
    item.ItemHeight = wholePixels ? tiles.ObjectHeight : tiles.ObjectHeightF;
    return item;
}

// The fractional choice counts only with wholePixels; without it the real-sized cell is used
// whatever the space factors are. An empty result of the layout is passed on to the caller.
std::optional<TRectLTRB> IconGridCellBySettings(bool wholePixels, bool fractional, const TItemArrangement& item) {
    if (!wholePixels) return IconGridCellFloat(item);
    return fractional ? ArrangeItemInFrameF(item) : ArrangeItemInFrame(item);
}

TComposeResult DrawIconPicture(QImage& target, const TIconPicture& picture, bool nFlag, const TRectLTRB& source,
                               const TRectLTRB& cell, const TPictureDrawing& drawing) {
    // All three conditions must hold. A PNG without transparency or palette is drawn opaquely even
    // with N, and so is a picture whose 32-bit version is null.
    const bool alpha = (nFlag || picture.Png) && (picture.Loaded.HasTransparency || picture.Loaded.HasPalette) &&
                       !picture.WithAlpha.isNull();
    return alpha ? DrawBitmap32Transformed(target, picture.WithAlpha, ToQRect(source), ToQRect(cell), drawing)
                 : DrawGraphicTransformed(target, picture.Opaque, ToQRect(source), ToQRect(cell), drawing);
}

}  // namespace tavomir
