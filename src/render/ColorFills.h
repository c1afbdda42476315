// The procedural fills of an area of a card bitmap: a value-noise texture, a random pattern of
// colours, the gradient along one or several axes, and the shaped gradients. Each can be kept to
// the pixels of one mask colour, which is how shapes get their gradients.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <vector>

#include "deck/TDeckDrawingProperties.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// Only pixels of this colour change while the switch is on.
struct TFillMask {
    bool On = false;
    TColor Color = 0;
    bool Admits(QRgb pixel) const { return !On || PixelToColor(pixel) == Color; }
};

// Rows Top..Bottom - 1 and columns Left..Right - 1, clipped to the bitmap. The fills paint 32-bit
// bitmaps (with or without alpha) and leave any other format alone.
struct TFillArea {
    TRectLTRB Rect;
    TFillMask Mask;
};

// Smooth value noise over the colours: octaves smoothed grids of periods 1, 2, 4 ..., the
// smoothest weighing most; compression pushes the noise toward the outer colours (> 1) or the
// inner ones (< 0). Exactly white and black, in either order, give grey levels.
void TextureFill(QImage& bitmap, const TFillArea& area, const std::vector<TColor>& colors, double compression,
                 int smoothPasses, int octaves, TProgramRandom& random);

// Every pixel a random colour of the list, or with a spread (percent) a random colour along the
// segments between consecutive colours; smear n lets a pixel repeat its left neighbour with
// probability 1 - 1/(5n), with knownOnly only when that neighbour's colour is one the pattern makes.
struct TRandomPattern {
    int Smear = 0;
    int SmoothPasses = 1;
    int Spread = 0;
    bool KnownOnly = false;
};
void RandomPatternFill(QImage& bitmap, const TFillArea& area, const std::vector<TColor>& colors,
                       const TRandomPattern& pattern, TProgramRandom& random);

// One axis of a gradient: the point the colours start from (they end at its mirror through the
// centre), its angle in degrees, its colour list and the point that weighs it under rule P.
struct TGradientAxis {
    QPoint End;
    double Angle = 0;
    QString Colors;
    QPoint WeightPoint;
};

// How a pixel between several axes takes its colour.
enum class TSectorRule { Nearest = 0, Farthest = 1, AverageOfTwo = 2, AverageOfAll = 3, ByPointDistance = 4 };

// The colours of the list from one point to another, constant beyond both; nothing is painted
// when the points coincide. The map is the profile that turns segments into steps.
void LinearGradientFill(QImage& bitmap, const TFillArea& area, QPoint from, QPoint to, const QString& colors,
                        const QString& map, TProgramRandom& random);
// Each pixel coloured from the axes around its angle about the centre by the sector rule
// (TSectorRule's numbers; any other leaves the pixels as they are).
void MultiAxisGradientFill(QImage& bitmap, const TFillArea& area, QPoint centre, const std::vector<TGradientAxis>& axes,
                           const QString& map, int sectorRule, TProgramRandom& random);

enum class TGradientShape { Circle = 0, Ellipse = 1, Square = 2, Rhombus = 3, Conic = 4, Star = 5 };

// The shape and the GRADIENTS settings a shaped gradient reads: compression, rotation, factor,
// twist, scatter and map; the point is the centre when usePoint is on.
struct TShapedGradient {
    TGradientShape Shape = TGradientShape::Circle;
    int StarPoints = 5;
    bool UsePoint = false;
    TDeckGradient Settings;
};
// Colours by the distance from the centre measured in the shape: the area's corners reach the
// last colour of a circle centred in the area.
void ShapedGradientFill(QImage& bitmap, const TFillArea& area, const std::vector<TColor>& colors,
                        const TShapedGradient& shape, TProgramRandom& random);

}  // namespace tavomir
