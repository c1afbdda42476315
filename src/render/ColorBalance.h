// The colour adjustment of picture placement (COLOR's tint and brightness, contrast and
// saturation): channel gains, brightness and contrast through tone tables, then saturation.
#pragma once

#include <QImage>

#include <array>
#include <cstdint>

namespace tavomir {

using TToneTable = std::array<std::uint8_t, 256>;

// T[i] = round((i * gain / 128 - 128) * k + brightness), limited to 0..255, where the contrast
// factor k = 2^((contrast - 128) / 128). 128 is neutral for each value.
TToneTable BuildToneTable(int gain, int brightness, int contrast);
// Pushes the channels away from (s > 0) or toward (s < 0) their lightness (max + min) / 2;
// s = -128 gives grey.
void AdjustSaturation(int& red, int& green, int& blue, int amount);
// Maps the red, green and blue of every pixel through the tables, then adjusts the saturation by
// saturation - 128 unless that is 0; alpha is kept.
void ApplyToneTables(QImage& picture, const TToneTable& red, const TToneTable& green, const TToneTable& blue,
                     int saturation);
void AdjustColorBalance(QImage& picture, int gainRed, int gainGreen, int gainBlue, int brightness, int contrast,
                        int saturation);

}  // namespace tavomir
