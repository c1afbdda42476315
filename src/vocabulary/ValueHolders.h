// The small value holders kept beside the keys of the program's tables: a count, a pair, a text,
// a date, an HTMLKEY entry. Plain values: fields are read and written directly, the table that
// holds one owns it, and a holder owns nothing but its own fields.
#pragma once

#include <QPoint>
#include <QString>

#include <cstdint>
#include <utility>

namespace tavomir {

// A keyed count.
struct TObjInt {
    int Value = 0;

    explicit TObjInt(int value = 0) : Value(value) {}
    void SetValue(int value) { Value = value; }
    void Increment() { ++Value; }
    void AddValue(int amount) { Value += amount; }
};

// A pair of integers (colour and count of a histogram, deck pairs).
struct TObjIntDuo {
    int First = 0;
    int Second = 0;

    TObjIntDuo(int first, int second) : First(first), Second(second) {}
    void SetFirst(int value) { First = value; }
    void SetSecond(int value) { Second = value; }
    void IncFirst() { ++First; }
};

// Column, row and copy number of a repeated frame pattern.
struct TObjIntTri {
    int First = 0;
    int Second = 0;
    int Third = 0;

    TObjIntTri(int first, int second, int third) : First(first), Second(second), Third(third) {}
};

// A position with a mark.
struct TObjIntBool {
    int Value = 0;
    bool Flag = false;

    TObjIntBool(int value, bool flag) : Value(value), Flag(flag) {}
};

// A TAGF entry: an integer and a real.
struct TObjIntFloat {
    int Value = 0;
    double Amount = 0.0;

    TObjIntFloat(int value, double amount) : Value(value), Amount(amount) {}
};

// One segment of a CONTOUR outline, in pixels.
struct TObjIntBez {
    int X1 = 0;
    int Y1 = 0;
    int X2 = 0;
    int Y2 = 0;

    TObjIntBez(int x1, int y1, int x2, int y2) : X1(x1), Y1(y1), X2(x2), Y2(y2) {}
    QPoint GetStart() const { return {X1, Y1}; }
};

// An unsigned 32-bit value, such as the CRC-32 of a placeholder image.
struct TObjDWord {
    std::uint32_t Value = 0;

    explicit TObjDWord(std::uint32_t value) : Value(value) {}
};

// A real: TAG values, per-card values of HTMLTEXT.
struct TObjFloat {
    double Value = 0.0;

    explicit TObjFloat(double value) : Value(value) {}
    void SetValue(double value) { Value = value; }
};

// A pair of reals: the precomputed measures of an HTML text.
struct TObjFloatDuo {
    double First = 0.0;
    double Second = 0.0;

    TObjFloatDuo(double first, double second) : First(first), Second(second) {}
};

// A date and time in days, as the file dates and the build timings are counted.
struct TObjDateTime {
    double Value = 0.0;

    explicit TObjDateTime(double value) : Value(value) {}
    void SetValue(double value) { Value = value; }
    void AddValue(double amount) { Value += amount; }
};

// A keyed text.
struct TObjString {
    QString Value;

    explicit TObjString(QString value) : Value(std::move(value)) {}
    void SetValue(const QString& value) { Value = value; }
};

// A text with an integer: a used file and its script line.
struct TObjStringInt {
    QString Text;
    int Value = 0;

    TObjStringInt(QString text, int value) : Text(std::move(text)), Value(value) {}
};

// Two texts: a TAGS entry.
struct TObjStringDuo {
    QString First;
    QString Second;

    TObjStringDuo(QString first, QString second) : First(std::move(first)), Second(std::move(second)) {}
};

// One HTMLKEY entry; its key is the table's key. Redefining the key replaces the five texts
// and the four switches but keeps the cards and the count of finds.
struct TObjStrBool {
    QString Replacement;
    QString Marker;       // stands for the found text inside the replacement (regular expressions)
    QString Font;         // HTMLFONT style around the replacement; empty for none
    QString From;         // text or sequence replaced inside a found text
    QString To;           // its replacement
    QString Cards;        // card numbers where the key was found, joined by ","
    bool CaseSensitive = false;      // C
    bool RegularExpression = false;  // R
    bool SingleLine = false;         // Z: the replacement goes between "<nobr>" and "</nobr>"
    bool FontOnFound = false;        // F
    int Count = 0;                   // how often the key was found

    TObjStrBool(QString replacement, QString marker, QString font, QString from, QString to, QString cards,
                bool caseSensitive, bool regularExpression, bool singleLine, bool fontOnFound, int count)
        : Replacement(std::move(replacement)), Marker(std::move(marker)), Font(std::move(font)),
          From(std::move(from)), To(std::move(to)), Cards(std::move(cards)), CaseSensitive(caseSensitive),
          RegularExpression(regularExpression), SingleLine(singleLine), FontOnFound(fontOnFound), Count(count) {}
    void AddCount(int amount) { Count += amount; }
    // Appends a card number to Cards, with "," after the first.
    void AddToList(const QString& card) {
        if (!Cards.isEmpty()) Cards += QLatin1Char(',');
        Cards += card;
    }
};

// One distinct item of GROUP: how often it occurs, and for a numeric item the number of "0"
// put before it to make its key eight digits long (negative when it is longer), else 0.
struct TGroupData {
    int Count = 0;
    int Zeros = 0;

    void SetCount(int value) { Count = value; }
    void SetZeros(int value) { Zeros = value; }
    void IncCount() { ++Count; }
};

// Where a character stands in a FRAME block's grid: the grid line from 0, the position from 1.
struct TPointData {
    int Row = 0;
    int Column = 0;

    void SetRow(int value) { Row = value; }
    void SetColumn(int value) { Column = value; }
};

}  // namespace tavomir
