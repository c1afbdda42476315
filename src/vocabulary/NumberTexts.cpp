// Number, duration, date and time and spreadsheet-column texts, and a few integer helpers.
#include "vocabulary/NumberTexts.h"

#include "vocabulary/ScriptNumbers.h"

#include <QDate>
#include <QTime>
#include <QLocale>

#include <cmath>
#include <cstdlib>

namespace tavomir {

namespace {

// Turns numbers, spans of days and the clock into texts, and holds some integer arithmetic. Two
// kinds of number text are kept apart: the "." form that ParsePointFloat reads and FloatToPointStr
// writes, and the locale forms, which are made for display. The percent, scaling and locale
// functions build on the "." form, so a change to FloatToPointStr reaches all of them. No state is
// kept; the default locale and the clock are read afresh on each call.
QString TwoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QChar(u'0')); }

// Works on a copy of the default locale, so turning grouping on here does not change other number
// output.
QLocale LocaleWithGroups() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale;
}

}  // namespace

std::optional<double> ParsePointFloat(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);  // "." only, no group separators, blanks around allowed
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QString FloatToPointStr(double value) { return FloatToPointText(value); }

QString FormatThousands(double value) { return LocaleWithGroups().toString(value, 'f', 0); }

QString FormatIntThousands(long long value) { return LocaleWithGroups().toString(value); }

QString FormatThousandsFourDecimals(double value) { return LocaleWithGroups().toString(value, 'f', 4); }

// Only the decimal point is swapped: with a decimal comma 1234.5 gives "1234,5", without group
// separators.
QString FloatToLocaleStr(double value) {
    return FloatToPointStr(value).replace(u'.', QLocale().decimalPoint());
}

// The width covers the integer digits only, not the sign or the decimals: width 3 and -2.5 give
// "-002.5". A longer integer part is not cut.
QString PadNumberWithDecimals(int width, double value) {
    const double magnitude = std::fabs(value);
    const double integerPart = std::trunc(magnitude);
    QString text = QString::number(integerPart, 'f', 0).rightJustified(width, u'0');
    const int places = DecimalPlaces(value);
    if (places > 0) {
        const QString fraction = QString::number(magnitude - integerPart, 'f', places);
        text += u'.' + fraction.mid(fraction.indexOf(u'.') + 1);
    }
    return value < 0 ? u'-' + text : text;
}

int DigitCountOfIntPart(double value) {
    const double integerPart = std::trunc(std::fabs(value));
    if (integerPart < 1) return 1;
    return static_cast<int>(QString::number(integerPart, 'f', 0).size());
}

// Fifteen decimals hide the binary remainder: 2.3 - 2 is stored as 0.29999999999999982, is written
// as 0.300000000000000 and so counts one place. A whole number leaves no digits and gives 0.
int DecimalPlaces(double value) {
    const double magnitude = std::fabs(value);
    QString fraction = QString::number(magnitude - std::trunc(magnitude), 'f', 15);
    fraction = fraction.mid(fraction.indexOf(u'.') + 1);
    while (fraction.endsWith(u'0')) fraction.chop(1);
    return static_cast<int>(fraction.size());
}

QString PercentText(double total, bool withSign, bool rounded, double value) {
    const double percent = value * 100 / total;
    // 1 of 8 is 12.5 percent: rounded it gives "12", as the half goes to the even neighbour,
    // otherwise "12.5".
    QString text = rounded ? QString::number(RoundHalfEvenInt(percent)) : FloatToPointStr(percent);
    if (withSign) text += u'%';
    return text;
}

QString PercentOfProductText(double total, bool withSign, bool rounded, double valueA, double valueB) {
    return PercentText(total, withSign, rounded, valueA * valueB);
}

QString ScaleNumberText(const QString& text, double factor) {
    const std::optional<double> number = ParsePointFloat(text);
    return number ? FloatToPointStr(*number * factor) : text;
}

QString DefaultBezierSchema(int count, const QString& separator) {
    if (count <= 0) return {};
    if (count == 1) return QStringLiteral("0");
    // A count of 1 has returned already, as it would divide by zero here. Four values step by
    // 33.33 and give 0, 33, 67, 100; the position itself stays unrounded, so rounding errors do
    // not add up.
    const double step = 100.0 / (count - 1);
    QStringList values;
    double position = 0;
    for (int index = 0; index < count; ++index) {
        values.append(QString::number(RoundHalfEvenInt(position)));
        position += step;
    }
    return values.join(separator);
}

// Columns count from 1. The limits 26, 702 and 18278 are the last columns with one, two and three
// letters, and each letter first subtracts the first column that has it. Column 28 gives (28 - 27)
// / 26 = 0, "A", then 27 % 26 = 1, "B".
QString SpreadsheetColumnName(int column) {
    auto letter = [](long long index) { return QChar(u'A' + static_cast<char16_t>(index % 26)); };
    const long long number = column;
    QString name;
    if (number > 18278) name += letter((number - 18279) / 17576);
    if (number > 702) name += letter((number - 703) / 676);
    if (number > 26) name += letter((number - 27) / 26);
    name += letter((number - 1) % 26);
    return name;
}

int CeilToInt(double value) { return static_cast<int>(std::ceil(value)); }

int CeilingInt(double value) { return CeilToInt(value); }

int GreatestCommonDivisor(int first, int second) {
    while (second != 0) {
        const int remainder = first % second;
        first = second;
        second = remainder;
    }
    // The remainder takes the sign of the dividend, so negative input can end negative. With one
    // argument 0 the result is the other's absolute value.
    return std::abs(first);
}

int ScaleAndCap(int value, int total, int maximum) {
    // Multiplying as double keeps large values from overflowing int. 50 of 40 with maximum 10
    // gives 12.5, rounds to 12 and is capped at 10.
    const long long scaled = RoundHalfEvenInt(static_cast<double>(value) * maximum / total);
    return scaled > maximum ? maximum : static_cast<int>(scaled);
}

QString FormatDuration(double days) {
    // Rounding once to whole milliseconds, before the split, lets a carry reach every part. 1.5
    // days are 129600000 ms and give "36:00:00:000".
    const long long milliseconds = std::llround(days * 86400000.0);
    const long long hours = milliseconds / 3600000;
    const int minutes = static_cast<int>(milliseconds / 60000 % 60);
    const int seconds = static_cast<int>(milliseconds / 1000 % 60);
    const int rest = static_cast<int>(milliseconds % 1000);
    return QStringLiteral("%1:%2:%3:%4")
        .arg(hours, 2, 10, QChar(u'0'))
        .arg(minutes, 2, 10, QChar(u'0'))
        .arg(seconds, 2, 10, QChar(u'0'))
        .arg(rest, 3, 10, QChar(u'0'));
}

QString CurrentDatePart(int selector) {
    const QDate today = QDate::currentDate();
    switch (selector) {
        case 1: return QStringLiteral("%1").arg(today.year(), 4, 10, QChar(u'0'));
        case 2: return TwoDigits(today.month());
        case 3: return TwoDigits(today.day());
        default: return {};
    }
}

QString CurrentTimePart(int selector) {
    const QTime now = QTime::currentTime();
    switch (selector) {
        case 1: return TwoDigits(now.hour());
        case 2: return TwoDigits(now.minute());
        case 3: return TwoDigits(now.second());
        default: return {};
    }
}

QString CurrentTimeText() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

}  // namespace tavomir
