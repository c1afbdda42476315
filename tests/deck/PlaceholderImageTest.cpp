// The placeholder picture written under the name of a missing image file.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTemporaryDir>

#include "deck/OutputImageServices.h"
#include "platform/ImageResolution.h"

namespace tavomir {
namespace {

// Every kind is 300 pixels square in the fill colour and stores no resolution, so that a reader
// of physical sizes takes the deck's own for it.
TEST(PlaceholderImageTest, EveryKindIsThreeHundredPixelsSquareWithoutAResolution) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"art/knight.png", "art/knight.bmp", "art/knight.jpg", "art/knight.gif"}) {
        const QString fileName = folder.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(CreatePlaceholderImage(fileName, false, QStringLiteral("#000000"), QStringLiteral("#00FF00")))
            << name;
        const QImage picture(fileName);
        EXPECT_EQ(picture.size(), QSize(300, 300)) << name;
        EXPECT_GE(QColor(picture.pixel(150, 150)).green(), 250) << name;
        EXPECT_EQ(ReadImageDpi(fileName), 0) << name;
    }
}

}  // namespace
}  // namespace tavomir
