// The zoom and fit of the card preview and the canvas view, their captions, the zoom keys and
// the name "Save as..." offers.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "ui/PreviewZoom.h"

namespace tavomir {
namespace {

// Gives the preview's sizing, caption, key and file name functions fixed inputs and compares what
// they return, with no window open. The size worked out by ZoomedPictureFit is also what the card
// captions are made from, so the second test depends on the first one's rules. The last test needs
// real files, since the name offered depends on what the folder already holds.
TEST(PreviewZoom, PictureSizeForZoomAndFit) {
    struct TCase {
        const char* What;
        QSize Bitmap;
        // Divides the bitmap's size before the zoom multiplies it: 1063 / 2 is 531.5, rounded to
        // 532, and three times that unrounded half is 1594.5, rounded to 1594. Hence 1594, not 3 x
        // 532 = 1596.
        double Oversample;
        int Zoom;
        bool Fitted;
        // Counts only when fitted, and the zoom then doesn't: 200 x 300 in a 400 x 150 box is
        // halved to 100 x 150, even at zoom 5.
        QSize Client;
        TPictureFit Expected;
    } cases[] = {
        {"zoom 1 shows the card's pixels", {708, 1063}, 2, 1, false, {300, 300}, {{354, 532}, false, false}},
        {"zoom 3, halves to the even neighbour", {708, 1063}, 2, 3, false, {300, 300}, {{1062, 1594}, true, false}},
        {"no oversampling", {200, 300}, 1, 2, false, {50, 50}, {{400, 600}, true, false}},
        {"fitted to a wide box takes its height", {200, 300}, 1, 5, true, {400, 150}, {{100, 150}, true, true}},
        {"fitted to a tall box takes its width", {472, 472}, 2, 1, true, {236, 500}, {{236, 236}, true, true}},
        {"a factor of 0 is taken as 1", {120, 80}, 0, 1, false, {10, 10}, {{120, 80}, false, false}},
    };
    for (const TCase& test : cases)
        EXPECT_EQ(ZoomedPictureFit(test.Bitmap, test.Oversample, test.Zoom, test.Fitted, test.Client), test.Expected)
            << test.What;
}

TEST(PreviewZoom, CaptionsNameTheCardsPixelsAndTheCanvasBitmap) {
    const TPictureFit zoomed = ZoomedPictureFit({708, 1063}, 2, 3, false, {100, 100});
    EXPECT_EQ(CardPreviewCaption({708, 1063}, 2, zoomed), "Card 354 x 532");
    // The width limits here: the card's 200 x 300 is halved to 100 x 150, which the caption adds
    // in brackets. The zoomed caption above leaves its drawn size out.
    const TPictureFit fitted = ZoomedPictureFit({400, 600}, 2, 3, true, {100, 600});
    EXPECT_EQ(CardPreviewCaption({400, 600}, 2, fitted), "Card 200 x 300 (100 x 150)");
    EXPECT_EQ(CanvasViewCaption({472, 472}, false), "Canvas 472 x 472");
    EXPECT_EQ(CanvasViewCaption({472, 236}, true), "Canvas 472 x 236 (real-time)");
}

TEST(PreviewZoom, UpAndDownStepTheZoomWithinTheTrackBar) {
    struct TCase {
        int Zoom;
        int Key;
        int Expected;
    } cases[] = {
        {1, Qt::Key_Up, 2}, {8, Qt::Key_Up, 8}, {3, Qt::Key_Down, 2}, {1, Qt::Key_Down, 1}, {4, Qt::Key_Left, 4},
    };
    // The zoom stops at 8 and at 1, and a key other than Up or Down leaves it alone.
    for (const TCase& test : cases) EXPECT_EQ(ZoomAfterKey(test.Zoom, test.Key), test.Expected) << test.Zoom;
}

TEST(PreviewZoom, TheOfferedNameIsTheFirstClipboardNumberNotTaken) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString base = folder.path() + u'/';
    EXPECT_EQ(FirstFreeClipboardName(base), base + "Clipboard1.png");
    // Number 4 is taken but 3 is free, so the gap must win over the highest number plus one.
    for (const char* taken : {"Clipboard1.png", "Clipboard2.png", "Clipboard4.png"}) {
        QFile file(base + taken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(FirstFreeClipboardName(base), base + "Clipboard3.png");
}

}  // namespace
}  // namespace tavomir
