// How a card's picture is stored and saved, as the card's DEPTH, PNGCOMP and CMYK lines leave it.
#pragma once

#include <QString>

#include <cstdint>

namespace tavomir {

// DEPTH, PNG, CMYK and JPEG: how the card's picture is stored and saved.
struct TCardImageOutput {
    std::uint8_t Depth = 3;  // 0 = 4, 1 = 8, 2 = 16, 3 = 24 bit planes
    int PngCompression = 7;  // 0 to 9
    bool PngCompressionSet = false;
    std::uint8_t PngFilter = 1;  // 0 NONE, 1 SUB, 2 UP, 3 AVERAGE, 4 PAETH
    bool CmykOn = false;         // JPEG files in CMYK
    QString CmykProfile;
    std::uint8_t CmykColorSpace = 0;  // 0 AUTO, 1 GRAY, 2 RGB, 3 CMYK, 4 YCBCR, 5 YCBCRK, 6 YCCK
    int JpegQuality = 80;
};

}  // namespace tavomir
