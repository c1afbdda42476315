// The plane geometry of the BACKGROUND mosaic and the mosaic on small bitmaps.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <optional>
#include <vector>

#include "render/BackgroundMosaic.h"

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

}  // namespace
}  // namespace tavomir
