// A Voronoi seed: its colour list read through the deck's colour parser, and the colour at a
// distance within its segments.
#include <gtest/gtest.h>

#include <QStringList>

#include "geometry/TVoroSeed.h"

namespace tavomir {
namespace {

// Colour texts parsed the simple way: packed colours hold red in the lowest byte.
std::uint32_t ParsePlain(const QString& text) {
    const uint rgb = text.mid(1).toUInt(nullptr, 16);
    return ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16);
}

TEST(VoronoiSeed, ReadsItsColourListThroughTheDecksParser) {
    QStringList parsed;
    const TColorParser parser = [&parsed](const QString& text) {
        parsed.append(text);
        return ParsePlain(text);
    };
    const TVoroSeed seed(QPointF(1, 2), 0x00336699, 0.0, "#FF0000#0000FF", parser);
    EXPECT_EQ(parsed, QStringList({"#FF0000", "#0000FF"}));
    EXPECT_EQ(seed.ColorCount, 2);
    EXPECT_EQ(seed.Weight, 1.0);
    EXPECT_EQ(seed.Red, 0x99);
    EXPECT_EQ(seed.Blue, 0x33);
    EXPECT_EQ(seed.MaxDistance, 0.0);
    EXPECT_EQ(seed.MinDistance, 2147483647.0);

    const TBgr middle = seed.ColorAt(0.5);  // 127.5 rounds to the even 128
    EXPECT_EQ(middle.Red, 128);
    EXPECT_EQ(middle.Green, 0);
    EXPECT_EQ(middle.Blue, 128);
    const TBgr end = seed.ColorAt(1.0);
    EXPECT_EQ(end.Red, 0);
    EXPECT_EQ(end.Blue, 255);

    const TVoroSeed plain(QPointF(), 0, 2.5, "", parser);
    EXPECT_EQ(plain.ColorCount, 1);
    EXPECT_TRUE(plain.Colors.empty());
    EXPECT_EQ(plain.Weight, 2.5);
}

TEST(VoronoiSeed, ColourInterpolatesWithinItsSegment) {
    const TVoroSeed seed(QPointF(), 0, 1.0, "#000000#FF0000#FFFFFF", ParsePlain);
    const struct {
        double Fraction;
        int Red, Green;
    } cases[] = {{0.0, 0, 0}, {0.25, 128, 0}, {0.5, 255, 0}, {0.75, 255, 128}, {1.0, 255, 255}, {7.0, 255, 255}, {-1.0, 0, 0}};
    for (const auto& entry : cases) {
        const TBgr color = seed.ColorAt(entry.Fraction);
        EXPECT_EQ(color.Red, entry.Red) << entry.Fraction;
        EXPECT_EQ(color.Green, entry.Green) << entry.Fraction;
    }
}

}  // namespace
}  // namespace tavomir
