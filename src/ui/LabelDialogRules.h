// The label dialog's texts without its window: the SEQUENCE block made from labels, the caption
// and memo of a value shown as a list, and the search for a name in the script's lines.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "ui/LineMoves.h"

namespace tavomir {

// One label as the dialog lists it: the name as written ("[a]" or "a") and its value.
struct TNamedValue {
    QString Name;
    QString Value;
};

// The SEQUENCE block of the labels in order, each line ending with "\r\n":
//   one label:  SEQUENCE=name / one line per item / ENDSEQUENCE
//   several:    SEQUENCE / per item n, one "name|item" line per label (names padded with blanks
//               to the longest, item n taken modulo the label's own count) and an empty line /
//               ENDSEQUENCE
// Empty for no labels.
QString ComposeSequence(const std::vector<TNamedValue>& labels);

// The caption with " (N)" for the N items of the value, replacing an earlier " (...)" ending.
QString CaptionWithItemCount(const QString& caption, const QString& value);
// The value as the memo shows it: one item a line with "Show as list", else cut at 8,192
// characters with "(...)" after the cut.
QString ShownLabelValue(const QString& value, bool asList);

// A found occurrence in the script's lines: where it starts and where it ends.
struct TTextSpan {
    TTextPoint Start;
    TTextPoint End;
};

// The first occurrence of the text, ignoring case, that starts after the selection start (one
// character further, so that an occurrence already selected is skipped), else the first from the
// beginning; none when the lines do not hold it.
std::optional<TTextSpan> FindNextOccurrence(const QStringList& lines, const QString& text, TTextPoint selectionStart);

}  // namespace tavomir
