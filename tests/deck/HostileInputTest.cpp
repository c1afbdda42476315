// Store-file inputs found by fuzzing that once overflowed: each must now be refused cleanly.
#include <gtest/gtest.h>

#include "deck/store/CardImageCodec.h"

namespace tavomir {
namespace {

// The head of an encoded card image: "TVCI", version 1, format, size, resolution, row bytes,
// pixel bytes, flags and colour count, followed by a few bytes where the compressed rows go.
QByteArray CardImageHead(std::uint32_t width, std::uint32_t height) {
    QByteArray bytes("TVCI\x01", 5);
    for (const std::uint32_t field : {std::uint32_t(QImage::Format_RGB32), width, height, 11811u, 11811u, width * 3})
        bytes.append(reinterpret_cast<const char*>(&field), 4);  // little-endian on the test machines
    bytes.append("\x03\x01\x00\x00\x00\x00", 6);
    return bytes + QByteArray(16, '\0');
}

TEST(HostileInput, CardImageSizesWhoseProductOverflows) {
    ASSERT_EQ(Q_BYTE_ORDER, Q_LITTLE_ENDIAN);
    const std::pair<std::uint32_t, std::uint32_t> sizes[] = {
        {4294967293u, 4294967293u},
        {4294967295u, 1u},
        {1u, 4294967295u},
        {65536u, 65536u},
    };
    for (const auto& [width, height] : sizes)
        EXPECT_TRUE(DecodeCardImage(CardImageHead(width, height)).isNull()) << width << " x " << height;
}

}  // namespace
}  // namespace tavomir
