// Layer pictures of the visual editor's objects.
#include "visual/VisualLayerPicture.h"

#include <QPainter>
#include <QSize>

#include <algorithm>
#include <cmath>

#include "deck/TDeck.h"
#include "platform/PixelBudget.h"
#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

bool FlagsAskTransparency(const QString& otherParams) {
    // Upper-cased first, so the flags count in either letter case.
    const QString flags = CommaItem(otherParams, 2).toUpper();
    return flags.contains(u'T') || flags.contains(u'B');
}

// The view stretches the picture over the place, so a line of percentages in the thousands keeps
// a picture a few cards large rather than one of gigabytes.
QSize LayerPictureSize(const TFloatRect& place, const TFloatRect& cardArea) {
    constexpr double CardsPerSide = 4;
    // A card side below 100 counts as 100, so that a tiny card area still allows a usable picture.
    // An area 300 wide limits the picture to 1200.
    const double widthLimit = CardsPerSide * std::max<double>(cardArea.Right - cardArea.Left, 100);
    const double heightLimit = CardsPerSide * std::max<double>(cardArea.Bottom - cardArea.Top, 100);
    const double width = std::ceil(std::min<double>(double(place.Right) - place.Left, widthLimit));
    const double height = std::ceil(std::min<double>(double(place.Bottom) - place.Top, heightLimit));
    // Written as a negated test so that a NaN side is refused too, along with empty and reversed
    // places. The empty size tells the caller to make no picture.
    if (!(width >= 1 && height >= 1) || !FitsPixelBudget(width, height, MaxWorkBitmapPixels)) return {};
    return {int(width), int(height)};
}

void MakeTransparent(TVisualLayer& layer) {
    layer.DrawMode = TVisualDrawMode::Transparent;
    // The same colour that PutPictureInLayer clears the picture with.
    layer.OuterColor = VisualOuterColor;
}

}  // namespace

void PutPictureInLayer(TVisualLayer& layer, const TFloatRect& place, const TFloatRect& cardArea, const QImage& rendered,
                       const QRect& source) {
    // Set before the size is checked, so the layer moves even when it ends up without a picture.
    layer.Location = place;
    const QSize size = LayerPictureSize(place, cardArea);
    layer.Picture = size.isEmpty() ? QImage() : QImage(size, QImage::Format_ARGB32);
    if (layer.Picture.isNull()) return;
    // A new QImage has undefined pixels, so it must be filled before the early return below.
    layer.Picture.fill(VisualOuterColor);
    // Only the part inside the rendered card is used, and that part is stretched over the whole
    // picture.
    const QRect area = source.intersected(rendered.rect());
    if (area.isEmpty()) return;
    QPainter painter(&layer.Picture);
    // Copies the rendered pixels with their alpha instead of blending them with the outer colour
    // beneath.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(layer.Picture.rect()), rendered, QRectF(area));
}

void SetPictureAlpha(QImage& picture, std::uint8_t alpha) {
    if (picture.isNull()) return;
    // The loop below reads each line as 32-bit ARGB values, so the format has to match first.
    if (picture.format() != QImage::Format_ARGB32) picture.convertTo(QImage::Format_ARGB32);
    const QRgb alphaBits = QRgb(alpha) << 24;
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        // The mask clears the old alpha byte: 0xFF102030 with alpha 127 becomes 0x7F102030.
        for (int x = 0; x < picture.width(); ++x) line[x] = (line[x] & 0x00FFFFFF) | alphaBits;
    }
}

void ApplyLayerDrawMode(TVisualLayer& layer, std::uint8_t layerMode, const TDeck& deck, const QString& otherParams) {
    switch (layerMode) {
        case 1:
            MakeTransparent(layer);
            break;
        case 2:
            if (deck.CardState().Font.FontTransparent) MakeTransparent(layer);
            break;
        case 3:
            if (FlagsAskTransparency(otherParams)) MakeTransparent(layer);
            break;
        case 4:
            layer.DrawMode = TVisualDrawMode::Blend;
            // 127 of 255 is about half.
            layer.MasterAlpha = 127;
            break;
        default:
            layer.DrawMode = TVisualDrawMode::Opaque;
            break;
    }
}

}  // namespace tavomir
