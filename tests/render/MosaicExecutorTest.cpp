// MOSAIC built on a 100 x 100 pixel card: a folder of a 40-pixel green BMP and a 30-pixel red PNG,
// both stored at the deck's 100 DPI, packed tallest first from the card's top-left corner.
#include <gtest/gtest.h>

#include <QDir>

#include "PictureBuildTest.h"
#include "render/MosaicExecutor.h"

namespace tavomir {
namespace {

class MosaicExecutorTest : public TPictureBuildTest {
protected:
    MosaicExecutorTest() {
        RegisterMosaicExecutor(Executors);
        QDir(Files.path()).mkpath(QStringLiteral("tiles"));
        Save(QStringLiteral("tiles/green.bmp"), 40, Green, "BMP");
        Save(QStringLiteral("tiles/red.png"), 30, Red, "PNG");
    }

    void Save(const QString& name, int side, QRgb color, const char* format) {
        QImage picture(side, side, QImage::Format_RGB32);
        picture.fill(color);
        const int dotsPerMetreAt100Dpi = 3937;
        picture.setDotsPerMeterX(dotsPerMetreAt100Dpi);
        picture.setDotsPerMeterY(dotsPerMetreAt100Dpi);
        ASSERT_TRUE(picture.save(Files.filePath(name), format));
    }
};

// The name part of the folder parameter is a file pattern, its "*" and "?" kept; a folder alone
// takes every picture. A folder may be written whole or from the deck's work folder, with either
// separator (scripts written elsewhere use backslashes).
TEST_F(MosaicExecutorTest, TheNamePartOfTheFolderChoosesThePictures) {
    Deck.Document().WorkFolder = Files.path() + u'/';
    const struct {
        const char* Folder;
        QRgb AtCorner;  // at (10, 10): the first picture packed
        QRgb Beside;    // at (50, 10): the second one, right of a 40-pixel first
        bool FromWorkFolder = false;
    } cases[] = {
        {"tiles/*.png", Red, White},
        {"tiles/*.bmp", Green, White},
        {"tiles/???.png", Red, White},
        {"tiles/g*", Green, White},
        {"tiles/", Green, Red},
        {"tiles/*.*", Green, Red},
        {"tiles\\*.png", Red, White},
        {"tiles\\g*", Green, White},
        {"tiles\\", Green, Red},
        {"tiles\\*.*", Green, Red},
        {"tiles/*.png", Red, White, true},
        {"tiles\\*.png", Red, White, true},
        {".\\tiles\\*.bmp", Green, White, true},
        {"tiles\\", Green, Red, true},
    };
    for (const auto& entry : cases) {
        const QString written = QString::fromLatin1(entry.Folder);
        const QString folder = entry.FromWorkFolder ? written : Files.filePath(written);
        const QImage& card = Build({QStringLiteral("MOSAIC=1, \"%1\", 0, 0, 1, 1").arg(folder)});
        EXPECT_EQ(ColorName(card.pixel(10, 10)), ColorName(entry.AtCorner)) << folder.toStdString();
        EXPECT_EQ(ColorName(card.pixel(50, 10)), ColorName(entry.Beside)) << folder.toStdString();
        EXPECT_EQ(ColorName(card.pixel(90, 90)), ColorName(White)) << folder.toStdString();
    }
}

}  // namespace
}  // namespace tavomir
