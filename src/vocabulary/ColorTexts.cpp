// Colour texts and packed colours.
#include "vocabulary/ColorTexts.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "vocabulary/TProgramRandom.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// Converts colours between "#RRGGBB" texts, packed integers and HSV or CMYK values, and parses the
// amounts written after a colour. Packed colours are taken apart into TRgbBytes for work on single
// channels and put together again by RgbBytesToColor, so those two places fix the byte layout.
// Unreadable digits give zero channels, and unreadable amounts a start value chosen by the calling
// function, so no error is reported. Nothing is kept between calls; the random mask colour alone
// depends on outside state, the generator passed in.
int HexDigitValue(QChar digit) {
    const char16_t code = digit.unicode();
    if (code >= u'0' && code <= u'9') return code - u'0';
    if (code >= u'A' && code <= u'F') return code - u'A' + 10;
    if (code >= u'a' && code <= u'f') return code - u'a' + 10;
    return -1;
}

// A pair that is not two hexadecimal digits reads as 0.
int HexPairValue(QStringView pair) {
    const int high = HexDigitValue(pair[0]);
    const int low = HexDigitValue(pair[1]);
    return high < 0 || low < 0 ? 0 : high * 16 + low;
}

std::uint8_t ToByte(double channel) {
    // The clamp runs on the wide integer, before the cast: 256.2 ends at 255 instead of wrapping
    // round to 0.
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(RoundHalfEven(channel), 0, 255));
}

// An amount of a suffix: a decimal integer, negated after a "-"; empty or unreadable keeps the start.
int AmountValue(const QString& number, bool negative, int startValue) {
    bool ok = false;
    const int value = number.toInt(&ok);
    if (!ok) return startValue;
    return negative ? -value : value;
}

// suffix -> colour {separator amount}; the amounts after the first three separators are dropped
TColorAdjustment ParseAdjustment(const QString& text, QStringView separators, int startValue) {
    TColorAdjustment result{text.left(ColorTextLength), startValue, startValue, startValue};
    const std::array<int*, 3> amountSlots{&result.Saturation, &result.Value, &result.Hue};
    int opened = 0;
    bool negative = false;
    QString number;
    // Text between the colour and the first separator arrives with opened at 0 and is dropped.
    const auto store = [&] {
        if (opened >= 1 && opened <= 3) *amountSlots[opened - 1] = AmountValue(number, negative, startValue);
    };
    // The scan starts behind the seven colour characters; for a shorter text the start is its end,
    // so all amounts keep startValue.
    for (QChar character : QStringView(text).mid(std::min<qsizetype>(ColorTextLength, text.size()))) {
        if (!separators.contains(character)) {
            number += character;
            continue;
        }
        // A separator ends the amount before it, so that amount is stored before the sign and the
        // slot change. "#FF0000+10-5" stores 10 as saturation at the "-", then -5 as value after
        // the loop, and hue keeps its start.
        store();
        ++opened;
        negative = character == u'-';
        number.clear();
    }
    store();
    return result;
}

// Redraws until the channel is neither a multiple of 8 nor already taken, so the number of draws
// varies and later results of the same generator shift with it.
int RandomMaskChannel(std::initializer_list<int> taken, TProgramRandom& random) {
    for (;;) {
        const int channel = 1 + random.Below(254);
        if (channel % 8 == 0) continue;
        if (std::find(taken.begin(), taken.end(), channel) != taken.end()) continue;
        return channel;
    }
}

}  // namespace

TRgbBytes ColorTextChannels(QStringView colorText) {
    const auto channel = [colorText](qsizetype position) -> std::uint8_t {
        bool ok = false;
        const uint value = colorText.mid(position, 2).toUInt(&ok, 16);
        // A lone last digit would parse by itself, so the length is tested too: "#12345" gives
        // 0x12, 0x34 and 0, whereas HexToColor turns the whole short text into 0.
        return ok && position + 2 <= colorText.size() ? static_cast<std::uint8_t>(value) : 0;
    };
    return {channel(1), channel(3), channel(5)};
}

TRgbBytes InterpolateRgb(const TRgbBytes& first, const TRgbBytes& second, double fraction) {
    const auto channel = [fraction](std::uint8_t from, std::uint8_t to) {
        // The bytes are subtracted as int, so a falling channel works too. From 0 to 255 at 0.5
        // gives 127.5, rounded to 128; the clamp holds fractions outside 0..1 within a byte.
        return static_cast<std::uint8_t>(std::clamp(RoundHalfEvenInt(from + fraction * (to - from)), 0, 255));
    };
    return {channel(first.Red, second.Red), channel(first.Green, second.Green), channel(first.Blue, second.Blue)};
}

