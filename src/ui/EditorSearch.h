// The search bar's search in the script's whole text: the lines joined with line breaks, letters
// compared without regard to case, wrapping around the ends of the text.
#pragma once

#include <QString>
#include <QStringList>

#include "ui/LineMoves.h"

namespace tavomir {

enum class TSearchStatus { Found, Wrapped, NotFound };

struct TSearchHit {
    // Where the occurrence starts in the whole text; -1 when there is none.
    int Start = -1;
    TSearchStatus Status = TSearchStatus::NotFound;
};

// The first occurrence that starts at or after the position, else the first from the beginning
// ("wrapped"); an empty search text finds nothing and says nothing.
TSearchHit SearchTextForward(const QString& text, const QString& searched, int from);
// The last occurrence that starts before the position (so the occurrence selected there is
// skipped), else the last in the whole text ("wrapped").
TSearchHit SearchTextBackward(const QString& text, const QString& searched, int selectionStart);
// The status label's text: empty, "wrapped" or "not found".
QString SearchStatusText(TSearchStatus status);

// "Replace all": every occurrence, left to right and without overlaps, letters compared without
// regard to case; the count says how many were replaced.
struct TReplacedText {
    QString Text;
    int Count = 0;
};
TReplacedText ReplaceAllIgnoringCase(const QString& text, const QString& searched, const QString& replacement);
// "Replaced 3 occurrences in all the text" (or "... in the selected text"); the count 1 alone
// goes without the plural "s".
QString ReplacedMessage(int count, bool inSelection);

// Positions in the lines joined with one-character line breaks.
int TextOffsetOfPoint(const QStringList& lines, TTextPoint point);
TTextPoint TextPointOfOffset(const QStringList& lines, int offset);

}  // namespace tavomir
