// Small operations on script texts: counting and finding substrings, character-class tests, case
// changes, escapes, bracket matching and the typed if-then selectors. Positions are 1-based and 0
// means that nothing was found; comparisons are case-sensitive unless a function says otherwise.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cstdint>

#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// Counting and finding.
int CountCharOccurrences(QStringView text, QChar character);
int CountOccurrences(QStringView pattern, QStringView text);  // non-overlapping
int CountOverlapping(QStringView text, QStringView pattern);
int CountByRemoval(const QString& text, const QString& pattern);
int CountCharOutsideQuotes(QStringView text, QChar character);
int CountCharAtTopLevel(QStringView text, QChar character);
int DistanceToSecondOccurrence(QStringView text, QStringView pattern);
int FindNthOccurrence(QStringView pattern, QStringView text, int occurrence);
int FindTextBackward(QStringView pattern, QStringView text, int startPosition);
int PosOfEitherChar(QChar first, QChar second, QStringView text);
bool HasSemicolonOutsideQuotes(QStringView text);
bool StartsWithSemicolon(QStringView text);
bool HasBracket(QStringView text);
bool HasBrace(QStringView text);
bool HasAngleBracket(QStringView text);
bool HasWildcardInAngles(QStringView text);
bool ContainsIgnoringSuffix(QStringView text, QStringView otherText, QStringView suffix);
QString RemoveSuffix(const QString& text, QStringView suffix);
QString TextBeforeSlash(const QString& text);
QString TextAfterSlash(const QString& text);
bool IsOutputFormatName(QStringView text);
bool StartsWithFrameFunction(const QString& text);

// Changing texts.
QString RepeatText(const QString& text, int count);
QString RemoveLineBreaks(QString text);
QString UpperNoSpaces(QString text);
QString KeepCharsOf(QStringView text, QStringView characterSet);
QString RemoveCharsOf(QStringView text, QStringView characterSet);
QString TitleCaseWords(QString text);
QString ShiftCharCodes(QString text, int shift);
QString EscapeCharsAsCodes(QString text, QStringView characterSet);
QString EscapeTrailingSpaces(const QString& text);
QString EscapeQuotes(QString text);
QString UnescapeQuotes(QString text);
QString CanonicalSymbolPattern(QStringView text);
QString ApplyReplacementLists(QString text, const QStringList& searchTexts, const QStringList& replacements);
QString RandomLetters(int count, TProgramRandom& random);
// The code names a Unicode character: up to 10FFFF and no surrogate.
inline bool IsUnicodeScalar(std::int64_t code) {
    return code >= 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}
// The character a numeric code in a script stands for: the Unicode character of that code, or for a
// code that names none, the character of its low byte.
QString CharacterOfCode(std::int64_t code);
// The letters a to z in upper case, every other character unchanged: the case folding of script
// keywords and character-set tests, which must leave marker characters such as "µ" alone.
QString UpperAscii(QString text);

// Selectors and brackets.
inline int IfThenInt(bool condition, int whenOn, int whenOff) { return condition ? whenOn : whenOff; }
inline double IfThenFloat(bool condition, double whenOn, double whenOff) { return condition ? whenOn : whenOff; }
inline QString IfThenStr(bool condition, const QString& whenOn, const QString& whenOff) {
    return condition ? whenOn : whenOff;
}
int FindMatchingOpen(QStringView text, int position, QChar opening, QChar closing);
int FindMatchingClose(QStringView text, int position, QChar closing, QChar opening);
// Sets the "text" property of an edit control with its signals blocked, so no change handler runs.
void SetEditTextSilently(QObject* edit, const QString& text);

}  // namespace tavomir
