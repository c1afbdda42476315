// The plane geometry of the BACKGROUND mosaic and the mosaic on small bitmaps.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "render/BackgroundMosaic.h"
#include "render/FillPixels.h"

namespace tavomir {
namespace {

using TPointOrNone = std::optional<QPoint>;

TEST(BackgroundMosaicTest, IntersectLineWithSideFindsTheCrossingOrAPointBetweenTheEnds) {
    const struct {
        QPoint P, C, S1, S2;
        TPointOrNone Expected;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, QPoint(5, 0)},     // the side crosses the line
        {{0, 0}, {10, 10}, {4, 0}, {4, 20}, QPoint(4, 4)},
        {{0, 0}, {10, 0}, {0, 3}, {10, 3}, QPoint(5, 3)},     // parallel: equally far, the middle
        {{0, 0}, {10, 0}, {2, 1}, {2, 9}, QPoint(2, 2)},      // short of the line: 1/10 of the way
        {{0, 0}, {10, 0}, {0, 0}, {10, 0}, std::nullopt},     // the side lies on the line
        {{3, 3}, {3, 3}, {0, 0}, {10, 0}, std::nullopt},      // no line through one point
    };
    for (const auto& entry : cases)
        EXPECT_EQ(IntersectLineWithSide(entry.P, entry.C, entry.S1, entry.S2), entry.Expected)
            << entry.P.x() << "," << entry.P.y() << " to " << entry.C.x() << "," << entry.C.y();
}

TEST(BackgroundMosaicTest, IntersectSegmentsFindsOnlyCrossingsWithinBoth) {
    const struct {
        QPoint P, C, S1, S2;
        TPointOrNone Expected;
    } cases[] = {
        {{0, 0}, {10, 0}, {5, -5}, {5, 5}, QPoint(5, 0)},
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, QPoint(5, 5)},
        {{0, 0}, {10, 0}, {5, 1}, {5, 5}, std::nullopt},      // the side ends short of the way
        {{0, 0}, {4, 0}, {5, -5}, {5, 5}, std::nullopt},      // the way ends short of the side
        {{0, 0}, {10, 0}, {0, 3}, {10, 3}, std::nullopt},     // parallel
        {{0, 0}, {10, 0}, {10, -5}, {10, 5}, QPoint(10, 0)},  // at the way's end
        {{0, 0}, {10, 0}, {5, 0}, {5, 5}, QPoint(5, 0)},      // at the side's end
    };
    for (const auto& entry : cases)
        EXPECT_EQ(IntersectSegments(entry.P, entry.C, entry.S1, entry.S2), entry.Expected)
            << entry.S1.x() << "," << entry.S1.y() << " to " << entry.S2.x() << "," << entry.S2.y();
}

TEST(BackgroundMosaicTest, PointTowardsAndClampByte) {
    EXPECT_EQ(PointTowards({0, 0}, {30, 40}, 10), TPointOrNone(QPoint(6, 8)));
    EXPECT_EQ(PointTowards({10, 10}, {10, 0}, 4.95), TPointOrNone(QPoint(10, 5)));
    EXPECT_EQ(PointTowards({10, 10}, {10, 10}, 4), std::nullopt);
    const struct {
        double Value;
        int Byte;
    } bytes[] = {{-3, 0}, {0.5, 0}, {1.5, 2}, {254.5, 254}, {255.4, 255}, {300, 255}};
    for (const auto& entry : bytes) EXPECT_EQ(ClampByte(entry.Value), entry.Byte) << entry.Value;
}

TEST(BackgroundMosaicTest, OneCircularWindowKeepsItsCircleAndLendsItsRim) {
    // A 21 x 21 window at (10, 10) on a 41 x 41 bitmap: centre (20, 20), the rim 9.9 pixels out.
    QImage bitmap(41, 41, QImage::Format_RGB32);
    for (int y = 0; y < 41; ++y)
        for (int x = 0; x < 41; ++x) bitmap.setPixel(x, y, qRgb(x, y, 7));
    DrawRectMosaic(bitmap, {0, 0, 41, 41}, {TObjRect({10, 10, 30, 30}, 0, 1, 0.02, 0)}, {});
    EXPECT_EQ(bitmap.pixel(20, 20), qRgb(20, 20, 7));
    EXPECT_EQ(bitmap.pixel(27, 20), qRgb(27, 20, 7));
    EXPECT_EQ(bitmap.pixel(40, 20), qRgb(30, 20, 7));  // 20 + 9.9, rounded
    EXPECT_EQ(bitmap.pixel(20, 0), qRgb(20, 10, 7));
    // The square's corner lies outside the circle: it is painted.
    EXPECT_EQ(bitmap.pixel(10, 10), qRgb(13, 13, 7));
}

