// Colour texts, channels, the HSV and CMYK views, colour lists and the COLORS suffix parsers.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>

#include "vocabulary/ColorTexts.h"
#include "vocabulary/NamedColors.h"
#include "vocabulary/TProgramRandom.h"

using namespace tavomir;

namespace {
// Converts colours between hexadecimal texts, RGB bytes, HSV and CMYK, and checks the parsers for
// colour lists and suffixes, the marker colours and the table of named colours. Colour texts are
// read leniently: a text that is too short or a pair that is no hexadecimal counts as 0 instead of
// failing. Conversions to bytes round halves to the even neighbour, while RgbToHsv keeps its
// fractions so that the way back gives the same bytes. IsColorText demands "#" and six upper-case
// digits, the form required of the table's rows.
bool IsColorText(const QString& text) {
    return QRegularExpression(QStringLiteral("^#[0-9A-F]{6}$")).match(text).hasMatch();
}

// Lets the tests pass plain int values; the casts keep the low eight bits, so arguments must lie
// in 0 to 255.
TColor Rgb(int red, int green, int blue) {
    return RgbBytesToColor(static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                           static_cast<std::uint8_t>(blue));
}
}  // namespace

TEST(ColorTexts, FormatsAndParsesColourTexts) {
    EXPECT_EQ(ColorToHex(Rgb(51, 102, 204)), "#3366CC");
    // Small channels keep their leading zero, 10 becoming 0A, so the text stays seven characters
    // long.
    EXPECT_EQ(ColorToHex(Rgb(0, 10, 255)), "#000AFF");
    EXPECT_EQ(HexToColor(u"#3366CC"), Rgb(51, 102, 204));
    EXPECT_EQ(HexToColor(u"#3366cc"), Rgb(51, 102, 204));
    EXPECT_EQ(HexToColor(u"#12"), 0u);                              // too short: black
    EXPECT_EQ(HexToColor(u"#GG00FF"), Rgb(0, 0, 255));              // an invalid pair counts 0
    EXPECT_EQ(HexToColor(u"X12AB34"), HexToColor(u"#12AB34"));      // the first character is not checked
    EXPECT_EQ(HexToColor(u"#FF0000@90"), Rgb(255, 0, 0));           // characters after the seventh ignored
}

TEST(ColorTexts, ChannelsInverseAndComplement) {
    const TColor color = Rgb(1, 2, 3);
    EXPECT_EQ(ColorToRgbBytes(color), (TRgbBytes{1, 2, 3}));
    std::uint8_t pixel[3] = {};
    // Blue is written first and red last, the reverse of the order in TRgbBytes.
    ColorToBgrBytes(color, pixel);
    EXPECT_EQ(pixel[0], 3);
    EXPECT_EQ(pixel[2], 1);
    EXPECT_EQ(InvertColor(Rgb(0, 100, 255)), Rgb(255, 155, 0));

    const QString digits = QStringLiteral("0123456789ABCDEF");
    const QString complements = QStringLiteral("FEDCBA9876543210");
    // A digit and its complement add up to 15. The loop stops before F, which is checked on its
    // own below because its result 0 is also the answer for characters that are no digits.
    for (int index = 0; index < 15; ++index) EXPECT_EQ(ComplementHexDigit(digits[index]), complements[index]);
    EXPECT_EQ(ComplementHexDigit(u'F'), u'0');
    EXPECT_EQ(ComplementHexDigit(u'a'), u'0');  // lower-case digits are no digits here
    EXPECT_EQ(ComplementHexDigit(u'Z'), u'0');

    EXPECT_EQ(ChannelMaximum(u"G"), 255);
    EXPECT_EQ(ChannelMaximum(u"H"), 360);
    EXPECT_EQ(ChannelMaximum(u"L"), 100);
    EXPECT_EQ(ChannelMaximum(u"X"), 0);
}

