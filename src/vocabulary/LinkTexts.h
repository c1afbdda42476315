// Texts of linked data that the lower subsystems share: address and file-kind tests, character
// codes standing for separators, counting, and the position masks of filters.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tavomir {

// The text starts with "http://" or "https://", letter case ignored.
bool IsHttpUrl(const QString& text);
// The extension is ".xls", ".xlsx" or ".xlsm" (any case).
bool IsExcelFile(const QString& fileName);
// The extension is ".ods" (any case).
bool IsOdsFile(const QString& fileName);

// "\65\" becomes "A", "\\" one backslash; anything else stays as it is.
QString DecodeCharCodes(const QString& text);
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

}  // namespace tavomir
