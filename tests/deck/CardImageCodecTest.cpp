// Card images come back from the store's compression pixel for pixel, whatever their format.
#include "deck/CardImageCodec.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace tavomir {
namespace {

// Encodes card images, decodes them again and compares the results, then feeds the decoder empty,
// foreign, cut and altered bytes. The pictures come from a fixed seed, so a failure repeats with
// the same pixels: a flat card with a noisy block of 40 x 40. The two resolutions differ by one so
// that swapping them would show.
QImage NoisyCard(QImage::Format format, bool transparentCorner) {
    QImage image(57, 83, QImage::Format_ARGB32);
    image.fill(QColor(30, 120, 200));
    QRandomGenerator random(7);
    for (int y = 20; y < 60; ++y)
        for (int x = 10; x < 50; ++x) image.setPixel(x, y, qRgb(random.bounded(256), x * 4, y * 3));
    if (transparentCorner) image.setPixel(0, 0, qRgba(10, 20, 30, 40));
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11812);
    return image.convertToFormat(format);
}

TEST(CardImageCodec, RoundTripKeepsPixelsFormatAndResolution) {
    const struct {
        QImage::Format Format;
        bool Transparent;
    } cases[] = {
        {QImage::Format_ARGB32, false},
        {QImage::Format_ARGB32, true},
        {QImage::Format_ARGB32_Premultiplied, true},
        {QImage::Format_RGB32, false},
        {QImage::Format_RGBA8888, true},
        {QImage::Format_RGB888, false},
        {QImage::Format_Grayscale8, false},
        {QImage::Format_Indexed8, false},
        {QImage::Format_Mono, false},
        {QImage::Format_RGB16, false},
    };
    // The odd width matters: 57 pixels of RGB888 take 171 bytes, which QImage pads to 172 a line.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Format);
        const QImage original = NoisyCard(testCase.Format, testCase.Transparent);
        const QImage decoded = DecodeCardImage(EncodeCardImage(original));
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.format(), original.format());
        // QImage equality does not compare the resolution, so it needs checks of its own.
        EXPECT_EQ(decoded.dotsPerMeterX(), 11811);
        EXPECT_EQ(decoded.dotsPerMeterY(), 11812);
        EXPECT_EQ(decoded, original);
    }
}

TEST(CardImageCodec, FlatCardShrinksFarBelowItsPixels) {
    QImage card(709, 1063, QImage::Format_ARGB32);
    card.fill(Qt::white);
    // The temporary painter ends with this statement, so the card is finished before it is
    // encoded.
    QPainter(&card).fillRect(40, 40, 600, 200, QColor(200, 30, 30));
    // The card takes 709 x 1063 x 4 = 3,014,668 bytes, so its encoding must stay below 30,146.
    EXPECT_LT(EncodeCardImage(card).size(), card.sizeInBytes() / 100);
}

TEST(CardImageCodec, NullAndDamagedInputGiveNullImages) {
    EXPECT_TRUE(EncodeCardImage(QImage()).isEmpty());
    EXPECT_TRUE(DecodeCardImage(QByteArray()).isNull());
    EXPECT_TRUE(DecodeCardImage(QByteArray("not an image at all, not at all")).isNull());

    QByteArray bytes = EncodeCardImage(NoisyCard(QImage::Format_ARGB32, false));
    QByteArray truncated = bytes.left(bytes.size() / 2);
    EXPECT_TRUE(DecodeCardImage(truncated).isNull());
    QByteArray hugeWidth = bytes;
    // The length and all other bytes stay as encoded, so these three alone must make the decoder
    // give up.
    hugeWidth[9] = char(0xFF);
    hugeWidth[10] = char(0xFF);
    hugeWidth[11] = char(0xFF);
    EXPECT_TRUE(DecodeCardImage(hugeWidth).isNull());
}

}  // namespace
}  // namespace tavomir
