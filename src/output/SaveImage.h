// The picture that SAVE writes: the area of the target, cropped to its content, sized, turned,
// reduced in colours and given its transparency. Each step is a function of its own so that the
// executor reads as the list of them.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>
#include <vector>

namespace tavomir {

// One transparency item of SAVE: a colour given an alpha, exactly or within a L*a*b* distance.
struct TTransparencyItem {
    QRgb Color = 0;
    int Alpha = 0;
    int Likeness = 0;     // 0: the exact colour only
    bool Graded = false;  // the alpha grows with the distance up to the likeness
};

struct TTransparency {
    int BaseAlpha = -1;  // a two-digit item: every pixel's alpha first; -1 when none
    std::vector<TTransparencyItem> Colors;
    bool IsEmpty() const { return BaseAlpha < 0 && Colors.empty(); }
};

// "#xx", "#rrggbb", "#xxrrggbb", "#xxrrggbbzzz" and "#xxrrggbbzzzG" items written one after the
// other; items of other lengths are ignored. The colour digits go through the parser given.
TTransparency ParseTransparency(const QString& text, const std::function<QRgb(const QString& colorText)>& parseColor);

// The bounds inside the area of the pixels whose L*a*b* distance from the area's top-left pixel
// exceeds the threshold; empty when there are none.
QRect FindContentBoundsByLab(const QImage& picture, const QRect& area, int threshold);

// How W, E, B, N and P change the output size of an area.
struct TSizeLimits {
    bool WidthAtLeast = false;   // W
    bool WidthAtMost = false;    // E
    bool HeightAtLeast = false;  // B
    bool HeightAtMost = false;   // N
    bool KeepProportions = false;  // P
};
QSize LimitOutputSize(QSize area, QSize output, const TSizeLimits& limits);

// The area drawn into a picture of the size, smoothly when resampling, then turned by the quarter
// turns (0, 90, 180 or 270 degrees clockwise; 90 and 270 swap the sides).
QImage RenderArea(const QImage& target, const QRect& area, QSize size, bool smooth, int degrees);

// The picture reduced to the colours of 4, 8 or 16 bit planes (24 keeps it); the picture keeps its
// 32-bit format, so the writers see the reduced colours.
QImage ReduceBitPlanes(const QImage& picture, int bitPlanes);

// The picture with an alpha channel set by the transparency items (later items win).
QImage ApplyTransparency(const QImage& picture, const TTransparency& transparency);
// The picture with the alpha of the mask at the proportional position of each pixel.
QImage ApplyMask(const QImage& picture, const QImage& mask);

}  // namespace tavomir
