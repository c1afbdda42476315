// The picture pieces of ICONS and PATTERN.
#include "render/IconPictures.h"

#include <QFileInfo>

#include <cmath>

#include "render/DrawParamTexts.h"
#include "render/TExecutorParameters.h"
#include "deck/ImageAddresses.h"
#include "deck/TDeck.h"
#include "geometry/Geometry.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

QString ValueOr(const TExecutorParameters& parameters, int index, const QString& fallback) {
    const QString value = parameters.ForCard(index).trimmed();
    return value.isEmpty() ? fallback : value;
}

double EvaluateOrZero(TDeck& deck, const QString& text) {
    const double value = deck.EvaluateWithCounters(text);
    return std::isfinite(value) ? value : 0;
}

std::optional<TDrawParams> ReadGivenAlpha(TDeck& deck, const TExecutorParameters& parameters, int index) {
    const QString text = parameters.ForCard(index).toUpper().trimmed();
    if (text.isEmpty()) return std::nullopt;
    TDrawParams params = deck.Resources().DrawParams();
    InitDrawParams(params);
    ParseDrawParams(deck, text, params);
    return params;
}

TDrawParams ResetAlpha(TDeck& deck) {
    TDrawParams params = deck.Resources().DrawParams();
    InitDrawParams(params);
    return params;
}

QString IconFilePath(TDeck& deck, TLog& log, const QString& reference, const QString& written) {
    const QString cleaned = CleanFilePath(written);
    if (cleaned.isEmpty()) return cleaned;
    if (const QString found = deck.FindScriptFile(cleaned); !found.isEmpty()) return QFileInfo(found).absoluteFilePath();
    const QString fetched = ResolveImageUrl(cleaned, reference, deck.Document().WorkFolder, log);
    const QString found = deck.FindScriptFile(fetched);
    return found.isEmpty() ? cleaned : QFileInfo(found).absoluteFilePath();
}

TTileArea ReadTileArea(TDeck& deck, const TExecutorParameters& parameters, int xIndex, bool canvas) {
    TTileArea tiles;
    const int x = deck.ParsePosX(parameters.ForCard(xIndex), canvas);
    const int y = deck.ParsePosY(parameters.ForCard(xIndex + 1), canvas);
    const int width = deck.ParseWidth(parameters.ForCard(xIndex + 2), canvas);
    const int height = deck.ParseHeight(parameters.ForCard(xIndex + 3), canvas);
    tiles.Area = {x, y, x + width, y + height};
    const QString objectWidth = parameters.ForCard(xIndex + 4);
    const QString objectHeight = parameters.ForCard(xIndex + 5);
    tiles.ObjectWidth = deck.ParseWidth(objectWidth, canvas);
    tiles.ObjectHeight = deck.ParseHeight(objectHeight, canvas);
    tiles.ObjectWidthF = deck.ParseWidthF(objectWidth, canvas);
    tiles.ObjectHeightF = deck.ParseHeightF(objectHeight, canvas);
    return tiles;
}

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

std::optional<TRectLTRB> IconGridCellBySettings(bool wholePixels, bool fractional, const TItemArrangement& item) {
    if (!wholePixels) return IconGridCellFloat(item);
    return fractional ? ArrangeItemInFrameF(item) : ArrangeItemInFrame(item);
}

TComposeResult DrawIconPicture(QImage& target, const TIconPicture& picture, bool nFlag, const TRectLTRB& source,
                               const TRectLTRB& cell, const TPictureDrawing& drawing) {
    const bool alpha = (nFlag || picture.Png) && (picture.Loaded.HasTransparency || picture.Loaded.HasPalette) &&
                       !picture.WithAlpha.isNull();
    return alpha ? DrawBitmap32Transformed(target, picture.WithAlpha, ToQRect(source), ToQRect(cell), drawing)
                 : DrawGraphicTransformed(target, picture.Opaque, ToQRect(source), ToQRect(cell), drawing);
}

}  // namespace tavomir
