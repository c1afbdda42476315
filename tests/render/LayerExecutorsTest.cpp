// LAYER, ENDLAYER, LAYERDRAW and TRANSFORM on a 100 x 100 pixel white card. A layer starts white,
// and the default colour key (the layer's top-left pixel) leaves that white out.
#include <gtest/gtest.h>

#include "PictureBuildTest.h"

namespace tavomir {
namespace {

// Adds no members of its own; the derived name only gives these tests their own suite.
class LayerExecutorsTest : public TPictureBuildTest {};

// On the 100-pixel card this covers pixels 30 to 70 both ways, so (50, 50) lies inside it and (10,
// 10) outside.
const QString RedSquare = QStringLiteral("RECTANGLE=1-2, 0.3, 0.3, 0.4, 0.4, #FF0000, #FF0000");

TEST_F(LayerExecutorsTest, ALayerIsPutOnTheCardWithItsAlphaOffsetAndZoom) {
    struct TLayerCase {
        const char* Name;
        QString Layer;
        QString Drawing;
        // Card pixels, each with the colour expected there once the layer is on the card.
        std::vector<std::pair<QPoint, QRgb>> Probes;
    };
    // Red at half opacity over white: red stays 255, while green and blue land halfway between 0
    // and 255, at 127.5, rounded up here. The probes allow a difference of 3.
    const QRgb halfRed = qRgb(255, 128, 128);
    const std::vector<TLayerCase> cases = {
        {"nothing drawn", QStringLiteral("LAYER=50"), QString(), {{{50, 50}, White}}},
        {"half opaque", QStringLiteral("LAYER=50"), RedSquare, {{{50, 50}, halfRed}, {{10, 10}, White}}},
        {"moved", QStringLiteral("LAYER=100, 0.2, 0.1"), RedSquare,
         {{{40, 50}, White}, {{60, 45}, Red}, {{85, 75}, Red}}},
        // Half the width, centred on its place: the square of columns 10 .. 90 lands on 30 .. 70.
        {"zoomed across", QStringLiteral("LAYER=100, 0, 0, 0, , 50"),
         QStringLiteral("RECTANGLE=1, 0.1, 0.1, 0.8, 0.8, #FF0000, #FF0000"),
         {{{20, 50}, White}, {{35, 50}, Red}, {{65, 50}, Red}, {{80, 50}, White}}},
    };
    // In the "moved" case the square goes from 30 .. 70 to columns 50 .. 90 and rows 40 .. 80. So
    // (40, 50), inside the unmoved square, must be white, and (85, 75), outside it, must be red.
    for (const TLayerCase& layerCase : cases) {
        QStringList lines{layerCase.Layer};
        if (!layerCase.Drawing.isEmpty()) lines << layerCase.Drawing;
        lines << QStringLiteral("ENDLAYER");
        const QImage& card = Build(lines);
        for (const auto& [point, expected] : layerCase.Probes)
            EXPECT_TRUE(NearColor(card.pixel(point), expected, 3))
                << layerCase.Name << " at " << point.x() << "," << point.y() << ": "
                << ColorName(card.pixel(point)).toStdString();
    }
}

TEST_F(LayerExecutorsTest, ANamedLayerIsStoredAndDrawnOnALaterCard) {
    // The rectangle's range is card 1 alone, so red on card 2 can come only from the stored layer.
    // White on card 1 shows that a named layer is kept and not put on the card it was drawn on.
    Build({QStringLiteral("LAYER=100, 0, 0, 0, SQUARE"),
           QStringLiteral("RECTANGLE=1, 0.3, 0.3, 0.4, 0.4, #FF0000, #FF0000"),
           QStringLiteral("ENDLAYER"), QStringLiteral("LAYERDRAW=2, SQUARE")},
          2);
    EXPECT_EQ(StoredCard(1).pixel(50, 50), White);
    EXPECT_EQ(StoredCard(2).pixel(50, 50), Red);
}

TEST_F(LayerExecutorsTest, LayerDrawPutsTheKnownNamesAndLogsTheUnknownOnes) {
    // The quotes keep the comma-separated names together as one parameter. The unknown name stands
    // between the known ones, so RIGHT appears only if drawing goes on past it; the lower-case
    // names must match the upper-case layers.
    const QImage& card = Build({QStringLiteral("LAYER=100, 0, 0, 0, LEFT"),
                                QStringLiteral("RECTANGLE=1, 0.1, 0.4, 0.2, 0.2, #FF0000, #FF0000"),
                                QStringLiteral("ENDLAYER"),
                                QStringLiteral("LAYER=100, 0, 0, 0, RIGHT"),
                                QStringLiteral("RECTANGLE=1, 0.7, 0.4, 0.2, 0.2, #0000FF, #0000FF"),
                                QStringLiteral("ENDLAYER"),
                                QStringLiteral("LAYERDRAW=1, \"left,nowhere,right\", , 0, 0.1")});
    EXPECT_TRUE(LogText().contains(QStringLiteral("Layer not found <nowhere>"))) << LogText().toStdString();
    // The offset of 0.1 moves both squares from rows 40 .. 60 to 50 .. 70: row 55 lies inside
    // them, and row 45 would be coloured only without the move.
    EXPECT_EQ(card.pixel(20, 55), Red);
    EXPECT_EQ(card.pixel(80, 55), Blue);
    EXPECT_EQ(card.pixel(20, 45), White) << "moved down by the offset";
}

TEST_F(LayerExecutorsTest, TransformProjectsLaterPicturesUntilItIsReset) {
    const QString file = WritePng(QStringLiteral("stripes.png"), StripedPicture());
    const QString image = QStringLiteral("IMAGE=1, \"%1\", 0, 0, 1, 1").arg(file);
    // Onto the left half of the box: the blue right end lands in the middle of the card.
    const QImage& squeezed = Build({QStringLiteral("TRANSFORM=1, 0, 0, 50, 0, 50, 100, 0, 100"), image});
    // Halving the width brings column 90 of the picture to column 45, the same blue that the reset
    // build shows at column 90.
    EXPECT_TRUE(NearColor(squeezed.pixel(45, 25), Blue, 3)) << ColorName(squeezed.pixel(45, 25)).toStdString();
    EXPECT_EQ(squeezed.pixel(75, 25), White);
    const QImage& reset =
        Build({QStringLiteral("TRANSFORM=1, 0, 0, 50, 0, 50, 100, 0, 100"), QStringLiteral("TRANSFORM=1"), image});
    // A TRANSFORM with nothing but its range clears the one before it, so the image fills its
    // whole box again.
    EXPECT_FALSE(Deck.HasTransform());
    EXPECT_TRUE(NearColor(reset.pixel(90, 25), Blue, 3));
}

}  // namespace
}  // namespace tavomir
