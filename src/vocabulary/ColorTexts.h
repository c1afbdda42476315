// Colour texts ("#RRGGBB") and packed colours: formatting and parsing, channels, the HSV and CMYK
// views, colour lists, the colour-adjustment suffixes of COLORS, and the marker colours of fills.
#pragma once

#include <QRgb>
#include <QString>
#include <QStringView>

#include <cstdint>

#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// Red in bits 0-7, green in bits 8-15, blue in bits 16-23.
using TColor = std::uint32_t;

struct TRgbBytes {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    bool operator==(const TRgbBytes&) const = default;
};

// Hue in degrees, saturation and value in percent.
struct THsv {
    double Hue = 0;
    double Saturation = 0;
    double Value = 0;
};

// A colour with the three amounts of a COLORS suffix, in the order saturation, value, hue.
struct TColorAdjustment {
    QString BaseColor;
    int Saturation = 0;
    int Value = 0;
    int Hue = 0;
};

inline constexpr int ColorTextLength = 7;

QString ColorToHex(TColor color);
TColor HexToColor(QStringView text);

TRgbBytes ColorToRgbBytes(TColor color);
// The channels of "#RRGGBB" read pair by pair from the second character; a pair that is not
// hexadecimal (or is missing) counts as 0.
TRgbBytes ColorTextChannels(QStringView colorText);
// Each channel at the fraction of the way from the first colour to the second, rounded (halves to
// even).
TRgbBytes InterpolateRgb(const TRgbBytes& first, const TRgbBytes& second, double fraction);
// The same for two colour texts, as "#RRGGBB" in upper-case digits.
QString InterpolateColorText(const QString& first, const QString& second, double fraction);
TColor RgbBytesToColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
// The colour of a picture's pixel; its alpha is dropped.
TColor PixelToColor(QRgb pixel);
// Writes blue, green, red: the byte order of a 24-bit pixel.
void ColorToBgrBytes(TColor color, std::uint8_t* destination);
TColor InvertColor(TColor color);
QChar ComplementHexDigit(QChar digit);
int ChannelMaximum(QStringView letter);

THsv RgbToHsv(TColor color);
TRgbBytes HsvToRgb(const THsv& hsv);
int ColorHsvHue(TColor color);
int ColorHsvSaturation(TColor color);
int ColorHsvValue(TColor color);
// C in bits 0-7, M in 8-15, Y in 16-23, K in 24-31; C, M and Y have K taken off.
std::uint32_t ColorToCmyk(TColor color);
double ClampPercent(double value);
double NormalizeAngle(double degrees);

int CountColorsInText(QStringView text);
bool HasSeveralColors(QStringView text);
TColor ColorFromList(QStringView colorList, int index);

TColorAdjustment ParseColorSteps(const QString& text);
TColorAdjustment ParseColorSettings(const QString& text);

QString GradientPlaceholderColor(int number);
QString RandomMaskColor(TProgramRandom& random);

}  // namespace tavomir
