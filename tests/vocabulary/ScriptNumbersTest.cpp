// Number texts written for scripts, reading them back, masks, rounding and unit conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "vocabulary/ScriptNumbers.h"

using namespace tavomir;

namespace {
// Pins the conversion between numbers and script text in both directions, together with masks,
// half-even rounding and length units. Writing uses 15 significant digits and a point. Reading is
// strict and reports failure through its return value, with the number in an output argument. The
// blank marker is held as a QString so that the mask table can join it with literals.
const QString Marker = QString(BlankMarker);
constexpr double Infinity = std::numeric_limits<double>::infinity();
}  // namespace

TEST(ScriptNumbers, GeneralNumberText) {
    const std::pair<double, QString> cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {100, "100"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00001, "1E-5"},
        {1.25e-7, "1.25E-7"},
        {-1e-10, "-1E-10"},
        {1e14, "100000000000000"},
        {999999999999999, "999999999999999"},
        {9.999999999999999e14, "1E15"},  // rounds to 15 digits first
        {1e15, "1E15"},
        {1.5e15, "1.5E15"},
        {123456789012345678.0, "1.23456789012346E17"},
        {1e300 * 10, "1E301"},
        {Infinity, "INF"},
        {-Infinity, "-INF"},
        {std::nan(""), "NAN"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(FloatToPointText(value), expected) << value;
    EXPECT_EQ(DecimalSeparatorText(), ".");
}

TEST(ScriptNumbers, ScriptFloatsAndDecimals) {
    // Tiny values are written as 0, without a minus sign, to keep rounding noise out of scripts. A
    // value of 1e-5 is large enough to be kept.
    EXPECT_EQ(FormatScriptFloat(1e-10), "0");
    EXPECT_EQ(FormatScriptFloat(-5e-10), "0");
    EXPECT_EQ(FormatScriptFloat(2.5), "2.5");
    EXPECT_EQ(FormatScriptFloat(3), "3");
    EXPECT_EQ(FormatScriptFloat(1e-5), "1E-5");
    EXPECT_EQ(CountDecimals(2.5), 1);
    EXPECT_EQ(CountDecimals(3), 0);
    EXPECT_EQ(CountDecimals(0.125), 3);
    EXPECT_EQ(CountDecimals(1.5e15), 4);  // counted in the text "1.5E15"
}

TEST(ScriptNumbers, FormatNumberByMask) {
    struct TCase {
        QString Mask;
        double Value;
        QString Expected;
    };
    // A 0 in the mask writes a zero where no digit is left, a # writes the blank marker. Digits
    // beyond the mask are cut from the left, so 123 in 00 gives 23, and a minus sign takes up a
    // digit place, as in 0-5.
    const TCase cases[] = {
        {"000.00", 3.14159, "003.14"},
        {"#0.0#", 3.5, Marker + "3.5" + Marker},
        {"00", 123, "23"},
        {"000", -5, "0-5"},
        {"0.##", 3, "3"},       // an unfilled fraction is left out
        {"0.00", 3, "3.00"},
        {"#,##0", 1234, "1,234"},
        {"#,##0", 12, Marker + "," + Marker + "12"},  // other characters stay even without digits
        {"$0", 7, "$7"},
        {"0", 2.75, "2"},       // fraction digits are dropped, not rounded
    };
    for (const TCase& c : cases)
        EXPECT_EQ(FormatNumberByMask(c.Mask, c.Value), c.Expected) << c.Mask.toStdString() << " " << c.Value;
}

TEST(ScriptNumbers, TextToReal) {
    // Exponents out of range are still accepted: too large gives a signed infinity, too small
    // gives 0.
    const std::pair<QString, double> numbers[] = {
        {"1.5", 1.5}, {"-2", -2}, {"+3", 3}, {".5", 0.5}, {"5.", 5}, {"1E3", 1000}, {"1e-2", 0.01}, {"007", 7},
        {"1E400", Infinity}, {"-1E400", -Infinity}, {"1E-400", 0},
    };
    for (const auto& [text, expected] : numbers) {
        // No row expects -99, so a call that returns true without setting the output is caught.
        double value = -99;
        EXPECT_TRUE(TextToReal(text, value)) << text.toStdString();
        EXPECT_EQ(value, expected) << text.toStdString();
    }
    // The whole text must be a number: outer blanks, a decimal comma, an unfinished exponent and
    // hex all fail. INF and NAN are refused too, although FloatToPointText writes them, so those
    // values do not survive a round trip.
    for (const QString text : {"", "-", ".", "1,5", " 1", "1 ", "1E", "1E+", "abc", "INF", "NAN", "1.2.3", "0x10", "%5"}) {
        double value = 0;
        EXPECT_FALSE(TextToReal(text, value)) << text.toStdString();
    }
}

TEST(ScriptNumbers, RoundHalfEven) {
    // Ties go to the even neighbour, 0.5 to 0 and 1.5 to 2. At 1e15 a double can still hold the
    // half exactly, so that row is a real tie.
    const std::pair<double, std::int64_t> cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {7.5, 8}, {2.4999, 2}, {-2.6, -3}, {1e15 + 0.5, 1000000000000000},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(RoundHalfEven(value), expected) << value;
    // The lowest 64-bit value stands for results that do not fit: NaN, infinity, and 1e19, which
    // exceeds the maximum of about 9.22e18.
    const std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
    EXPECT_EQ(RoundHalfEven(std::nan("")), indefinite);
    EXPECT_EQ(RoundHalfEven(Infinity), indefinite);
    EXPECT_EQ(RoundHalfEven(1e19), indefinite);
}

TEST(ScriptNumbers, Units) {
    EXPECT_DOUBLE_EQ(UnitToCm(UNIT_MM, 25), 2.5);
    EXPECT_DOUBLE_EQ(UnitToCm(UNIT_INCH, 1), 2.54);
    EXPECT_DOUBLE_EQ(UnitToCm(UNIT_CM, 7), 7);
    // An unknown unit number leaves the value unchanged, as if it were centimetres.
    EXPECT_DOUBLE_EQ(UnitToCm(9, 7), 7);
    EXPECT_DOUBLE_EQ(CmToUnit(UNIT_MM, 2.5), 25);
    // Factors such as 2.54 have no exact binary form, so these checks allow a few units in the
    // last place.
    EXPECT_DOUBLE_EQ(CmToUnit(UNIT_INCH, 2.54), 1);
    EXPECT_DOUBLE_EQ(CmToUnit(UNIT_CM, 7), 7);
}
