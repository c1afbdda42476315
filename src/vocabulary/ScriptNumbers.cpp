// Script number texts, number masks and unit conversions.
#include "vocabulary/ScriptNumbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace tavomir {

namespace {

constexpr int SignificantDigits = 15;

bool IsAsciiDigit(QChar character) { return character >= u'0' && character <= u'9'; }

// The significant digits of a finite, non-zero magnitude without trailing zeros, and the decimal
// exponent of the first of them.
void SignificantDigitsOf(double magnitude, std::string& digits, int& exponent) {
    char buffer[40];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific,
                                       SignificantDigits - 1);
    const char* exponentMark = std::find(buffer, written.ptr, 'e');
    digits.assign(1, buffer[0]);
    if (exponentMark > buffer + 2) digits.append(buffer + 2, static_cast<std::size_t>(exponentMark - (buffer + 2)));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const char* exponentText = exponentMark + 1;
    if (*exponentText == '+') ++exponentText;
    std::from_chars(exponentText, written.ptr, exponent);
}

// <digits>[.<digits>] with the decimal point placed by the exponent.
void AppendPlain(std::string& text, const std::string& digits, int exponent) {
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += digits;
        return;
    }
    const std::size_t integerLength = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integerLength) {
        text += digits;
        text.append(integerLength - digits.size(), '0');
        return;
    }
    text.append(digits, 0, integerLength);
    text += '.';
    text.append(digits, integerLength);
}

// d[.ddd]E[-]x
void AppendScientific(std::string& text, const std::string& digits, int exponent) {
    text += digits[0];
    if (digits.size() > 1) {
        text += '.';
        text.append(digits, 1);
    }
    text += 'E';
    text += std::to_string(exponent);
}

// Fills one side of a mask: placeDigit takes the mask character and gives what it places.
template <typename Place>
QString FillMask(QStringView mask, bool fromRight, Place placeDigit) {
    QString filled;
    for (qsizetype step = 0; step < mask.size(); ++step) {
        const QChar maskChar = mask[fromRight ? mask.size() - 1 - step : step];
        const QChar placed = (maskChar == u'0' || maskChar == u'#') ? placeDigit(maskChar) : maskChar;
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
    if (value == 0) return QStringLiteral("0");
    std::string digits;
    int exponent = 0;
    SignificantDigitsOf(std::fabs(value), digits, exponent);
    std::string text = value < 0 ? "-" : "";
    if (exponent >= -4 && exponent < SignificantDigits)
        AppendPlain(text, digits, exponent);
    else
        AppendScientific(text, digits, exponent);
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

QString FormatScriptFloat(double value) {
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
    const QString integerPart = FillMask(integerMask, true, [&](QChar maskChar) {
        if (integerLeft > 0) return integerDigits[--integerLeft];
        return maskChar == u'0' ? QChar(u'0') : BlankMarker;
    });
    qsizetype fractionUsed = 0;
    const QString fractionPart = FillMask(fractionMask, false, [&](QChar maskChar) {
        if (fractionUsed < fractionDigits.size()) return fractionDigits[fractionUsed++];
        return maskChar == u'0' ? QChar(u'0') : BlankMarker;
    });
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
    const qsizetype numberStart = position;
    qsizetype digitCount = 0;
    for (; position < size && IsAsciiDigit(text[position]); ++position) ++digitCount;
    if (position < size && text[position] == u'.')
        for (++position; position < size && IsAsciiDigit(text[position]); ++position) ++digitCount;
    if (digitCount == 0) return false;
    bool positiveExponent = true;
    if (position < size && (text[position] == u'E' || text[position] == u'e')) {
        ++position;
        if (position < size && (text[position] == u'+' || text[position] == u'-')) positiveExponent = text[position++] == u'+';
        const qsizetype exponentStart = position;
        while (position < size && IsAsciiDigit(text[position])) ++position;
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
    if (result.ec == std::errc::result_out_of_range)
        magnitude = positiveExponent ? std::numeric_limits<double>::infinity() : 0.0;
    value = negative ? -magnitude : magnitude;
    return true;
}

std::int64_t RoundHalfEven(double value) {
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!(value > -limit && value < limit)) return std::numeric_limits<std::int64_t>::min();
    double rounded = std::floor(value);
    const double fraction = value - rounded;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(rounded, 2.0) != 0)) rounded += 1;
    if (rounded >= limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(rounded);
}

double UnitToCm(int unit, double value) {
    if (unit == UNIT_MM) return value / 10;
    if (unit == UNIT_INCH) return value * 2.54;
    return value;
}

double CmToUnit(int unit, double value) {
    if (unit == UNIT_MM) return value * 10;
    if (unit == UNIT_INCH) return value / 2.54;
    return value;
}

}  // namespace tavomir
