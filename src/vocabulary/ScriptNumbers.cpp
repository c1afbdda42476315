// Script number texts, number masks and unit conversions.
#include "vocabulary/ScriptNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tavomir {

namespace {

// Turns doubles into script number texts and back, and fits them into masks. Writing goes through
// SignificandOf, where std::to_chars rounds to 15 digits, and then AddPlain or AddScientific lays
// those digits out in a fixed buffer. The mask code and the decimal counter work on that finished
// text, not on the value, so they see its rounding. Reading is separate: TextToReal checks the
// grammar itself before std::from_chars converts, and neither direction consults a locale.
constexpr int SignificantDigits = 15;

bool IsAsciiDigit(QChar character) { return character >= u'0' && character <= u'9'; }

// The significant digits of a finite, non-zero magnitude without trailing zeros, and the decimal
// exponent of the first of them.
struct TSignificand {
    char Digits[SignificantDigits];
    int Count = 0;
    int Exponent = 0;
};

TSignificand SignificandOf(double magnitude) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                       SignificantDigits - 1);
    TSignificand significand;
    const char* exponentMark = std::find(buffer, written.ptr, 'e');
    significand.Digits[significand.Count++] = buffer[0];
    for (const char* digit = buffer + 2; digit < exponentMark; ++digit) significand.Digits[significand.Count++] = *digit;
    while (significand.Count > 1 && significand.Digits[significand.Count - 1] == '0') --significand.Count;
    const char* exponentText = exponentMark + 1;
    // std::from_chars takes a minus but no plus, so without this step "+03" would leave Exponent
    // at 0.
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, significand.Exponent);
    return significand;
}

// A short text built in place, without allocating.
struct TNumberBuffer {
    // Add checks no bounds. The longest texts, such as -1.23456789012345E-308, take 22 characters.
    char Text[48];
    int Length = 0;
    void Add(char character) { Text[Length++] = character; }
    void Add(char character, int count) {
        for (int index = 0; index < count; ++index) Add(character);
    }
    void Add(const char* from, int count) {
        for (int index = 0; index < count; ++index) Add(from[index]);
    }
};

// <digits>[.<digits>] with the decimal point placed by the exponent.
void AddPlain(TNumberBuffer& text, const TSignificand& significand) {
    // 0.0012 has digits 12 and exponent -3: "0.", two zeros, then 12.
    if (significand.Exponent < 0) {
        text.Add("0.", 2);
        text.Add('0', -significand.Exponent - 1);
        text.Add(significand.Digits, significand.Count);
        return;
    }
    const int integerLength = significand.Exponent + 1;
    // 1200 has digits 12 and exponent 3, so the two zeros trimmed earlier are added back and no
    // point is written. 12.5 has three digits for two integer places and is split below.
    if (significand.Count <= integerLength) {
        text.Add(significand.Digits, significand.Count);
        text.Add('0', integerLength - significand.Count);
        return;
    }
    text.Add(significand.Digits, integerLength);
    text.Add('.');
    text.Add(significand.Digits + integerLength, significand.Count - integerLength);
}

// d[.ddd]E[-]x
void AddScientific(TNumberBuffer& text, const TSignificand& significand) {
    text.Add(significand.Digits[0]);
    if (significand.Count > 1) {
        text.Add('.');
        text.Add(significand.Digits + 1, significand.Count - 1);
    }
    text.Add('E');
    const auto written = std::to_chars(text.Text + text.Length, text.Text + sizeof text.Text, significand.Exponent);
    text.Length = static_cast<int>(written.ptr - text.Text);
}

// Fills one side of a mask: placeDigit takes the mask character and gives what it places.
template <typename Place>
QString FillMask(QStringView mask, bool fromRight, Place placeDigit) {
    QString filled;
    for (qsizetype step = 0; step < mask.size(); ++step) {
        const QChar maskChar = mask[fromRight ? mask.size() - 1 - step : step];
        const QChar placed = (maskChar == u'0' || maskChar == u'#') ? placeDigit(maskChar) : maskChar;
        // Coming from the right, the mask's last character is visited first, so prepending keeps
        // the mask's order.
        if (fromRight)
            filled.prepend(placed);
        else
            filled.append(placed);
    }
    return filled;
}

bool IsTrimmedAway(QChar character) { return character.unicode() <= 32; }

}  // namespace

QString DecimalSeparatorText() { return QStringLiteral("."); }

