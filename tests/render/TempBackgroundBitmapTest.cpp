// RenderGraphicToTempBmp: an area of a bitmap written as a BMP in the run's private temporary
// folder, scaled, mirrored and turned, with the colours of its corners.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "platform/PrivateTempFolder.h"
#include "render/BuildTestDeck.h"
#include "render/TempBackgroundBitmap.h"

namespace tavomir {
namespace {

constexpr TColor Red = 0x0000FF;
constexpr TColor Blue = 0xFF0000;
constexpr TColor Green = 0x00FF00;

class TempBackgroundBitmapTest : public TBuildTestDeck {
protected:
    TempBackgroundBitmapTest() {
        Build({});
        // Left half red, right half blue, with a green frame round it that the area leaves out.
        Graphic = QImage(44, 24, QImage::Format_RGB32);
        Graphic.fill(qRgb(0, 255, 0));
        for (int y = 2; y < 22; ++y)
            for (int x = 2; x < 42; ++x) Graphic.setPixel(x, y, x < 22 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    }

    QImage Graphic;
    const QRect Area{2, 2, 40, 20};
};

TEST_F(TempBackgroundBitmapTest, TheAreaIsWrittenScaledMirroredAndTurned) {
    const struct {
        TTempBackgroundCopy Copy;
        QSize Size;
        std::array<TColor, 4> Corners;
    } cases[] = {
        {{}, {40, 20}, {Red, Blue, Red, Blue}},
        {{false, true, Green, 1, 360}, {40, 20}, {Blue, Red, Blue, Red}},
        {{false, false, Green, 2, 360}, {20, 10}, {Red, Blue, Red, Blue}},
        {{false, false, Green, 1, 180}, {40, 20}, {Blue, Red, Blue, Red}},
        {{false, false, Green, 0.25, 360}, {161, 80}, {Red, Blue, Red, Blue}},
    };
    for (const auto& test : cases) {
        const TTempBackground background = RenderGraphicToTempBmp(Graphic, Area, Deck, Deck.CardState(), test.Copy);
        ASSERT_FALSE(background.FileName.isEmpty());
        const QFileInfo file(background.FileName);
        EXPECT_EQ(file.absolutePath() + u'/', PrivateTempFolder());
        EXPECT_TRUE(file.fileName().startsWith(u"temp") && file.fileName().endsWith(u".bmp")) << file.fileName().toStdString();
        EXPECT_EQ(QImage(background.FileName).size(), test.Size);
        EXPECT_EQ(background.Corners, test.Corners) << test.Copy.Scale << " " << test.Copy.Angle;
    }
}

TEST_F(TempBackgroundBitmapTest, ASizeBeyondThePixelBudgetWritesNoFile) {
    TTempBackgroundCopy copy;
    copy.Scale = 0.00001;
    EXPECT_TRUE(RenderGraphicToTempBmp(Graphic, Area, Deck, Deck.CardState(), copy).FileName.isEmpty());
}

}  // namespace
}  // namespace tavomir