// Halves go to the even neighbour; a pair that is no hexadecimal counts as 0.
TEST(ColorTexts, InterpolatesBetweenColourTexts) {
    // The fourth case shows both directions of rounding: red goes from 10 to 20, a quarter of the
    // way is 12.5 and becomes 12 (0C); blue goes from 10 to 0, which gives 7.5 and becomes 8. In
    // the last case the pairs missing from "#FF" count as 0.
    const struct {
        const char* First;
        const char* Second;
        double Fraction;
        const char* Expected;
    } cases[] = {
        {"#000000", "#FF8000", 0.5, "#804000"},
        {"#000000", "#FF8000", 0, "#000000"},
        {"#102030", "#ffffff", 1, "#FFFFFF"},
        {"#0A0A0A", "#140A00", 0.25, "#0C0A08"},
        {"#ZZ0000", "#FF0000", 0.5, "#800000"},
        {"#FF", "#FFFFFF", 0.5, "#FF8080"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(InterpolateColorText(test.First, test.Second, test.Fraction), QString(test.Expected))
            << test.First << " " << test.Second << " " << test.Fraction;
}

TEST(ColorTexts, RgbToHsv) {
    const THsv white = RgbToHsv(Rgb(255, 255, 255));
    // For a grey the largest and smallest channel are equal, so there is no hue to compute and
    // both hue and saturation must be 0.
    EXPECT_EQ(white.Hue, 0);
    EXPECT_EQ(white.Saturation, 0);
    EXPECT_EQ(white.Value, 100);
    // The red formula gives 60 * (0 - 255) / 255 = -60 here, which has to be lifted by 360.
    EXPECT_DOUBLE_EQ(RgbToHsv(Rgb(255, 0, 255)).Hue, 300);
    EXPECT_DOUBLE_EQ(RgbToHsv(Rgb(0, 255, 0)).Hue, 120);
    EXPECT_DOUBLE_EQ(RgbToHsv(Rgb(255, 255, 0)).Hue, 60);  // equal maxima take the red formula
    const THsv dull = RgbToHsv(Rgb(100, 50, 0));
    EXPECT_DOUBLE_EQ(dull.Saturation, 100);
    EXPECT_DOUBLE_EQ(dull.Value, 100 * 100.0 / 255);  // not rounded
    // The whole-number getters round: 100 / 255 is 39.2 percent and becomes 39.
    EXPECT_EQ(ColorHsvValue(Rgb(100, 50, 0)), 39);
    EXPECT_EQ(ColorHsvHue(Rgb(100, 50, 0)), 30);
    EXPECT_EQ(ColorHsvSaturation(Rgb(255, 255, 255)), 0);
}

TEST(ColorTexts, HsvToRgbAndBack) {
    EXPECT_EQ(HsvToRgb({360, 100, 100}), (TRgbBytes{255, 0, 0}));
    EXPECT_EQ(HsvToRgb({0, 100, 100}), (TRgbBytes{255, 0, 0}));
    EXPECT_EQ(HsvToRgb({0, 0, 50}), (TRgbBytes{128, 128, 128}));  // 127.5 rounds to the even 128
    EXPECT_EQ(HsvToRgb({-60, 100, 100}), (TRgbBytes{255, 0, 255}));
    // The round trip depends on unrounded HSV values. With the value of a channel of 100 rounded
    // to 39 percent, the way back would give 99.45 and so 99.
    for (const TColor color : {Rgb(51, 102, 204), Rgb(1, 2, 3), Rgb(250, 10, 128), Rgb(0, 0, 0)}) {
        const TRgbBytes back = HsvToRgb(RgbToHsv(color));
        EXPECT_EQ(RgbBytesToColor(back.Red, back.Green, back.Blue), color) << ColorToHex(color).toStdString();
    }
}

TEST(ColorTexts, CmykAndRanges) {
    // Black is what the brightest channel lacks, 255 - 200 = 55; the inks are the distances to
    // that channel: 100, 50 and 0. They are packed with cyan in the lowest byte and black in the
    // highest.
    const std::uint32_t cmyk = ColorToCmyk(Rgb(100, 150, 200));
    EXPECT_EQ(cmyk & 0xFF, 100u);
    EXPECT_EQ((cmyk >> 8) & 0xFF, 50u);
    EXPECT_EQ((cmyk >> 16) & 0xFF, 0u);
    EXPECT_EQ(cmyk >> 24, 55u);

    EXPECT_EQ(ClampPercent(-3), 0);
    EXPECT_EQ(ClampPercent(101), 100);
    // A full turn is kept as 360, and 720 comes down to 360 as well, but -720 gives 0. Code that
    // compares angles must expect both ends.
    EXPECT_EQ(NormalizeAngle(-30), 330);
    EXPECT_EQ(NormalizeAngle(720), 360);
    EXPECT_EQ(NormalizeAngle(360), 360);
    EXPECT_EQ(NormalizeAngle(365), 5);
    EXPECT_EQ(NormalizeAngle(-720), 0);
    // The remainder is 310; taking off 360 at a time would need more than two billion steps.
    EXPECT_DOUBLE_EQ(NormalizeAngle(1e12 + 30), std::fmod(1e12 + 30, 360.0));  // no endless loop
}

TEST(ColorTexts, ColourLists) {
    EXPECT_EQ(CountColorsInText(u"#FF0000#00FF00"), 2);
    EXPECT_TRUE(HasSeveralColors(u"#FF0000#00FF00"));
    EXPECT_FALSE(HasSeveralColors(u"#FF0000"));
    // The index counts from 0 and wraps over the number of colours: 3 mod 2 = 1 picks the second.
    EXPECT_EQ(ColorFromList(u"#FF0000#00FF00", 3), Rgb(0, 255, 0));
    EXPECT_EQ(ColorFromList(u"#FF0000#00FF00#12", 2), Rgb(255, 0, 0));  // a short remainder is dropped
    EXPECT_EQ(ColorFromList(u"", 1), 0u);
    EXPECT_EQ(ColorFromList(u"#FF0000#00FF00", -1), Rgb(0, 255, 0));
}

TEST(ColorTexts, ColourSteps) {
    // The amounts are read by position as saturation, value and hue, not by their sign; those left
    // out are 0 and so change nothing.
    const TColorAdjustment steps = ParseColorSteps(QStringLiteral("#3366CC+10-20+30"));
    EXPECT_EQ(steps.BaseColor, "#3366CC");
    EXPECT_EQ(steps.Saturation, 10);
    EXPECT_EQ(steps.Value, -20);
    EXPECT_EQ(steps.Hue, 30);

    const TColorAdjustment one = ParseColorSteps(QStringLiteral("#3366CC+5"));
    EXPECT_EQ(one.Saturation, 5);
    EXPECT_EQ(one.Value, 0);
    EXPECT_EQ(one.Hue, 0);

    const TColorAdjustment plain = ParseColorSteps(QStringLiteral("#3366CC"));
    EXPECT_EQ(plain.Saturation, 0);
    EXPECT_EQ(plain.BaseColor, "#3366CC");

    const TColorAdjustment extra = ParseColorSteps(QStringLiteral("#000000-1-2-3+4"));
    EXPECT_EQ(extra.Saturation, -1);
    EXPECT_EQ(extra.Hue, -3);  // a fourth amount is ignored
}

TEST(ColorTexts, ColourSettings) {
    // An empty or missing setting is -1, meaning the component is kept. It cannot be 0 as with the
    // steps, since 0 is a setting of its own.
    const TColorAdjustment keep = ParseColorSettings(QStringLiteral("#FF0000==80"));
    EXPECT_EQ(keep.Saturation, -1);
    EXPECT_EQ(keep.Value, 80);
    EXPECT_EQ(keep.Hue, -1);
    const TColorAdjustment all = ParseColorSettings(QStringLiteral("#FF0000=10=20=30"));
    EXPECT_EQ(all.Saturation, 10);
    EXPECT_EQ(all.Value, 20);
    EXPECT_EQ(all.Hue, 30);
}

TEST(ColorTexts, MarkerColours) {
    EXPECT_EQ(GradientPlaceholderColor(1), "#FFFFFE");
    EXPECT_EQ(GradientPlaceholderColor(2), "#FFFFFD");
    EXPECT_EQ(GradientPlaceholderColor(3), "");
    TProgramRandom random(7);
    // Many draws are needed because the rules on the channels must hold for whatever the generator
    // yields: no channel at 0 or 255, none a multiple of 8, and no two alike.
    for (int draw = 0; draw < 200; ++draw) {
        const QString mask = RandomMaskColor(random);
        const TRgbBytes rgb = ColorToRgbBytes(HexToColor(mask));
        for (const int channel : {rgb.Red, rgb.Green, rgb.Blue}) {
            EXPECT_GE(channel, 1);
            EXPECT_LE(channel, 254);
            EXPECT_NE(channel % 8, 0);
        }
        EXPECT_NE(rgb.Red, rgb.Green);
        EXPECT_NE(rgb.Red, rgb.Blue);
        EXPECT_NE(rgb.Green, rgb.Blue);
    }
    random.Seed(7);
    const QString first = RandomMaskColor(random);
    random.Seed(7);
    EXPECT_EQ(RandomMaskColor(random), first);  // follows the seed
}

TEST(NamedColors, TableForm) {
    QSet<QString> colors;
    int qualified = 0;
    qsizetype longest = 0;
    for (int row = 0; row < DefaultColorCount; ++row) {
        const QString name = QString::fromUtf16(DefaultColorTable[row].Name);
        const QString color = QString::fromUtf16(DefaultColorTable[row].Color);
        EXPECT_TRUE(IsColorText(color)) << row;
        // Two names may not share a colour, so a new row needs a colour not yet in the table.
        EXPECT_FALSE(colors.contains(color)) << color.toStdString();
        colors.insert(color);
        if (name.endsWith(u')') && name.contains(QStringLiteral(" ("))) ++qualified;
        longest = std::max(longest, name.size());
        if (row > 0) {
            // Names must rise strictly without regard to case, so two that differ in case alone
            // fail as well. A new row has to be put in its sorted place.
            EXPECT_LT(QString::fromUtf16(DefaultColorTable[row - 1].Name).toLower(), name.toLower()) << row;
        }
    }
    // Counts the names with a qualifier in parentheses, such as Blue (Imperial). Adding or
    // removing one changes this number, and a longer name changes the next.
    EXPECT_EQ(qualified, 769);
    EXPECT_EQ(longest, 32);
    EXPECT_FALSE(colors.contains(GradientPlaceholderColor(1)));  // no named colour is a fill marker
    EXPECT_FALSE(colors.contains(GradientPlaceholderColor(2)));
    // This helper takes row numbers from 1, unlike the loop above, so row(1) reads entry 0.
    // Inserting a row shifts the numbers of those after it.
    const auto row = [](int number) {
        return QString::fromUtf16(DefaultColorTable[number - 1].Name) + u' ' +
               QString::fromUtf16(DefaultColorTable[number - 1].Color);
    };
    EXPECT_EQ(row(1), "Absolute Zero #0048BA");
    EXPECT_EQ(row(5), "Amber #FF7E00");
    EXPECT_EQ(row(100), "Blue (Imperial) #002395");
    EXPECT_EQ(row(104), "Blue (Lavender) #CCCCFF");
    EXPECT_EQ(row(1104), "Yellow (Vivid) #FFE302");
    EXPECT_EQ(row(1106), "Zomp #39A78E");
}
