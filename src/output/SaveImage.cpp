// The steps that turn SAVE's area of the target into the picture it writes.
#include "output/SaveImage.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

#include "platform/PalettePictures.h"
#include "vocabulary/LabColor.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Supplies the picture steps of SAVE as functions that leave their input untouched and return a
// new value. In the order of use, the content bounds narrow the area, the size limits fix the
// output, the area is drawn, scaled and turned, and its colours are reduced. Alpha comes last,
// either from parsed transparency items or from a mask picture. Likeness of colours is measured as
// a distance in Lab, both for finding content and for transparency items.
TLabColor LabOf(QRgb pixel) { return RgbToLab(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// The alpha a colour item gives a pixel, or -1 when the item does not reach it.
int ItemAlpha(const TTransparencyItem& item, QRgb pixel, const TLabColor& itemLab) {
    // Without likeness only the exact colour matches; the masks leave the alpha bytes out of the
    // comparison.
    if (item.Likeness == 0) return (pixel & 0xFFFFFF) == (item.Color & 0xFFFFFF) ? item.Alpha : -1;
    const int distance = LabDistance(LabOf(pixel), itemLab);
    if (distance > item.Likeness) return -1;
    if (!item.Graded) return item.Alpha;
    // The alpha rises from the item's own at distance 0 to 255 at the limit. With alpha 0 and
    // likeness 20, a distance of 5 gives 5 * 255 / 20 = 63.75, rounded to 64.
    return RoundHalfEvenInt(double(distance) * (255 - item.Alpha) / item.Likeness) + item.Alpha;
}

}  // namespace

// The length of an item decides its form, and other lengths are passed over. "#80FF0000020G" has
// 12 characters after the "#": alpha 0x80 = 128, colour FF0000, likeness 020 = 20, graded. Two
// digits alone set the base alpha, and six alone make a colour fully transparent. An item whose
// alpha is not hexadecimal is skipped.
TTransparency ParseTransparency(const QString& text, const std::function<QRgb(const QString& colorText)>& parseColor) {
    TTransparency transparency;
    for (const QString& item : text.split(u'#', Qt::SkipEmptyParts)) {
        bool ok = false;
        if (item.size() == 2) {
            const int alpha = item.toInt(&ok, 16);
            if (ok) transparency.BaseAlpha = alpha;
        } else if (item.size() == 6) {
            transparency.Colors.push_back({parseColor(u'#' + item), 0, 0, false});
        } else if (item.size() == 8 || item.size() == 11 || item.size() == 12) {
            const int alpha = item.left(2).toInt(&ok, 16);
            if (!ok) continue;
            const int likeness = item.size() >= 11 ? item.mid(8, 3).toInt() : 0;
            const bool graded = item.size() == 12 && item[11].toUpper() == u'G';
            transparency.Colors.push_back({parseColor(u'#' + item.mid(2, 6)), alpha, likeness, graded});
        }
    }
    return transparency;
}

// The top left pixel of the clipped area is taken as background; content is whatever lies further
// from it than the threshold. The result is in picture coordinates, and empty when nothing
// differs.
QRect FindContentBoundsByLab(const QImage& picture, const QRect& area, int threshold) {
    const QRect inside = area.intersected(picture.rect());
    if (inside.isEmpty()) return {};
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb reference = source.pixel(inside.topLeft()) | 0xFF000000u;
    const TLabColor referenceLab = LabOf(reference);
    // The bounds start inside out: for columns 10 to 19, left is 20 and right is 9. The first
    // content pixel sets them right, and right < left at the end means that none was found.
    int left = inside.right() + 1, top = inside.bottom() + 1, right = inside.left() - 1, bottom = inside.top() - 1;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb pixel = row[x] | 0xFF000000u;
            // Equal pixels are sorted out first, which spares the Lab conversion for plain
            // background.
            if (pixel == reference || LabDistance(LabOf(pixel), referenceLab) <= threshold) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < left) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A minimum lets a larger area raise the output, a maximum lets a smaller area lower it. The two
// booleans record that the requested size, not the area's, decided a side; only then are
// proportions restored, so KeepProportions without a limit changes nothing.
QSize LimitOutputSize(QSize area, QSize output, const TSizeLimits& limits) {
    int width = output.width();
    int height = output.height();
    bool minimumApplied = false;
    bool maximumApplied = false;
    if (limits.WidthAtLeast) {
        if (width < area.width()) width = area.width();
        else minimumApplied = true;
    } else if (limits.WidthAtMost) {
        if (area.width() < width) width = area.width();
        else maximumApplied = true;
    }
    if (limits.HeightAtLeast) {
        if (height < area.height()) height = area.height();
        else minimumApplied = true;
    } else if (limits.HeightAtMost) {
        if (area.height() < height) height = area.height();
        else maximumApplied = true;
    }
    // An empty area is sent back here because the ratio would divide by its height.
    if (!limits.KeepProportions || area.isEmpty()) return {width, height};
    const double ratio = double(area.width()) / area.height();
    // Area 300 by 200, output 400 by 100, both sides at most: the width drops to 300, the height
    // stays 100, and 300 / 100 is above the ratio 1.5, so the width becomes 150.
    if (maximumApplied) {
        // The largest rectangle of the area's proportions inside the output.
        if (double(width) / height > ratio) width = RoundHalfEvenInt(height * ratio);
        else height = RoundHalfEvenInt(width / ratio);
    }
    // The longer side stays and the other follows from it: for the same area, a minimum of 600 by
    // 300 becomes 600 by 400.
    if (minimumApplied) {
        if (width < height) width = RoundHalfEvenInt(height * ratio);
        else height = RoundHalfEvenInt(width / ratio);
    }
    return {width, height};
}

// The size is the one before turning: 400 by 300 turned by 90 degrees comes back as 300 by 400.
QImage RenderArea(const QImage& target, const QRect& area, QSize size, bool smooth, int degrees) {
    QImage unturned(size, QImage::Format_ARGB32);
    unturned.setDotsPerMeterX(target.dotsPerMeterX());
    unturned.setDotsPerMeterY(target.dotsPerMeterY());
    // A new QImage holds undefined pixels, so it is cleared before drawing.
    unturned.fill(Qt::transparent);
    {
        // The block ends the painter before the image is turned or returned.
        QPainter painter(&unturned);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
        painter.drawImage(QRect(QPoint(0, 0), size), target, area);
    }
    if (degrees == 0) return unturned;
    return unturned.transformed(QTransform().rotate(degrees));
}

// Each reduction goes back to 32 bits per pixel, so later steps can read QRgb values while the
// colours stay reduced.
QImage ReduceBitPlanes(const QImage& picture, int bitPlanes) {
    const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
    switch (bitPlanes) {
        case 4: return picture.convertToFormat(QImage::Format_Indexed8, SixteenColorPalette()).convertToFormat(format);
        case 8: return picture.convertToFormat(QImage::Format_Indexed8).convertToFormat(format);
        case 16: return picture.convertToFormat(QImage::Format_RGB16).convertToFormat(format);
        default: return picture;
    }
}

QImage ApplyTransparency(const QImage& picture, const TTransparency& transparency) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    std::vector<TLabColor> itemLabs;
    // Converted once per item instead of once per pixel.
    for (const TTransparencyItem& item : transparency.Colors) itemLabs.push_back(LabOf(item.Color));
    for (int y = 0; y < result.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            int alpha = transparency.BaseAlpha >= 0 ? transparency.BaseAlpha : 255;
            for (std::size_t index = 0; index < transparency.Colors.size(); ++index) {
                const int itemAlpha = ItemAlpha(transparency.Colors[index], row[x], itemLabs[index]);
                // The last item that reaches the pixel wins. With "#80#00FFFFFF" white gets alpha
                // 0 and everything else 128.
                if (itemAlpha >= 0) alpha = std::min(itemAlpha, 255);
            }
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), alpha);
        }
    }
    return result;
}

// The mask is stretched to the picture, and its alpha replaces the picture's own; its colours are
// ignored. Neither side of the mask may be 0, which the caller ensures by testing for a null
// picture.
QImage ApplyMask(const QImage& picture, const QImage& mask) {
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    const QImage alphaSource = mask.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        // Rounding can run past the last row: with 100 picture rows and 50 mask rows, row 99 gives
        // 49.5, rounded to 50, and is held at 49.
        const int maskY = std::min(RoundHalfEvenInt(double(y) * alphaSource.height() / result.height()),
                                   alphaSource.height() - 1);
        auto* row = reinterpret_cast<QRgb*>(result.scanLine(y));
        const auto* maskRow = reinterpret_cast<const QRgb*>(alphaSource.constScanLine(maskY));
        for (int x = 0; x < result.width(); ++x) {
            const int maskX = std::min(RoundHalfEvenInt(double(x) * alphaSource.width() / result.width()),
                                       alphaSource.width() - 1);
            row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), qAlpha(maskRow[maskX]));
        }
    }
    return result;
}

}  // namespace tavomir