QString InterpolateColorText(const QString& first, const QString& second, double fraction) {
    const TRgbBytes rgb = InterpolateRgb(ColorTextChannels(first), ColorTextChannels(second), fraction);
    return ColorToHex(RgbBytesToColor(rgb.Red, rgb.Green, rgb.Blue));
}

QString ColorToHex(TColor color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    return QStringLiteral("#%1%2%3")
        .arg(rgb.Red, 2, 16, QChar(u'0'))
        .arg(rgb.Green, 2, 16, QChar(u'0'))
        .arg(rgb.Blue, 2, 16, QChar(u'0'))
        .toUpper();
}

TColor HexToColor(QStringView text) {
    // HexPairValue indexes two characters without a check, so short texts must stop here. The
    // first character is not tested, and those after the seventh are ignored.
    if (text.size() < ColorTextLength) return 0;
    return RgbBytesToColor(static_cast<std::uint8_t>(HexPairValue(text.mid(1, 2))),
                           static_cast<std::uint8_t>(HexPairValue(text.mid(3, 2))),
                           static_cast<std::uint8_t>(HexPairValue(text.mid(5, 2))));
}

TRgbBytes ColorToRgbBytes(TColor color) {
    return {static_cast<std::uint8_t>(color & 0xFF), static_cast<std::uint8_t>((color >> 8) & 0xFF),
            static_cast<std::uint8_t>((color >> 16) & 0xFF)};
}

TColor RgbBytesToColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return TColor(red) | (TColor(green) << 8) | (TColor(blue) << 16);
}

TColor PixelToColor(QRgb pixel) {
    return RgbBytesToColor(std::uint8_t(qRed(pixel)), std::uint8_t(qGreen(pixel)), std::uint8_t(qBlue(pixel)));
}

// The destination must have room for three bytes.
void ColorToBgrBytes(TColor color, std::uint8_t* destination) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    destination[0] = rgb.Blue;
    destination[1] = rgb.Green;
    destination[2] = rgb.Red;
}

TColor InvertColor(TColor color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    return RgbBytesToColor(255 - rgb.Red, 255 - rgb.Green, 255 - rgb.Blue);
}

// Works as 15 minus the digit: "A" (10) gives "5". Lower-case letters are not found and give "0".
QChar ComplementHexDigit(QChar digit) {
    static constexpr QStringView Digits = u"0123456789ABCDEF";
    const qsizetype value = Digits.indexOf(digit);
    if (value < 0) return u'0';
    return Digits[15 - value];
}

int ChannelMaximum(QStringView letter) {
    if (letter == u"R" || letter == u"G" || letter == u"B") return 255;
    if (letter == u"H") return 360;
    if (letter == u"S" || letter == u"L") return 100;
    return 0;
}

THsv RgbToHsv(TColor color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    const double red = rgb.Red, green = rgb.Green, blue = rgb.Blue;
    const double maximum = std::max({red, green, blue});
    const double delta = maximum - std::min({red, green, blue});
    // Saturation is on a 0..255 scale until the return; black has a maximum of 0 and must not be
    // divided by it.
    const double saturation = maximum != 0 ? 255 * delta / maximum : 0;
    double hue = 0;
    // Greys have a delta of 0, so they skip the division and keep hue 0.
    if (saturation != 0) {
        if (maximum == red) hue = (green - blue) / delta;
        else if (maximum == green) hue = (blue - red) / delta + 2;
        else hue = (red - green) / delta + 4;
        hue *= 60;
        // Hues between magenta and red come out negative: red 255, green 0, blue 128 gives about
        // -30.1, which becomes 329.9.
        if (hue < 0) hue += 360;
    }
    return {hue, saturation * 100 / 255, maximum * 100 / 255};
}