TEST(BackgroundMosaicTest, NothingIsPaintedWithoutPiecesOrOutsideTheArea) {
    QImage bitmap(20, 20, QImage::Format_RGB32);
    bitmap.fill(qRgb(1, 2, 3));
    DrawRectMosaic(bitmap, {0, 0, 20, 20}, {}, {});
    DrawRectMosaic(bitmap, {0, 0, 5, 20}, {TObjRect({10, 0, 19, 19}, 1, 0, 0.02, 0x0000FF)}, {});
    EXPECT_EQ(bitmap.pixel(4, 10), qRgb(255, 0, 0));
    EXPECT_EQ(bitmap.pixel(5, 10), qRgb(1, 2, 3));
    EXPECT_EQ(bitmap.pixel(15, 10), qRgb(1, 2, 3));
}

// A background of every colour the loop might read, and the pieces of each layout on it.
QImage Backdrop() {
    QImage bitmap(64, 48, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) bitmap.setPixel(x, y, qRgb(x * 4, y * 5, (x * y) & 0xFF));
    return bitmap;
}

struct TMosaicLayout {
    const char* Name;
    const char* Digest;  // MD5 of the painted bits, taken from the straightforward per-pixel mosaic
    std::vector<TObjRect> Pieces;
    TMosaicStyle Style;
    TRectLTRB Area{2, 1, 62, 47};
};

// Pieces at and past the bitmap's edges, pieces shrunk to a line or a point, and a round window
// so small that its rim lies partly outside the circle it keeps, where the loop has already
// painted the rows above.
std::vector<TObjRect> EdgePieces() {
    return {TObjRect({-5, -4, 8, 6}, 0, 0, 0.03, 0xFFFFFF),   TObjRect({30, 20, 37, 27}, 0, 1, 0.05, 0xFFFFFF),
            TObjRect({56, 30, 70, 44}, 0, 1, 0.02, 0xFFFFFF), TObjRect({20, 35, 20, 35}, 0, 0, 0.02, 0xFFFFFF),
            TObjRect({50, 10, 50, 10}, 1, 0, 0.06, 0x10E0E0), TObjRect({10, 40, 10, 46}, 1, 0, 0.04, 0xE010E0),
            TObjRect({40, -8, 70, 4}, 1, 0, 0.05, 0x804000),  TObjRect({44, 36, 45, 37}, 0, 1, 0.08, 0xFFFFFF)};
}

// Ten pieces in two columns, as a card with frames down both sides has them: windows on the left,
// coloured pieces grown past them on the right, two of each kind round.
std::vector<TObjRect> TwoColumns() {
    std::vector<TObjRect> pieces;
    for (int frame = 0; frame < 10; ++frame) {
        const int left = frame % 2 == 0 ? 2 : 38, top = 1 + (frame / 2) * 9;
        const bool window = frame % 2 == 0;
        const int grow = window ? 0 : 3;
        pieces.emplace_back(TRectLTRB{left - grow, top - grow, left + 13 + grow, top + 7 + grow}, window ? 0 : 1,
                            frame % 4 >= 2 ? 1 : 0, 0.02 + 0.01 * (frame % 3), (0x203040 * (frame + 1)) & 0xFFFFFF);
    }
    return pieces;
}

