// Number, duration, date and time and spreadsheet-column texts, and a few integer helpers.
#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace tavomir {

// The number when the text is one written with "." as decimal point (blanks around it allowed,
// exponent allowed); nothing for any other text, infinities and NaN included.
std::optional<double> ParsePointFloat(const QString& text);

// The general number text of scripts (FloatToPointText): at most 15 significant digits, "." as
// decimal point, plain notation from 0.0001 up to below 1e15, else "1.5E15" / "1E-5".
QString FloatToPointStr(double value);

// Rounded to no decimals, with the current locale's thousands separators.
QString FormatThousands(double value);
QString FormatIntThousands(long long value);
// Four decimals with the current locale's thousands separators and decimal point ("#,##0.0000").
QString FormatThousandsFourDecimals(double value);
// The general number text (FloatToPointStr) with the current locale's decimal point.
QString FloatToLocaleStr(double value);

// Integer part of |x| padded with "0" to the width, then "." and its decimals; "-" when negative.
QString PadNumberWithDecimals(int width, double value);
// Decimal digits of the integer part of |x|; 1 below 1.
int DigitCountOfIntPart(double value);
// Decimals of |x| written with 15 decimals and trailing zeros removed.
int DecimalPlaces(double value);

// value * 100 / total, rounded halves-to-even or in general form, "%" appended on request.
QString PercentText(double total, bool withSign, bool rounded, double value);
QString PercentOfProductText(double total, bool withSign, bool rounded, double valueA, double valueB);
// A "."-number times the factor in general form; any other text unchanged.
QString ScaleNumberText(const QString& text, double factor);
// N values from 0 to 100 in equal steps, rounded, joined by the separator.
QString DefaultBezierSchema(int count, const QString& separator);
// 1 -> "A", 27 -> "AA", 703 -> "AAA", up to four letters.
QString SpreadsheetColumnName(int column);

int CeilToInt(double value);
int CeilingInt(double value);
int GreatestCommonDivisor(int first, int second);
// round(value * maximum / total), never more than the maximum.
int ScaleAndCap(int value, int total, int maximum);

// hh:mm:ss:zzz of a span in days; the hours are not limited to 24.
QString FormatDuration(double days);
// 1 year, 2 month, 3 day; anything else empty.
QString CurrentDatePart(int selector);
// 1 hour, 2 minute, 3 second; anything else empty.
QString CurrentTimePart(int selector);
// hh:mm:ss
QString CurrentTimeText();

}  // namespace tavomir
