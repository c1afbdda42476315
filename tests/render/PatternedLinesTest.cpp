// The patterned lines on a white bitmap with a black one-pixel pen: the lengths of the letters,
// the walk along a chain of segments that carries the pattern over its corners, and the line
// drawn in alternate pieces.
#include <gtest/gtest.h>

#include <QPainter>

#include "render/PatternedLines.h"

namespace tavomir {
namespace {

const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);

// Draws on a white 60 x 40 bitmap with a black pen of one pixel.
template <typename TDrawing>
QImage Drawn(TDrawing drawing) {
    QImage bitmap(60, 40, QImage::Format_RGB32);
    bitmap.fill(White);
    QPainter painter(&bitmap);
    painter.setPen(QPen(Qt::black, 1));
    drawing(painter);
    return bitmap;
}

TEST(PatternedLines, EachLetterGivesALengthByTheDistance) {
    const struct {
        const char* Pattern;
        int Distance;
        std::vector<double> Lengths;
    } cases[] = {
        {"O", 1, {1, -2}},           // dots alone get a gap after each
        {"OO", 1, {1, -2, 1, -2}},
        {"DS", 1, {2, -2}},
        {"ODS", 10, {0, 15, -15}},   // a dot is a hundredth of the distance: none below 100
        {"OD", 250, {2, 375}},
        {"DXS", 4, {6, -6}},         // other letters are skipped
        {"", 3, {}},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(PatternLengths(QString::fromLatin1(entry.Pattern), entry.Distance), entry.Lengths) << entry.Pattern;
}

TEST(PatternedLines, ThePatternRunsOnOverTheCorners) {
    // An L of 16 pixels along its length, the corner 6 pixels from the start, with dashes and
    // gaps of two: dashes at 0-1, 4-5, 8-9 and 12-13 along it. A pattern starting again at the
    // corner would draw the corner's own pixel and the one after it.
    const std::vector<QPointF> chain{{0, 10}, {6, 10}, {6, 20}};
    const QImage drawn = Drawn([&](QPainter& painter) { DrawPatternedPolyline(painter, chain, u"DS"_qs, 1); });
    const struct {
        QPoint Pixel;
        QRgb Expected;
    } cases[] = {
        {{0, 10}, Black}, {{1, 10}, Black}, {{2, 10}, White}, {{3, 10}, White}, {{4, 10}, Black},
        {{5, 10}, Black}, {{6, 10}, White}, {{6, 11}, White}, {{6, 12}, Black}, {{6, 13}, Black},
        {{6, 14}, White}, {{6, 15}, White}, {{6, 16}, Black}, {{6, 17}, Black}, {{6, 18}, White},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(drawn.pixel(entry.Pixel), entry.Expected) << entry.Pixel.x() << ',' << entry.Pixel.y();
}

TEST(PatternedLines, ADashOverACornerFollowsBothSides) {
    // A solid chain and a dash that spans the corner both turn with it.
    const std::vector<QPointF> chain{{0, 10}, {20, 10}, {20, 30}};
    for (const char* pattern : {"", "DDDDDDDDDDDDDDDDDDDDS"}) {
        const QImage drawn = Drawn([&](QPainter& painter) {
            DrawPatternedPolyline(painter, chain, QString::fromLatin1(pattern), 1);
        });
        EXPECT_EQ(drawn.pixel(10, 10), Black) << pattern;
        EXPECT_EQ(drawn.pixel(20, 10), Black) << pattern;
        EXPECT_EQ(drawn.pixel(20, 20), Black) << pattern;
        EXPECT_EQ(drawn.pixel(10, 20), White) << pattern;  // no shortcut across the corner
    }
}

TEST(PatternedLines, TheTwoPointLineIsTheChainOfOneSegment) {
    for (const char* pattern : {"", "O", "DS", "DOS"}) {
        const QImage line = Drawn([&](QPainter& painter) {
            DrawPatternedLine(painter, {2, 5}, {50, 30}, QString::fromLatin1(pattern), 1);
        });
        const QImage chain = Drawn([&](QPainter& painter) {
            DrawPatternedPolyline(painter, {{2, 5}, {50, 30}}, QString::fromLatin1(pattern), 1);
        });
        EXPECT_EQ(line, chain) << pattern;
    }
    // Fewer than two points, or a chain of no length, draw nothing.
    const QImage blank = Drawn([](QPainter&) {});
    EXPECT_EQ(Drawn([](QPainter& painter) { DrawPatternedPolyline(painter, {{5, 5}}, {}, 1); }), blank);
    EXPECT_EQ(Drawn([](QPainter& painter) { DrawPatternedPolyline(painter, {{5, 5}, {5, 5}}, {}, 1); }), blank);
}

TEST(PatternedLines, AlternatePiecesDrawTheOddOrTheEvenOnes) {
    // Four pieces of 10 pixels from x 0 to 40: their middles at 5, 15, 25 and 35.
    const struct {
        bool OddOn, EvenOn;
        std::array<bool, 4> Drawn;
    } cases[] = {
        {true, false, {false, true, false, true}},
        {false, true, {true, false, true, false}},
        {true, true, {true, true, true, true}},
        {false, false, {false, false, false, false}},
    };
    for (const auto& entry : cases) {
        const QImage drawn = Drawn([&](QPainter& painter) {
            DrawAlternateLinePieces(painter, {0, 10}, {40, 10}, {}, 1, {4, entry.OddOn, entry.EvenOn});
        });
        for (int piece = 0; piece < 4; ++piece)
            EXPECT_EQ(drawn.pixel(5 + 10 * piece, 10) == Black, entry.Drawn[std::size_t(piece)])
                << entry.OddOn << entry.EvenOn << ' ' << piece;
    }
}

}  // namespace
}  // namespace tavomir
