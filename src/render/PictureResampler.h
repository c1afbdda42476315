// Resampling of 32-bit pictures: stretching an area to another size, and single samples at real
// positions for transformed pictures, with the stretch filters of IMAGEFILTER. The four channels
// are filtered each on its own, as the pixels come (not premultiplied).
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QTransform>

#include <functional>

namespace tavomir {

// IMAGEFILTER's codes. Draft averages boxes of pixels when it shrinks and is linear when it
// grows; Linear and the kernels widen their reach when they shrink, so that every source pixel
// counts.
enum class TStretchFilter { Nearest = 0, Draft = 1, Linear = 2, Cosine = 3, Spline = 4, Lanczos = 5, Mitchell = 6 };

// Codes outside 0 to 6 give Linear, the default.
TStretchFilter StretchFilterFromCode(int code);

// Receives one row of the result: its index in the target and the window's width of pixels.
using TRowConsumer = std::function<void(int targetRow, const QRgb* pixels)>;

// Stretches the area (0, 0) .. sourceSize of the 32-bit picture to targetSize and hands over the
// rows of the window (a part of the target rectangle) top to bottom. Axes whose sizes agree are
// copied, not filtered.
void StretchRows(const QImage& picture, QSize sourceSize, QSize targetSize, const QRect& window,
                 TStretchFilter filter, const TRowConsumer& consume);
// The whole stretched area as a new ARGB32 picture.
QImage StretchPicture(const QImage& picture, QSize sourceSize, QSize targetSize, TStretchFilter filter);

// The picture's colour at the real position (pixel centres lie at half pixels), edges repeated.
QRgb SamplePicture(const QImage& picture, double x, double y, TStretchFilter filter);

// Every pixel of the 32-bit target that the transformation carries some part of the picture onto
// takes the picture's colour there; the others keep theirs.
void TransformPictureInto(const QImage& picture, const QTransform& forward, QImage& target, TStretchFilter filter);

}  // namespace tavomir
