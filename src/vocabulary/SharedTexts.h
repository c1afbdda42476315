// Texts that share their characters: a line that holds a label's whole sequence is one copy for
// the line and its parameters.
#pragma once

#include <QString>

namespace tavomir {

// The text from position on, sharing the text's characters instead of copying them. A tail ends
// where its text ends, so it stays terminated as every string is.
QString SharedTail(const QString& text, qsizetype position);
// Whether the two are the very same shared text: the same characters at the same place and of
// the same size. A text and its tail share their storage but are not the same text.
bool IsSameSharedText(const QString& first, const QString& second);

}  // namespace tavomir