std::vector<TMosaicLayout> MosaicLayouts() {
    const TObjRect window({6, 5, 20, 17}, 0, 0, 0.02, 0xFFFFFF);
    const TObjRect roundWindow({40, 8, 57, 23}, 0, 1, 0.05, 0xFFFFFF);
    const TObjRect colored({25, 28, 45, 44}, 1, 0, 0.03, 0x2040C0);
    const TObjRect roundColored({-6, 30, 14, 52}, 1, 1, 0.1, 0xC04020);
    const TObjRect offBitmap({55, 40, 80, 60}, 0, 0, 0.04, 0xFFFFFF);
    const TObjRect overlapping({15, 12, 30, 25}, 1, 0, 0.2, 0x20C040);
    return {
        {"one window", "8c78f6c81cf655df02f216a022aaaae0", {window}, {}},
        {"windows and colours, Euclidean", "a148f146afc7da49e75e67ca1019a690", {window, roundWindow, colored, roundColored}, {0, 1, 4, 40, -30, 7}},
        {"windows and colours, Manhattan", "b8ee9fd6a0335dc4464574b1a47298b6", {window, roundWindow, colored, roundColored}, {1, 2, 6, 40, -30, 7}},
        {"windows and colours, Minkowski", "d56f1a1aca10b16c574cd6971edf8303", {window, roundWindow, colored, roundColored}, {2, 3, 5, -20, 10, 90}},
        {"overlaps and a window off the bitmap", "fa97f270f61b435d0c28f696ecc3bf30", {window, overlapping, offBitmap, colored}, {0, 4, 3, 255, 0, -255}},
        {"colours alone", "ffd0bfb9202660dcf29910a886ed89bd", {colored, roundColored, overlapping}, {1, 1, 50, 9, 9, 9}},
        {"edges, Euclidean", "89f50b4ba11ff035b56894f939def955", EdgePieces(), {0, 3, 4, 60, 60, -60}, {-3, -2, 70, 52}},
        {"edges, Manhattan", "ea22ef724eb0681a717d7bd4d5b8b2ff", EdgePieces(), {1, 2, 3, -60, 60, 60}, {0, 0, 64, 48}},
        {"edges, Minkowski", "38b18cbb3f7eda5f36e9d3590e23ee11", EdgePieces(), {2, 4, 2, 60, -60, 60}, {5, 3, 60, 40}},
        {"two columns, Euclidean", "b71e4ec141231fda5f79088457f1be38", TwoColumns(), {0, 1, 2, 40, 0, 0}, {0, 0, 64, 48}},
        {"two columns, Manhattan", "ce8bbee704e759b602925995b70adb09", TwoColumns(), {1, 4, 1, 0, 40, 0}, {0, 0, 64, 48}},
    };
}
// The pixel loop takes shortcuts (its own rounding and distances); every layout must still paint
// the very bytes the plain formulas gave.
TEST(BackgroundMosaicTest, LayoutsPaintTheBytesOfThePlainFormulas) {
    for (const TMosaicLayout& layout : MosaicLayouts()) {
        QImage bitmap = Backdrop();
        const QImage before = bitmap.copy();
        DrawRectMosaic(bitmap, layout.Area, layout.Pieces, layout.Style);
        EXPECT_NE(bitmap, before) << layout.Name;
        const QByteArray digest = QCryptographicHash::hash(
            QByteArrayView(bitmap.constBits(), bitmap.sizeInBytes()), QCryptographicHash::Md5);
        EXPECT_EQ(digest.toHex().toStdString(), layout.Digest) << layout.Name;
    }
}

// The border point of one piece by the formulas alone, side after side.
std::optional<QPoint> PlainBorderPoint(const TObjRect& piece, QPoint point, int metric) {
    const QPoint centre = piece.Centre();
    if (piece.Shape != 0) return PointTowards(centre, point, 0.99 * piece.HalfMinSide());
    std::optional<QPoint> border;
    double nearest = std::numeric_limits<double>::infinity();
    for (int side = 1; side <= 4; ++side) {
        const auto [start, end] = piece.SideSegment(side);
        if (piece.Inner == 0) {
            if (const std::optional<QPoint> crossing = IntersectSegments(point, centre, start, end)) border = crossing;
        } else if (const std::optional<QPoint> onSide = IntersectLineWithSide(point, centre, start, end)) {
            if (PointDistance(point, *onSide, metric) < nearest) {
                border = onSide;
                nearest = PointDistance(point, *onSide, metric);
            }
        }
    }
    return border;
}

