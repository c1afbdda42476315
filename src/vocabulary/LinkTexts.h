// Texts of linked data that the lower subsystems share: file-kind tests, character
// codes standing for separators, counting, and the position masks of filters.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavomir {

// The extension is ".xls", ".xlsx" or ".xlsm" (any case).
bool IsExcelFile(const QString& fileName);
// The extension is ".ods" (any case).
bool IsOdsFile(const QString& fileName);

// "\65\" becomes "A", "\\" one backslash; anything else stays as it is.
QString DecodeCharCodes(const QString& text);
// The same for HTML texts and keys, where a code is any integer and stands for the character of
// the Western code page with that code modulo 256 ("\321\" is "A").
QString DecodeCharCodeEscapes(const QString& text);
// Double quote, comma and semicolon as "\34\", "\44\", "\59\" (standard codes), and each of the
// extra characters as its decimal code between backslashes (extra codes).
QString EncodeSeparatorCodes(const QString& text, const QString& extraChars, bool standardCodes,
                             bool extraCodes);
// The reverse of EncodeSeparatorCodes for the same characters.
QString DecodeSeparatorCodes(const QString& text, const QString& extraChars, bool standardCodes,
                             bool extraCodes);

// Non-overlapping occurrences of the pattern in the text, letter case ignored.
int CountOccurrencesNoCase(const QString& pattern, const QString& text);

// The characters of the element at the "1" positions of the masks that apply to the rule
// (rule number "0" applies to every rule), the combined mask repeated from its start. Nothing
// when a rule number is not an integer or there are fewer rule numbers than masks.
std::optional<QString> ApplyFilterMasks(const QString& element, int ruleIndex, const QStringList& masks,
                                        const QStringList& ruleNumbers);

// The tokens of TOKENIZE and TOKENIZESEQ; texts are split with TStringListD's rules and the
// given separator, number lists are "|" sequences of 1-based token numbers.
// Token index (0-based) of the text, all tokens joined by "|" for index -1, the default for an
// index out of range; an empty text gives an empty result.
QString TokenizeOne(const QString& text, const QString& defaultText, int index, QChar separator);
// For each number p, token (p - 1) modulo the token count (counted from the end for p below 1);
// a number that is not an integer gives an empty part. Parts joined by "|".
QString TokenizeByList(const QString& text, const QString& numbers, QChar separator);
// For each element of the sequence its token at the index, or the default; joined by "|" and
// quoted when needed.
QString TokenizeSeqOne(const QString& sequence, const QString& defaultText, int index, QChar separator);
// Element i takes its token (p - 1) modulo its own token count, p being number i (the numbers
// repeated as needed); joined by "|" and quoted when needed.
QString TokenizeSeqByList(const QString& sequence, const QString& numbers, QChar separator);

}  // namespace tavomir
