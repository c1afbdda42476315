// The raised or pressed look of a rectangle: four bands along its edges, mitred at the corners,
// each lightening or darkening the pixels by a percentage.
#pragma once

#include <QImage>
#include <QRgb>

namespace tavomir {

// A positive percentage moves each channel toward 255 by that share of what is left to it, a
// negative one toward 0 by that share of its value; the alpha stays.
QRgb ShadePixel(int percentage, QRgb pixel);

// The percentages of the four bands.
struct TBevelShades {
    int Top = 0;
    int Left = 0;
    int Right = 0;
    int Bottom = 0;
};

// The box whose edges get the bands, the bands' width in pixels, and whether their shade fades to
// nothing at their inner edge.
struct TBevel {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int Depth = 0;
    bool Gradient = false;
    TBevelShades Shades;
};

// Shades the bands of the box on a 32-bit bitmap, pixels outside the bitmap skipped. Each band
// reaches the 45-degree diagonals from the corners; a pixel on a diagonal is shaded by both bands
// that meet there, left, right, top and bottom in that order.
void DrawBevel(QImage& bitmap, const TBevel& bevel);

}  // namespace tavomir
