// Turning pictures before they are placed: quarter turns by pixel copies, any other angle about
// the centre with the uncovered corners in a background colour, and the turn of 32-bit pictures
// through their alpha. A positive angle turns clockwise on the screen. Opaque pictures are
// QImage RGB32, pictures with alpha ARGB32.
#pragma once

#include <QImage>
#include <QRgb>

#include "render/PictureResampler.h"

namespace tavomir {

// True for whole numbers of degrees that are multiples of 90 (0, -90, 450; not 45 or 90.5).
bool IsMultipleOf90(double angle);

// fastRotate is the "fast_rotate" setting: quarter turns then give the destination the turned
// size themselves; without it they stretch the source into the destination's turned shape.
// Quarter turns by IsMultipleOf90, any other angle with RotateFree, the background taken from the
// destination's top-left pixel.
void RotateBitmap(const QImage& source, QImage& destination, bool trimBorder, double angle, bool fastRotate);
// The same with the background from the source's top-left pixel.
void RotateBitmapOnSourceBack(const QImage& source, QImage& destination, bool trimBorder, double angle,
                              bool fastRotate);
void RotateQuarterTurns(const QImage& source, QImage& destination, int angle, bool fastRotate);
// A destination of the source's size is turned in place; another size gets the source centred in
// a square of its larger side, turned, and cut to it.
void RotateFree(const QImage& source, QImage& destination, bool backgroundFromDestination, bool trimBorder,
                double angle);
// Turns the picture about its centre; what nothing covers takes the background. trimBorder drops
// the picture's one-pixel frame, which moves it one pixel up and left.
void RotateGdiPlus(QImage& bitmap, QRgb background, bool trimBorder, double angle);
// Turns a 32-bit picture about its centre; grow makes it as large as the turned bounds; what
// nothing covers is outerColor with fillOuter, else transparent black.
void RotateBitmap32(QImage& bitmap, bool grow, bool fillOuter, double angle, QRgb outerColor = 0,
                    TStretchFilter filter = TStretchFilter::Linear);
// The destination becomes the source turned, grown to the turned bounds.
void RotateBitmap32Copy(const QImage& source, QImage& destination, double angle);

}  // namespace tavomir
