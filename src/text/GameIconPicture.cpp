// One glyph of the game-icon font as a transparent PNG.
#include "text/GameIconPicture.h"

#include <cmath>

#include "platform/PixelBudget.h"
#include "platform/PngWriter.h"
#include "platform/ScreenResolution.h"
#include "text/THtmlLayout.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {

namespace {

constexpr int IconDpi = 300;
// The page's CSS pixels are screen pixels; the picture has 300 of them an inch.
constexpr double IconZoom = IconDpi / ScreenPixelsPerInch;

// The result runs from 0 for equal colours to 3 * 255 * 255 = 195075 between black and white, well
// within an int. The alpha channel is not compared.
int SquaredDistance(QRgb first, QRgb second) {
    const int red = qRed(first) - qRed(second);
    const int green = qGreen(first) - qGreen(second);
    const int blue = qBlue(first) - qBlue(second);
    return red * red + green * green + blue * blue;
}

QRgb IconColorOf(const QString& colorText) {
    const TRgbBytes channels = ColorTextChannels(colorText);
    return qRgb(channels.Red, channels.Green, channels.Blue);
}

}  // namespace

// The layout library centres by text alignment and line height (it has no flexible boxes); the
// square's side is given in CSS pixels, which the zoom turns into the picture's pixels.
QString GameIconPage(const QString& reference, const QString& family, int sizeInPixels, const QString& colorText) {
    // The font size is rounded to whole CSS pixels, while the side keeps three decimals, so that
    // after the zoom the square matches the picture's width closely.
    const long fontSize = std::lround(sizeInPixels * ScreenPixelsPerInch / IconDpi);
    const QString side = QString::number(sizeInPixels / IconZoom, 'f', 3);
    // The reference goes in unescaped, since escaping would turn its "&" into plain text; it must
    // therefore be valid markup already. All five values are filled in by one arg call, so a "%2"
    // inside one of them is not replaced in turn.
    return QStringLiteral("<html><body style=\"background-color: white; margin: 0;\"><p style=\"color: %1; "
                          "font-family:'%2'; font-size:%3px; margin: 0; text-align: center; height: %4px; "
                          "line-height: %4px;\">%5</p></body></html>")
        .arg(colorText.toHtmlEscaped(), family.toHtmlEscaped(), QString::number(fontSize), side, reference);
}

// The alpha is the pixel's share of squared distance from white: white gives 0 and the icon colour
// 255. For a black icon, a grey of 64 has distances 109443 from white and 12288 from black, which
// gives 229. The squares make the edge steeper than a linear scale, which would give 191.
int GameIconAlpha(QRgb pixel, QRgb iconColor) {
    const double fromWhite = SquaredDistance(pixel, qRgb(255, 255, 255));
    const double fromColor = SquaredDistance(pixel, iconColor);
    // Both distances are 0 only for a white pixel of a white icon; returning here avoids dividing
    // 0 by 0 and makes the pixel transparent.
    if (fromWhite + fromColor < 0.0001) return 0;
    return static_cast<int>(std::lround(fromWhite / (fromWhite + fromColor) * 255));
}

// Only the alpha is computed; red, green and blue stay as painted. Format_ARGB32 is not
// premultiplied, so the channels can be stored next to any alpha.
QImage GameIconWithAlpha(const QImage& paintedOnWhite, QRgb iconColor) {
    QImage picture = paintedOnWhite.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), GameIconAlpha(row[x], iconColor));
    }
    return picture;
}

QImage PaintGameIconPage(const QString& page, int sizeInPixels) {
    QImage picture(sizeInPixels, sizeInPixels, QImage::Format_RGB32);
    if (picture.isNull()) return picture;
    // A new QImage is uninitialised, and GameIconAlpha measures from white, so a pixel the page
    // leaves unpainted must be white to end up transparent.
    picture.fill(Qt::white);
    THtmlLayout layout(page, QString());
    layout.Layout(sizeInPixels, sizeInPixels, IconZoom);
    layout.Paint(picture);
    return picture;
}

TFileResult RenderGameIconPng(const QString& fileName, const QString& reference, const QString& family,
                              int sizeInPixels, const QString& colorText) {
    if (sizeInPixels < 1) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no icon size")));
    // Checked before painting, because the picture's memory grows with the square of the size.
    if (!FitsPixelBudget(sizeInPixels, sizeInPixels, MaxBitmapPixels))
        return TFileResult::Failed(UnableToWrite(fileName, OverPixelBudgetText(sizeInPixels, sizeInPixels, MaxBitmapPixels)));
    const QImage painted = PaintGameIconPage(GameIconPage(reference, family, sizeInPixels, colorText), sizeInPixels);
    if (painted.isNull()) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("not enough memory")));
    TPngOptions options;
    options.Alpha = true;
    options.DotsPerMeter = DpiToDotsPerMeter(IconDpi);
    // The colour must come from the same text the page was painted with; otherwise fully covered
    // pixels would not reach alpha 255. The file is first touched here, after every check has
    // passed.
    return WriteFileReplacing(fileName, EncodePng(GameIconWithAlpha(painted, IconColorOf(colorText)), options).File);
}

}  // namespace tavomir
