// RenderGraphicToTempBmp: an area of a bitmap as a temporary bitmap file.
#include "render/TempBackgroundBitmap.h"

#include <QFileInfo>

#include <cmath>

#include "deck/TDeck.h"
#include "platform/FileResult.h"
#include "platform/ImageWriters.h"
#include "platform/PixelBudget.h"
#include "platform/TempFiles.h"
#include "render/BitmapRotation.h"
#include "render/DrawGraphicTransformed.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Copies an area of a picture into a new bitmap, scaled, mirrored and optionally turned, and
// writes it to a temporary BMP. Each working bitmap starts out filled with the background, which
// shows wherever the copy does not reach. An unusable size or a failed allocation returns an empty
// result before a file name is made.
QImage FilledBitmap(const QSize& size, TColor background) {
    QImage bitmap(size, QImage::Format_RGB32);
    if (!bitmap.isNull()) {
        const TRgbBytes rgb = ColorToRgbBytes(background);
        bitmap.fill(qRgb(rgb.Red, rgb.Green, rgb.Blue));
    }
    return bitmap;
}

// Needs a bitmap of at least one pixel each way, which the size check in RenderGraphicToTempBmp
// ensures.
std::array<TColor, 4> CornerColors(const QImage& bitmap) {
    const int right = bitmap.width() - 1;
    const int bottom = bitmap.height() - 1;
    return {PixelToColor(bitmap.pixel(0, 0)), PixelToColor(bitmap.pixel(right, 0)),
            PixelToColor(bitmap.pixel(0, bottom)), PixelToColor(bitmap.pixel(right, bottom))};
}

}  // namespace

TTempBackground RenderGraphicToTempBmp(const QImage& graphic, const QRect& area, const TDeck& deck,
                                       TCardState& state,
                                       const TTempBackgroundCopy& copy) {
    // An area 500 wide at scale 2 gives 251 pixels.
    const double width = std::round(area.width() * 1.004 / copy.Scale);
    const double height = std::round(area.height() * 1.004 / copy.Scale);
    // Written as a negated test so that NaN is refused too, before the casts to int.
    if (!(width >= 1 && height >= 1) || !FitsPixelBudget(width, height, MaxBitmapPixels)) return {};
    const QSize size(static_cast<int>(width), static_cast<int>(height));
    QImage drawn = FilledBitmap(size, copy.Background);
    if (drawn.isNull()) return {};
    TPictureDrawing drawing = DeckPictureDrawing(deck, state);
    InitIdentityQuad(drawing.Corners);
    drawing.MirrorH = copy.MirrorHorizontally;
    drawing.MirrorV = copy.MirrorVertically;
    // A COLOR text that cannot be read leaves the plain background, which still lies under the text.
    static_cast<void>(DrawGraphicTransformed(drawn, graphic, area, QRect(QPoint(0, 0), size), drawing));
    // Only exactly 360 skips the turn; an angle of 0 still goes through RotateBitmap.
    if (copy.Angle != 360) {
        QImage turned = FilledBitmap(size, copy.Background);
        if (turned.isNull()) return {};
        RotateBitmap(drawn, turned, false, copy.Angle, state.Carried.Run.Settings.FastRotate);
        drawn = turned;
    }
    TTempBackground result;
    // Taken after any turn and before writing, so the corners are returned even when the file
    // fails and FileName stays empty.
    result.Corners = CornerColors(drawn);
    const QString fileName = MakeTempFileName(QStringLiteral("temp"), QStringLiteral(".bmp"));
    if (WriteFileReplacing(fileName, EncodeBmp(drawn, deck.Geometry().Dpi)) && QFileInfo::exists(fileName))
        result.FileName = fileName;
    return result;
}

}  // namespace tavomir
