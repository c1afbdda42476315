// Layer pictures of the visual editor's objects.
#include "visual/VisualLayerPicture.h"

#include <QPainter>

#include <cmath>

#include "deck/TDeck.h"
#include "platform/PixelBudget.h"
#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

bool FlagsAskTransparency(const QString& otherParams) {
    const QString flags = CommaItem(otherParams, 2).toUpper();
    return flags.contains(u'T') || flags.contains(u'B');
}

void MakeTransparent(TVisualLayer& layer) {
    layer.DrawMode = TVisualDrawMode::Transparent;
    layer.OuterColor = VisualOuterColor;
}

}  // namespace

void PutPictureInLayer(TVisualLayer& layer, const TFloatRect& place, const QImage& rendered, const QRect& source) {
    layer.Location = place;
    const double width = std::ceil(double(place.Right) - place.Left);
    const double height = std::ceil(double(place.Bottom) - place.Top);
    // A place far beyond the card keeps no picture rather than taking gigabytes.
    if (width < 1 || height < 1 || !FitsPixelBudget(width, height, MaxWorkBitmapPixels)) {
        layer.Picture = QImage();
        return;
    }
    layer.Picture = QImage(int(width), int(height), QImage::Format_ARGB32);
    if (layer.Picture.isNull()) return;
    layer.Picture.fill(VisualOuterColor);
    const QRect area = source.intersected(rendered.rect());
    if (area.isEmpty()) return;
    QPainter painter(&layer.Picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(layer.Picture.rect()), rendered, QRectF(area));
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
            layer.MasterAlpha = 127;
            break;
        default:
            layer.DrawMode = TVisualDrawMode::Opaque;
            break;
    }
}

}  // namespace tavomir
