// One seed of a Voronoi diagram: its point, colour, weight and the gradient colours of its cell.
#pragma once

#include <QPointF>
#include <QString>

#include <cstdint>
#include <functional>

#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

// A colour split into its channels, in the order the pixel rows of a bitmap hold them.
struct TBgr {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
};

// Turns one colour text ("#" and six digits or colour letters) into a packed colour; the deck's
// colour parser, which also resolves the deck's colour variables.
using TColorParser = std::function<std::uint32_t(const QString& colorText)>;

class TVoroSeed {
public:
    // The colour list is read seven characters at a time, each piece through the parser.
    TVoroSeed(QPointF point, std::uint32_t color, double weight, const QString& colorList,
              const TColorParser& parseColor);

    // The colour at a fraction (0 to 1) along the colour list, interpolated between neighbours;
    // meant for seeds with more than one colour.
    TBgr ColorAt(double fraction) const;

    void SetMaxDistance(double value) { MaxDistance = value; }
    void SetMinDistance(double value) { MinDistance = value; }

    QPointF Point;
    std::uint32_t Color = 0;
    double Weight = 1.0;      // divides the distances; never 0
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    // The largest weighted distance from the seed to a pixel of its cell, reset for each drawing.
    double MaxDistance = 0.0;
    int ColorCount = 1;
    TarColors Colors;
    // The smallest unweighted distance to any other seed, reset for each drawing.
    double MinDistance = 2147483647.0;
};

}  // namespace tavomir