QString FloatToPointText(double value) {
    if (std::isnan(value)) return QStringLiteral("NAN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Zero has to leave before SignificandOf, and negative zero, which compares equal, loses its
    // sign here.
    if (value == 0) return QStringLiteral("0");
    const TSignificand significand = SignificandOf(std::fabs(value));
    TNumberBuffer text;
    if (value < 0) text.Add('-');
    // The exponent is the one after rounding: 999999999999999.9 has already become 1 with exponent
    // 15 and is written as 1E15.
    if (significand.Exponent >= -4 && significand.Exponent < SignificantDigits)
        AddPlain(text, significand);
    else
        AddScientific(text, significand);
    return QString::fromLatin1(text.Text, text.Length);
}

QString FormatScriptFloat(double value) {
    // NaN fails this comparison and goes on to become "NAN".
    if (std::fabs(value) < 1e-9) return QStringLiteral("0");
    return FloatToPointText(value);
}

int CountDecimals(double value) {
    const QString text = FloatToPointText(value);
    const qsizetype point = text.indexOf(u'.');
    return point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
}

QString FormatNumberByMask(QStringView mask, double value) {
    const QString number = FloatToPointText(value);
    const qsizetype point = number.indexOf(u'.');
    const QStringView integerDigits = QStringView(number).first(point < 0 ? number.size() : point);
    const QStringView fractionDigits = point < 0 ? QStringView() : QStringView(number).sliced(point + 1);
    const qsizetype maskPoint = mask.indexOf(u'.');
    const QStringView integerMask = maskPoint < 0 ? mask : mask.first(maskPoint);
    const QStringView fractionMask = maskPoint < 0 ? QStringView() : mask.sliced(maskPoint + 1);

    qsizetype integerLeft = integerDigits.size();
    // Digits are used up from the last one backwards: mask "000" turns 7 into 007, and mask "0"
    // turns 12 into 2.
    const QString integerPart = FillMask(integerMask, true, [&](QChar maskChar) {
        if (integerLeft > 0) return integerDigits[--integerLeft];
        return maskChar == u'0' ? QChar(u'0') : BlankMarker;
    });
    qsizetype fractionUsed = 0;
    const QString fractionPart = FillMask(fractionMask, false, [&](QChar maskChar) {
        if (fractionUsed < fractionDigits.size()) return fractionDigits[fractionUsed++];
        return maskChar == u'0' ? QChar(u'0') : BlankMarker;
    });
    // A fraction holding nothing but blank markers takes the point away with it: 5 through "0.##"
    // gives "5", while "0.0#" gives "5.0" and one marker.
    const bool fractionShown = std::any_of(fractionPart.begin(), fractionPart.end(),
                                           [](QChar character) { return !IsTrimmedAway(character); });
    if (maskPoint >= 0 && fractionShown) return integerPart + u'.' + fractionPart;
    return integerPart;
}

// number -> [+|-] (digits [. {digit}] | . digits) [(E|e) [+|-] digits]
bool TextToReal(QStringView text, double& value) {
    qsizetype position = 0;
    const qsizetype size = text.size();
    bool negative = false;
    if (position < size && (text[position] == u'+' || text[position] == u'-')) negative = text[position++] == u'-';
    // The sign is left out of the text to convert, since std::from_chars refuses a leading plus;
    // it is applied again at the end.
    const qsizetype numberStart = position;
    qsizetype digitCount = 0;
    for (; position < size && IsAsciiDigit(text[position]); ++position) ++digitCount;
    if (position < size && text[position] == u'.')
        for (++position; position < size && IsAsciiDigit(text[position]); ++position) ++digitCount;
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." and "-"
    // fail.
    if (digitCount == 0) return false;
    bool positiveExponent = true;
    if (position < size && (text[position] == u'E' || text[position] == u'e')) {
        ++position;
        if (position < size && (text[position] == u'+' || text[position] == u'-')) positiveExponent = text[position++] == u'+';
        const qsizetype exponentStart = position;
        while (position < size && IsAsciiDigit(text[position])) ++position;
        // Checked here because std::from_chars would accept "1E" by stopping before the E.
        if (position == exponentStart) return false;
    }
    if (position != size) return false;

    // Every character is ASCII by now; most numbers fit the stack buffer.
    char stackBuffer[64];
    std::string heapBuffer;
    const std::size_t length = static_cast<std::size_t>(size - numberStart);
    char* latin = stackBuffer;
    if (length > sizeof stackBuffer) {
        heapBuffer.resize(length);
        latin = heapBuffer.data();
    }
    for (std::size_t index = 0; index < length; ++index)
        latin[index] = static_cast<char>(text[numberStart + static_cast<qsizetype>(index)].unicode());
    double magnitude = 0;
    const auto result = std::from_chars(latin, latin + length, magnitude);
    // Out of range, std::from_chars leaves the magnitude untouched, so the exponent's sign tells
    // the cases apart: "1E999" gives infinity and "1E-999" gives 0. Both still count as numbers.
    if (result.ec == std::errc::result_out_of_range)
        magnitude = positiveExponent ? std::numeric_limits<double>::infinity() : 0.0;
    value = negative ? -magnitude : magnitude;
    return true;
}

// A unit that is neither UNIT_MM nor UNIT_INCH passes through as centimetres. CmToUnit is the
// inverse, so a factor changed here must change there too.
double UnitToCm(int unit, double value) {
    if (unit == UNIT_MM) return value / 10;
    if (unit == UNIT_INCH) return value * 2.54;
    return value;
}

double CmToUnit(int unit, double value) {
    if (unit == UNIT_MM) return value * 10;
    // 5.08 cm gives 2 inches.
    if (unit == UNIT_INCH) return value / 2.54;
    return value;
}

}  // namespace tavomir
