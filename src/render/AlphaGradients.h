// Transparency that runs across a picture: a linear ramp along an angle, or a fade outward from a
// centre as a circle, ellipse, rectangle, rhombus, cone or star; and the alpha of a PNG mask.
// They change only the alpha of a 32-bit (ARGB32) picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include "vocabulary/TDrawParams.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// Shapes of the shaped gradient, and the gradient codes that choose them.
enum class TAlphaShape { Circle = 0, Ellipse = 1, Rectangle = 2, Rhombus = 3, Cone = 4, Star = 5 };

// The marks of a draw-parameter text and the extent of the transition, shared by both kinds.
struct TGradientMarks {
    bool FlagBang = false;     // "!": inverted
    bool FlagDollar = false;   // "$": out and back
    bool FlagPercent = false;  // "%": both
    int Extent = 100;          // percent of the distance the transition covers
};

struct TShapedGradient {
    TAlphaShape Shape = TAlphaShape::Circle;
    int Points = 0;  // of a star
    double CenterX = 0.5;  // fractions of the width and height
    double CenterY = 0.5;
    double Rotation = 0;  // degrees
    double StarFactor = 0;
    double Twist = 0;
    double Scatter = 0;  // degrees of random turn per pixel
};

// a - m * trunc(a / m).
double FloatMod(double m, double a);

// Chooses the linear or shaped gradient by the record's gradient code; the random generator turns
// the angle of each pixel when the record's scatter is not 0.
void ApplyAlphaGradient(QImage& picture, const TDrawParams& params, TProgramRandom& random);
// Pixels of alpha 0 are left alone; the start point gets alpha2 (0: transparent), the end alpha.
void ApplyLinearAlphaGradient(QImage& picture, QPoint start, QPoint end, const TGradientMarks& marks, int alpha2,
                              int alpha);
// The centre keeps alpha and the picture fades outward toward alpha2.
void ApplyShapedAlphaGradient(QImage& picture, int alpha, int alpha2, const TShapedGradient& shape,
                              const TGradientMarks& marks, TProgramRandom& random);
// Each pixel takes the alpha of the mask's pixel at its place, the mask stretched over the
// picture by nearest pixel; with takeSmaller the smaller of that and its own. A file that is not a
// PNG with an alpha channel (colour types 4 and 6) changes nothing.
void ApplyPngAlphaMask(QImage& picture, const QString& fileName, bool takeSmaller);
// The mask of such a file, decoded (ARGB32); null when the file is no regular PNG with alpha.
QImage ReadPngAlphaMask(const QString& fileName);
// The same with a mask already decoded; a null mask changes nothing.
void ApplyAlphaMask(QImage& picture, const QImage& mask, bool takeSmaller);

}  // namespace tavomir
