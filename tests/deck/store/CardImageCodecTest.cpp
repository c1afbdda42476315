// Card images come back from the store's compression pixel for pixel, whatever their format.
#include "deck/store/CardImageCodec.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>

namespace tavomir {
namespace {

QImage NoisyCard(QImage::Format format, bool transparentCorner) {
    QImage image(57, 83, QImage::Format_ARGB32);
    image.fill(QColor(30, 120, 200));
    QRandomGenerator random(7);
    for (int y = 20; y < 60; ++y)
        for (int x = 10; x < 50; ++x) image.setPixel(x, y, qRgb(random.bounded(256), x * 4, y * 3));
    // In the last row: the rows before it are packed as opaque first, and then packed again.
    if (transparentCorner) image.setPixel(image.width() - 1, image.height() - 1, qRgba(10, 20, 30, 40));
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
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Format);
        const QImage original = NoisyCard(testCase.Format, testCase.Transparent);
        const QImage decoded = DecodeCardImage(EncodeCardImage(original));
        ASSERT_FALSE(decoded.isNull());
        EXPECT_EQ(decoded.format(), original.format());
        EXPECT_EQ(decoded.dotsPerMeterX(), 11811);
        EXPECT_EQ(decoded.dotsPerMeterY(), 11812);
        EXPECT_EQ(decoded, original);
    }
}

TEST(CardImageCodec, FlatCardShrinksFarBelowItsPixels) {
    QImage card(709, 1063, QImage::Format_ARGB32);
    card.fill(Qt::white);
    QPainter(&card).fillRect(40, 40, 600, 200, QColor(200, 30, 30));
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
    hugeWidth[9] = char(0xFF);
    hugeWidth[10] = char(0xFF);
    hugeWidth[11] = char(0xFF);
    EXPECT_TRUE(DecodeCardImage(hugeWidth).isNull());
}

// An encoded opaque black image of the size, well formed in every part: the header of a real
// encoded image with the size put in, and the rows as a zstd frame of run-length blocks, so that
// even an image of gigabytes takes a few kilobytes.
QByteArray EncodedBlackImage(quint32 width, quint32 height) {
    QImage pixel(1, 1, QImage::Format_RGB32);
    pixel.fill(Qt::black);
    QByteArray bytes = EncodeCardImage(pixel).left(35);  // the header: opaque, 3 bytes a pixel
    const quint32 rowBytes = width * 3;
    const quint32 rawSize = rowBytes * height;
    qToLittleEndian<quint32>(width, bytes.data() + 9);
    qToLittleEndian<quint32>(height, bytes.data() + 13);
    qToLittleEndian<quint32>(rowBytes, bytes.data() + 25);

    // Frame: magic, a single segment with a 4-byte content size, then blocks of at most 128 KiB,
    // each a header (last flag, type 1 = run of one byte, size) and the byte.
    bytes.append("\x28\xB5\x2F\xFD\xA0", 5);
    char size[4];
    qToLittleEndian<quint32>(rawSize, size);
    bytes.append(size, 4);
    for (quint32 left = rawSize; left > 0;) {
        const quint32 block = std::min<quint32>(left, 128 * 1024);
        left -= block;
        const quint32 header = block << 3 | 1u << 1 | (left == 0 ? 1u : 0u);
        const char blockBytes[4] = {char(header), char(header >> 8), char(header >> 16), 0};
        bytes.append(blockBytes, 4);
    }
    return bytes;
}

// The limit shows as a refusal of a stream that is sound in every other part: past 2^28 pixels
// it never gets to allocate the image (a gigabyte here) or unpack the rows.
TEST(CardImageCodec, ImagesPastTheSizeLimitAreRefusedFromTheHeader) {
    const QImage card = DecodeCardImage(EncodedBlackImage(64, 48));
    ASSERT_FALSE(card.isNull());
    EXPECT_EQ(card.size(), QSize(64, 48));
    EXPECT_EQ(card.pixel(63, 47), qRgb(0, 0, 0));

    EXPECT_TRUE(DecodeCardImage(EncodedBlackImage(16385, 16384)).isNull());
}

}  // namespace
}  // namespace tavomir