// One pixel of the mosaic by the formulas alone, reading the bitmap as painted so far; none for a
// pixel a window keeps or no piece reaches.
std::optional<QRgb> PlainMosaicPixel(const QImage& bitmap, QPoint point, const std::vector<TObjRect>& pieces,
                                     const TMosaicStyle& style) {
    for (const TObjRect& piece : pieces)
        if (piece.Inner == 0 && (piece.Shape != 0 ? piece.InInnerCircle(point) : piece.ContainsPoint(point)))
            return std::nullopt;
    std::vector<double> distances, exponents;
    std::vector<QRgb> colors;
    for (const TObjRect& piece : pieces) {
        const std::optional<QPoint> border = PlainBorderPoint(piece, point, style.Metric);
        if (!border || (piece.Inner == 0 && !bitmap.valid(*border))) continue;
        distances.push_back(PointDistance(point, *border, style.Metric));
        exponents.push_back(-piece.Weight * distances.back());
        colors.push_back(piece.Inner == 0 ? bitmap.pixel(*border) : ColorToPixel(piece.Color));
    }
    if (colors.empty()) return std::nullopt;
    double red = qRed(colors[0]), green = qGreen(colors[0]), blue = qBlue(colors[0]);
    bool shift = false;
    if (colors.size() > 1) {
        const double largest = *std::max_element(exponents.begin(), exponents.end());
        double total = red = green = blue = 0;
        for (std::size_t piece = 0; piece < colors.size(); ++piece) {
            const double weight = std::exp(exponents[piece] - largest);
            red += weight * qRed(colors[piece]);
            green += weight * qGreen(colors[piece]);
            blue += weight * qBlue(colors[piece]);
            total += weight;
        }
        red /= total, green /= total, blue /= total;
        int pairs = 0;
        for (std::size_t first = 0; first < distances.size(); ++first)
            for (std::size_t second = first + 1; second < distances.size(); ++second)
                pairs += std::fabs(distances[first] - distances[second]) < style.Distance;
        const int half = int(colors.size()) / 2;
        const int rule = style.BorderRule;
        shift = pairs > 0 && ((rule == 1 && pairs > half) || (rule == 2 && pairs < half) ||
                              (rule == 3 && pairs % 2 == 0) || (rule == 4 && pairs % 2 == 1));
    }
    if (shift) red += style.AddRed, green += style.AddGreen, blue += style.AddBlue;
    return qRgb(ClampByte(red), ClampByte(green), ClampByte(blue));
}

void PaintPlainMosaic(QImage& bitmap, const TRectLTRB& area, const std::vector<TObjRect>& pieces,
                      const TMosaicStyle& style) {
    for (int y = std::max(0, area.Top); y < std::min(bitmap.height(), area.Bottom); ++y)
        for (int x = std::max(0, area.Left); x < std::min(bitmap.width(), area.Right); ++x)
            if (const std::optional<QRgb> pixel = PlainMosaicPixel(bitmap, {x, y}, pieces, style))
                bitmap.setPixel(x, y, *pixel);
}

// Random pieces of every kind and size, a few of them shrunk to lines and points, anywhere on and
// around a small bitmap, under every metric and border rule; the rows may be painted side by side.
TEST(BackgroundMosaicTest, RandomLayoutsPaintWhatTheFormulasGive) {
    std::mt19937 random(20261214);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int layout = 0; layout < 60; ++layout) {
        std::vector<TObjRect> pieces;
        for (int count = between(1, 9); count > 0; --count) {
            const int left = between(-12, 44), top = between(-12, 34);
            const int width = between(0, 4) == 0 ? 0 : between(1, 24), height = between(0, 4) == 0 ? 0 : between(1, 20);
            pieces.emplace_back(TRectLTRB{left, top, left + width, top + height}, std::uint8_t(between(0, 1)),
                                std::uint8_t(between(0, 2) == 0), between(1, 12) / 100.0,
                                std::uint32_t(between(0, 0xFFFFFF)));
        }
        // A strip of a window reaching far past the bitmap, whose coordinates no longer make exact
        // products.
        if (layout % 7 == 0) pieces.emplace_back(TRectLTRB{-30000000, 14, 30000000, 17}, 0, 0, 0.05, 0);
        const TMosaicStyle style{between(0, 2), between(0, 4), double(between(0, 12)), between(-80, 80),
                                 between(-80, 80), between(-80, 80)};
        const TRectLTRB area{between(-4, 10), between(-4, 8), between(30, 52), between(22, 40)};
        QImage painted = Backdrop().copy(0, 0, 48, 36);
        QImage expected = painted.copy();
        DrawRectMosaic(painted, area, pieces, style);
        PaintPlainMosaic(expected, area, pieces, style);
        EXPECT_EQ(painted, expected) << "layout " << layout;
    }
}

}  // namespace
}  // namespace tavomir
