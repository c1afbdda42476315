// Number, duration, time-stamp and column-name texts.
#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <limits>

#include "vocabulary/NumberTexts.h"

namespace tavomir {
namespace {

// Pins the exact texts and rounded values that the number helpers return, since callers get these
// strings as they stand. Most tests call a helper with literals and compare the whole result, so a
// changed digit, sign or separator fails. Two things reach beyond a single call: the default
// QLocale, which one test switches and must put back, and the system clock, whose parts are
// checked by length only.
TEST(NumberTexts, FloatToPointStrUsesGeneralFormWithPoint) {
    const struct {
        double Value;
        const char* Expected;
    } cases[] = {
        {0, "0"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {100, "100"},
        {1.0 / 3, "0.333333333333333"},
        {0.0001, "0.0001"},
        {0.00001, "1E-5"},
        {0.000015, "1.5E-5"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {1.5e15, "1.5E15"},
        {999999999999999.9, "1E15"},  // rounds to 15 digits first
        {0.1 + 0.2, "0.3"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::nan(""), "NAN"},
    };
    // Exponent form starts at 1E15 and is used for 0.00001, while 0.0001 is still written plainly.
    // The streamed value names the failing row, because all rows share this line.
    for (const auto& test : cases) EXPECT_EQ(FloatToPointStr(test.Value), test.Expected) << test.Value;
}

TEST(NumberTexts, FloatToPointStrIgnoresTheLocale) {
    // The default locale belongs to the whole process. The checks that follow are non-fatal, so
    // the reset below is reached even when one fails; an ASSERT here could return early and leave
    // German set for later tests.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(FloatToPointStr(1234.5), "1234.5");
    EXPECT_EQ(ScaleNumberText("2,5", 2), "2,5");  // a comma is no decimal point in scripts
    // Thousands grouping does follow the default locale, unlike the decimal point above.
    EXPECT_EQ(FormatIntThousands(1234567), "1.234.567");
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(FormatThousands(1234567.6), "1,234,568");
}

TEST(NumberTexts, PaddingDigitsAndDecimals) {
    // The width counts integer digits only: 3 becomes 003, then the sign and the fraction are
    // added. A number wider than the width is kept whole, as 1234.5 with width 2 shows.
    EXPECT_EQ(PadNumberWithDecimals(3, -3.25), "-003.25");
    EXPECT_EQ(PadNumberWithDecimals(3, 7), "007");
    EXPECT_EQ(PadNumberWithDecimals(2, 1234.5), "1234.5");
    EXPECT_EQ(PadNumberWithDecimals(4, 0.1), "0000.1");
    EXPECT_EQ(DecimalPlaces(2.5), 1);
    EXPECT_EQ(DecimalPlaces(7), 0);
    EXPECT_EQ(DecimalPlaces(-1.125), 3);
    EXPECT_EQ(DecimalPlaces(1.1), 1);  // binary noise beyond 15 decimals is not counted
    // An integer part of zero still counts as one digit, and the sign is not counted.
    EXPECT_EQ(DigitCountOfIntPart(-0.5), 1);
    EXPECT_EQ(DigitCountOfIntPart(12345.6), 5);
    EXPECT_EQ(DigitCountOfIntPart(-100), 3);
}

TEST(NumberTexts, PercentTexts) {
    // The first flag appends the percent sign, the second rounds to a whole number. Here 1 of 3 is
    // 33.33, written as 33%.
    EXPECT_EQ(PercentText(3, true, true, 1), "33%");
    EXPECT_EQ(PercentText(3, false, false, 1), "33.3333333333333");
    EXPECT_EQ(PercentText(8, false, true, 1), "12");  // 12.5 rounds to even
    EXPECT_EQ(PercentText(8, false, true, 3), "38");  // 37.5 rounds to even
    // The last two arguments are multiplied first: 3 * 5 = 15, and 15 of 200 is 7.5 percent.
    EXPECT_EQ(PercentOfProductText(200, true, false, 3, 5), "7.5%");
}

TEST(NumberTexts, ScaleNumberTextScalesOnlyNumbers) {
    EXPECT_EQ(ScaleNumberText("1.5", 2), "3");
    EXPECT_EQ(ScaleNumberText(" 4 ", 0.5), "2");
    EXPECT_EQ(ScaleNumberText("1e2", 2), "200");
    EXPECT_EQ(ScaleNumberText("12px", 2), "12px");
    EXPECT_EQ(ScaleNumberText("", 2), "");
    EXPECT_EQ(ScaleNumberText("inf", 2), "inf");
}

TEST(NumberTexts, DefaultBezierSchema) {
    // Nine points leave eight steps of 12.5, and halves go to the even neighbour: 12.5 gives 12,
    // 37.5 gives 38, 62.5 gives 62 and 87.5 gives 88.
    EXPECT_EQ(DefaultBezierSchema(9, ","), "0,12,25,38,50,62,75,88,100");
    EXPECT_EQ(DefaultBezierSchema(2, "|"), "0|100");
    // One point has no step to divide 100 into, so only the start is written.
    EXPECT_EQ(DefaultBezierSchema(1, ","), "0");
    EXPECT_EQ(DefaultBezierSchema(0, ","), "");
    EXPECT_EQ(DefaultBezierSchema(-3, ","), "");
}

TEST(NumberTexts, SpreadsheetColumnNames) {
    const struct {
        int Column;
        const char* Name;
    } cases[] = {{1, "A"},      {26, "Z"},      {27, "AA"},     {28, "AB"},      {52, "AZ"},
                 {53, "BA"},    {702, "ZZ"},    {703, "AAA"},   {18278, "ZZZ"},  {18279, "AAAA"},
                 {475254, "ZZZZ"}, {475255, "AAAA"}};
    // The letters have no zero digit, so each length begins after all shorter names: 26 + 676 =
    // 702 is ZZ and 703 is AAA.
    for (const auto& test : cases) EXPECT_EQ(SpreadsheetColumnName(test.Column), test.Name) << test.Column;
}

TEST(NumberTexts, IntegerHelpers) {
    EXPECT_EQ(CeilToInt(1.2), 2);
    EXPECT_EQ(CeilToInt(-1.2), -1);
    EXPECT_EQ(CeilingInt(3), 3);
    EXPECT_EQ(GreatestCommonDivisor(12, 18), 6);
    EXPECT_EQ(GreatestCommonDivisor(7, 13), 1);
    // The value is scaled by cap over maximum: 5 * 255 / 10 = 127.5. In the next check 20 gives
    // 510, which the cap cuts to 255.
    EXPECT_EQ(ScaleAndCap(5, 10, 255), 128);  // 127.5 rounds to even
    EXPECT_EQ(ScaleAndCap(20, 10, 255), 255);
}

TEST(NumberTexts, Durations) {
    // Durations are fractions of a day: 0.0625 * 24 is 1.5 hours. Hours do not wrap into days, so
    // 30 and 101 hours stay in the first field.
    EXPECT_EQ(FormatDuration(0.0625), "01:30:00:000");
    EXPECT_EQ(FormatDuration(30.0 / 24), "30:00:00:000");
    EXPECT_EQ(FormatDuration(1.5 / 86400), "00:00:01:500");
    EXPECT_EQ(FormatDuration(0), "00:00:00:000");
    EXPECT_EQ(FormatDuration(101.0 / 24), "101:00:00:000");
}

TEST(NumberTexts, DateAndTimeParts) {
    // The result depends on the day of the run, so only its length can be fixed. Selectors without
    // a part, 4 for dates and 0 for times, give an empty text.
    EXPECT_EQ(CurrentDatePart(1).size(), 4);
    EXPECT_EQ(CurrentDatePart(2).size(), 2);
    EXPECT_EQ(CurrentDatePart(4), "");
    EXPECT_EQ(CurrentTimePart(3).size(), 2);
    EXPECT_EQ(CurrentTimePart(0), "");
    EXPECT_EQ(CurrentTimeText().size(), 8);
}

}  // namespace
}  // namespace tavomir
