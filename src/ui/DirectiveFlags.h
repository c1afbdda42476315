// The flags parameter of a directive line: reading it, writing checked flags into it, and the
// check list that shows a directive's flag letters.
#pragma once

#include <QString>

#include <vector>

#include "vocabulary/DelimitedLists.h"

namespace tavomir {

// Whether a flags item 0 without "=" is completed ("NAME" becomes "NAME=flags") or left alone.
enum class TBareNameRule { AddEquals, KeepLine };

// The flags text of a line of the directive: the parameter at the flags slot's value position,
// three earlier when the line places the element by a frame reference; empty when the directive
// has no flags or the line does not reach them.
QString FlagsOfLine(int directiveNumber, const QString& line);
// The line with the flags written into its flags parameter. A short line is filled up with the
// directive's defaults of the missing parameters (empty items where none is left); item 0 keeps
// the name and "=". The line comes back unchanged for a directive without flags.
QString LineWithFlags(const QString& line, int directiveNumber, const QString& flags, TBareNameRule bareName);

// The entries of a "|" list of flag captions such as "B) Bold|I) Italic", none checked.
std::vector<TCheckListItem> FlagListItems(const QString& captions);
// Checks each entry whose first character occurs in the flags (letter case ignored).
void CheckFlagItems(std::vector<TCheckListItem>& items, const QString& flags);
// The first characters of the checked entries in list order.
QString CheckedFlagLetters(const std::vector<TCheckListItem>& items);

}  // namespace tavomir
