// Pictures encoded as GIF files: the exact colours of a picture with few of them, the nearest
// colours of the fixed cube for one with many, the size and the pixels kept in place.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

#include <algorithm>
#include <cstdlib>

#include "platform/GifEncoding.h"

namespace tavomir {
namespace {

QImage Decoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "gif");
    return reader.read();
}

int LargestChannelDifference(QRgb first, QRgb second) {
    return std::max({std::abs(qRed(first) - qRed(second)), std::abs(qGreen(first) - qGreen(second)),
                     std::abs(qBlue(first) - qBlue(second))});
}

// A few colours in a pattern that shows a pixel out of place, then a ramp of far more than 256.
TEST(GifEncodingTest, PixelsComeBackExactlyOrAsTheirNearestCubeColour) {
    QImage few(7, 5, QImage::Format_RGB32);
    for (int y = 0; y < few.height(); ++y)
        for (int x = 0; x < few.width(); ++x) few.setPixel(x, y, qRgb(x * 30, y * 50, (x + y) % 2 ? 255 : 3));
    QImage many(64, 64, QImage::Format_ARGB32);
    for (int y = 0; y < many.height(); ++y)
        for (int x = 0; x < many.width(); ++x) many.setPixel(x, y, qRgba(x * 4, y * 4, (x * y) % 256, 128));
    struct TCase {
        const char* Name;
        QImage Picture;
        int Tolerance;  // half a step of the cube's coarsest channel
    };
    const TCase cases[] = {{"few colours", few, 0}, {"many colours", many, 26}};
    for (const TCase& test : cases) {
        const QImage decoded = Decoded(EncodeGif(test.Picture));
        ASSERT_EQ(decoded.size(), test.Picture.size()) << test.Name;
        int worst = 0;
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x)
                worst = std::max(worst, LargestChannelDifference(decoded.pixel(x, y), test.Picture.pixel(x, y)));
        EXPECT_LE(worst, test.Tolerance) << test.Name;
    }
}

TEST(GifEncodingTest, ANullPictureGivesNoFile) { EXPECT_TRUE(EncodeGif(QImage()).isEmpty()); }

}  // namespace
}  // namespace tavomir
