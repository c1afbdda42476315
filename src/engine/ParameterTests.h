// The value tests that the checks of the drawing, image and text directives share: each tests one
// parameter of the line in hand against the kind of value its position takes and, when it fails,
// gives the warning that disables the line (or, for a missing image, keeps it).
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

#include "vocabulary/ScriptMarkers.h"

namespace tavomir {

class TDeck;
class TDirectiveChecker;
struct TCheckedLine;

// The text with its labels and braces worked out against the deck's counters.
QString ExpandWithLabels(TDeck& deck, const QString& text);

// The kinds of value a parameter takes. A text with a brace passes every kind but Numeric, since
// braces are worked out card by card during the build; the empty text passes only the colours.
enum class TValueKind {
    Coordinate,         // expression characters, "%" and "|": positions, sizes and their sequences
    SingleCoordinate,   // as Coordinate without "|"
    Expression,         // expression characters and "|"
    IntegerExpression,  // expression characters alone
    Numeric,            // expression characters; braces count as characters and let nothing else in
    Alpha,              // [expression] "@" [expression], with the marks "!", "$", "%" and "&" dropped
    Color,              // colours, colour codes and gradients, "|" sequences of them
    ColorOrEmpty,       // as Color, where the word EMPTY may stand for a colour
    PlainColorList,     // colours and colour codes without gradient signs, "|" sequences of them
    PlainColor,         // as PlainColorList without "|"
    SingleColor,        // as Color without "|"
};

bool IsValueOfKind(TValueKind kind, const QString& text, const TMarkerChars& markers);
// "Invalid expression <value>", "Invalid color <value>" or "Invalid color | keyword <value>".
QString InvalidValueMessage(TValueKind kind, const QString& value);

// A warning built around the offending value.
struct TValueMessage {
    QString Before;
    QString After;
    QString For(const QString& value) const { return Before + value + After; }
};
// lead + " <" + value + ">", as in "Invalid width factor <x>".
TValueMessage Bracketed(const QString& lead);
// lead + value, as in "Zoom not valid: x".
TValueMessage Trailing(const QString& lead);

// A whole number as the script's integer conversion reads it: leading blanks, an optional sign,
// then decimal digits, or hexadecimal digits after "$", "x" or "0x"; nothing may follow, and it
// must fit 32 bits.
std::optional<int> ParseWholeNumber(QStringView text);

// Whether an empty parameter is passed over or tested like any other.
enum class TEmpty { Tested, Ok };
// Whether a flags parameter may be a "|" sequence of flags.
enum class TFlagSequence { Accepted, Refused };
// How a directive makes a file's name of its text: SAVE decodes character references ("&#x41;").
enum class TFileNameText { AsWritten, ReferencesDecoded };

// The tests of one line's parameters, positions counted from 1. A test of a position the line does
// not reach passes without a word; a failing test warns and the check goes on, so one line can
// collect several warnings. Each test answers whether the parameter passed.
class TParameterTests {
public:
    TParameterTests(TDirectiveChecker& checker, const TCheckedLine& line);

    // The parameters split and their number tested against the directive's accepted counts;
    // false after the count warning, which ends the check.
    bool CountAccepted();
    int Count() const;
    bool Has(int position) const;
    // The parameter as the list holds it; empty when the line does not reach it.
    QString At(int position) const;
    // Later tests and messages of the same check see the new text; the script keeps its own.
    void Replace(int position, const QString& text);
    // The parameter with its labels and braces worked out; the list keeps it as written.
    QString Expanded(int position) const;

    // The card range: a bad one disables the line, a good one raises the highest card so far.
    void CardRange(int position = 1);
    // TEngine::WarnZeroElementSize on the two parameters.
    void NoteZeroSize(int widthPosition, int heightPosition);

    bool Test(int position, TValueKind kind, TEmpty empty = TEmpty::Tested);
    bool Test(int position, TValueKind kind, const TValueMessage& message, TEmpty empty = TEmpty::Tested);
    // The same test for each position from first to last.
    bool TestEach(int first, int last, TValueKind kind, TEmpty empty = TEmpty::Tested);
    // "Invalid NAME flags <value>, only A/B/C are accepted"; the empty text passes.
    bool Flags(int position, QStringView letters, TFlagSequence sequence = TFlagSequence::Accepted);
    // The parameter in upper case, also written back into the line, when it holds only the
    // letters (in any case, each at most once); else the warning and nullopt.
    std::optional<QString> UpperLetters(int position, QStringView letters, const QString& warning);
    // A line pattern of O, D and S.
    bool Pattern(int position);
    // One word of the list in any letter case, left upper-cased in the list: "Invalid " + what +
    // " <VALUE>, only WORD/WORD are accepted".
    bool Keyword(int position, const QString& what, const QStringList& words);
    // The same for every "|" item of the parameter.
    bool Keywords(int position, const QString& what, const QStringList& words);
    // ON or OFF in any letter case, reported as written: "Invalid " + what + " <value>, only
    // ON/OFF are accepted".
    bool OnOff(int position, const QString& what);
    // LEFT, CENTER or RIGHT; TOP, CENTER or BOTTOM; in any letter case, reported as written.
    bool HorizontalAlignment(int position);
    bool VerticalAlignment(int position);
    bool WholeNumber(int position, const TValueMessage& message, TEmpty empty = TEmpty::Tested);
    // "Invalid counter <value>, valid counters are ABCDEFGHIJ"; two letters name a real counter.
    bool CounterName(int position, bool twoLettersAllowed);
    // An existing file, or the warning "ICC profile not found: value"; the empty text passes.
    bool ProfileFile(int position);
    // The image files the parameter names, looked up only while the script holds no SAVE line
    // (a SAVE may write them during the build). A missing file is logged, or replaced by a
    // placeholder; the warning "Invalid image <value>" keeps the line.
    bool ImageFiles(int position);

    // A name of a file the run writes without control characters: one with an escape or a bell
    // would write a name no terminal shows as it is. Each card's name is judged as the card gets
    // it: one item of each sequence the labels put in (their group markers are no part of it),
    // trimmed, and with its character references decoded where the directive decodes them.
    // Otherwise the error "Invalid character ^[ (code 27) in file name <a^[b.png>" naming the
    // first such card's name, and the deck is not valid.
    bool OutputFileName(int position, TFileNameText text = TFileNameText::AsWritten);

    void Warn(const QString& message);
    void WarnKeepLine(const QString& message);

private:
    bool Skipped(int position, TEmpty empty) const;

    TDirectiveChecker& FChecker;
    const TCheckedLine& FLine;
};

}  // namespace tavomir
