// One seed of a Voronoi diagram: its point, colour, weight and the gradient colours of its cell.
#include "geometry/TVoroSeed.h"

#include <algorithm>
#include <cmath>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

namespace {

TBgr SplitColor(std::uint32_t color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    return {rgb.Blue, rgb.Green, rgb.Red};
}

// Halves go to the even neighbour, as every pixel computation of the program rounds.
std::uint8_t MixChannel(std::uint8_t from, std::uint8_t to, double position) {
    const double value = std::nearbyint(from + position * (to - from));
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}

}  // namespace

TVoroSeed::TVoroSeed(QPointF point, std::uint32_t color, double weight, const QString& colorList,
                     const TColorParser& parseColor)
    : Point(point), Color(color), Weight(weight == 0.0 ? 1.0 : weight) {
    const TBgr channels = SplitColor(color);
    Blue = channels.Blue;
    Green = channels.Green;
    Red = channels.Red;
    for (qsizetype start = 0; start < colorList.size(); start += ColorTextLength)
        Colors.push_back(parseColor(colorList.mid(start, ColorTextLength)));
    ColorCount = Colors.empty() ? 1 : static_cast<int>(Colors.size());
}

TBgr TVoroSeed::ColorAt(double fraction) const {
    if (Colors.empty()) return {Blue, Green, Red};
    const int count = static_cast<int>(Colors.size());
    const double segment = 1.0 / (count - 1);
    const double scaled = fraction / segment;
    // Compared before converting, so that a fraction outside 0 to 1 never makes a wild index:
    // below 0 gives the first colour, from the end on the last.
    if (!(scaled >= 0.0 && scaled < count - 1)) {
        if (scaled < 0.0) return SplitColor(Colors.front());
        return SplitColor(Colors.back());
    }
    const int index = static_cast<int>(scaled);
    const double position = scaled - index;
    const TBgr from = SplitColor(Colors[static_cast<std::size_t>(index)]);
    const TBgr to = SplitColor(Colors[static_cast<std::size_t>(index) + 1]);
    return {MixChannel(from.Blue, to.Blue, position), MixChannel(from.Green, to.Green, position),
            MixChannel(from.Red, to.Red, position)};
}

}  // namespace tavomir