TRgbBytes HsvToRgb(const THsv& hsv) {
    if (hsv.Saturation == 0) {
        const std::uint8_t grey = ToByte(hsv.Value * 255 / 100);
        return {grey, grey, grey};
    }
    double hue = std::fmod(hsv.Hue, 360.0);
    if (hue < 0) hue += 360;
    const double sector = hue / 360 * 6;
    // A tiny negative hue plus 360 can round to exactly 360, which makes the sector 6; the
    // remainder brings it back to row 0 of the table.
    const int index = static_cast<int>(std::floor(sector)) % 6;
    const double fraction = sector - std::floor(sector);
    const double v = hsv.Value / 100, s = hsv.Saturation / 100;
    const double p = v * (1 - s), q = v * (1 - s * fraction), t = v * (1 - s * (1 - fraction));
    // Each row names, for red, green and blue, the entry of parts to use. Hue 120 at full
    // saturation and value has sector 2 and fraction 0, so row {1, 0, 3} picks p, v, t = 0, 1, 0:
    // pure green.
    static constexpr int Order[6][3] = {{0, 3, 1}, {2, 0, 1}, {1, 0, 3}, {1, 2, 0}, {3, 1, 0}, {0, 1, 2}};
    const double parts[4] = {v, p, q, t};
    return {ToByte(parts[Order[index][0]] * 255), ToByte(parts[Order[index][1]] * 255),
            ToByte(parts[Order[index][2]] * 255)};
}

// Rounding can reach 360 although RgbToHsv stays below it: red 255, green 0, blue 1 has hue
// 359.76.
int ColorHsvHue(TColor color) { return static_cast<int>(RoundHalfEven(RgbToHsv(color).Hue)); }
int ColorHsvSaturation(TColor color) { return static_cast<int>(RoundHalfEven(RgbToHsv(color).Saturation)); }
int ColorHsvValue(TColor color) { return static_cast<int>(RoundHalfEven(RgbToHsv(color).Value)); }

std::uint32_t ColorToCmyk(TColor color) {
    const TRgbBytes rgb = ColorToRgbBytes(color);
    const std::uint32_t cyan = 255 - rgb.Red, magenta = 255 - rgb.Green, yellow = 255 - rgb.Blue;
    // Black is the smallest of the three, so the unsigned subtractions cannot go below 0. Red 200,
    // green 100, blue 50 gives 55, 155, 205, hence C 0, M 100, Y 150, K 55.
    const std::uint32_t black = std::min({cyan, magenta, yellow});
    return (cyan - black) | ((magenta - black) << 8) | ((yellow - black) << 16) | (black << 24);
}

double ClampPercent(double value) { return std::clamp(value, 0.0, 100.0); }

// Adds or takes off whole turns until the angle lies in 0..360; 360 itself stays 360.
double NormalizeAngle(double degrees) {
    if (degrees < 0) {
        degrees = std::fmod(degrees, 360.0);
        if (degrees < 0) degrees += 360;
    } else if (degrees > 360) {
        // A remainder of 0 here means whole turns above 360, kept as a full turn: 720 gives 360
        // and 450 gives 90, while -360 gives 0.
        const double rest = std::fmod(degrees, 360.0);
        degrees = rest == 0 ? 360 : rest;
    }
    return degrees;
}

int CountColorsInText(QStringView text) { return static_cast<int>(text.count(u'#')); }

bool HasSeveralColors(QStringView text) { return CountColorsInText(text) > 1; }

TColor ColorFromList(QStringView colorList, int index) {
    // An incomplete item at the end is not counted, and a list without one whole colour returns
    // before the remainder by 0.
    const int count = static_cast<int>(colorList.size() / ColorTextLength);
    if (count == 0) return 0;
    // The remainder of a negative index is negative in C++, hence the added count: -1 in a list of
    // three gives item 2, the last.
    const int item = ((index % count) + count) % count;
    return HexToColor(colorList.mid(item * ColorTextLength, ColorTextLength));
}

TColorAdjustment ParseColorSteps(const QString& text) { return ParseAdjustment(text, u"+-", 0); }

// Here "-" is no separator but part of the number. "=30==200" after a colour sets saturation 30
// and hue 200, and the empty amount leaves value at -1.
TColorAdjustment ParseColorSettings(const QString& text) { return ParseAdjustment(text, u"=", -1); }

QString GradientPlaceholderColor(int number) {
    if (number == 1) return QStringLiteral("#FFFFFE");
    if (number == 2) return QStringLiteral("#FFFFFD");
    return {};
}

QString RandomMaskColor(TProgramRandom& random) {
    // Separate statements fix the order of the draws, which function arguments would leave
    // unspecified. The three channels differ from each other, so the mask is never a grey.
    const int red = RandomMaskChannel({}, random);
    const int green = RandomMaskChannel({red}, random);
    const int blue = RandomMaskChannel({red, green}, random);
    return ColorToHex(RgbBytesToColor(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                      static_cast<std::uint8_t>(blue)));
}

}  // namespace tavomir
