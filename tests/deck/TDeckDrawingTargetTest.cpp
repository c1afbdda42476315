// The deck's drawing target: the work bitmaps a build makes and the one that drawing goes into.
#include <gtest/gtest.h>

#include <QPainter>

#include <stdexcept>

#include "deck/DeckTestCards.h"
#include "deck/TDeck.h"

namespace tavomir {
namespace {

// A card of 100 x 100 pixels on a canvas of 300 x 200, drawn at twice the resolution.
void MakeOversampledCanvas(TDeck& deck) {
    testing::MakeInchCard(deck);
    deck.Geometry().CanvasWidth = 3 * 2.54;
    deck.Geometry().CanvasHeight = 2 * 2.54;
    deck.UpdatePixelSizes();
    deck.Geometry().Oversample = 2;
}

void PaintRed(QImage& bitmap) {
    QPainter painter(&bitmap);
    painter.fillRect(bitmap.rect(), Qt::red);
}

TEST(TDeckDrawingTarget, WorkBitmapsTakeTheCardAndCanvasSizesWithOversampling) {
    TDeck deck;
    MakeOversampledCanvas(deck);
    deck.RecreateWorkBitmaps();
    const struct {
        int Target;
        QSize Size;
    } cases[] = {
        {TARGET_CARD, QSize(200, 200)},
        {TARGET_CANVAS, QSize(600, 400)},
        {TARGET_CARD_LAYER, QSize(200, 200)},
        {TARGET_CANVAS_LAYER, QSize(600, 400)},
    };
    for (const auto& c : cases) {
        deck.CardState().TargetBitmap = c.Target;
        EXPECT_EQ(deck.CardState().TargetImage().size(), c.Size) << "target " << c.Target;
        EXPECT_EQ(deck.CardState().TargetImage().pixelColor(0, 0), QColor(Qt::black)) << "target " << c.Target;
    }
}

// Only the canvas follows DEPTH, and every depth gives a canvas the painter can draw into.
TEST(TDeckDrawingTarget, CanvasFormatFollowsTheDepthAndStaysPaintable) {
    const struct {
        std::uint8_t Depth;
        QImage::Format Canvas;
    } cases[] = {
        {0, QImage::Format_RGB32},
        {1, QImage::Format_RGB32},
        {2, QImage::Format_RGB555},
        {3, QImage::Format_RGB32},
    };
    for (const auto& c : cases) {
        TDeck deck;
        MakeOversampledCanvas(deck);
        deck.Geometry().DeckDepth = c.Depth;
        deck.RecreateWorkBitmaps();
        for (int target : {TARGET_CARD, TARGET_CARD_LAYER, TARGET_CANVAS_LAYER})
            EXPECT_EQ(deck.CardState().Work.Bitmap(target).format(), QImage::Format_RGB32) << "target " << target;
        deck.CardState().TargetBitmap = TARGET_CANVAS;
        ASSERT_EQ(deck.CardState().TargetImage().format(), c.Canvas) << "depth " << int(c.Depth);
        PaintRed(deck.CardState().TargetImage());
        EXPECT_EQ(deck.CardState().TargetImage().pixelColor(5, 5), QColor(Qt::red)) << "depth " << int(c.Depth);
    }
}

// A layer opened on a card takes the drawing; closing it sends the drawing back to the card.
TEST(TDeckDrawingTarget, DrawingGoesOnlyIntoTheSelectedBitmap) {
    TDeck deck;
    MakeOversampledCanvas(deck);
    deck.RecreateWorkBitmaps();
    deck.CardState().TargetBitmap = TARGET_CARD_LAYER;
    PaintRed(deck.CardState().TargetImage());
    EXPECT_EQ(deck.CardState().Work.Bitmap(TARGET_CARD_LAYER).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(deck.CardState().Work.Bitmap(TARGET_CARD).pixelColor(1, 1), QColor(Qt::black));

    deck.CardState().TargetBitmap = TARGET_CARD;
    EXPECT_EQ(&deck.CardState().TargetImage(), &deck.CardState().Work.Bitmap(TARGET_CARD));
}

TEST(TDeckDrawingTarget, TargetOutsideTheFourBitmapsIsRefused) {
    TDeck deck;
    for (int target : {-1, 4}) {
        deck.CardState().TargetBitmap = target;
        EXPECT_THROW(deck.CardState().TargetImage(), std::out_of_range) << "target " << target;
    }
}

}  // namespace
}  // namespace tavomir
