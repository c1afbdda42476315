// The log window's view of one card: the lines of a counter or IF trace that belong to it.
#pragma once

#include <QString>

namespace tavomir {

// The trace's lines that begin with the card's number and ")" ("3) A+1 ==> 4"), each ended by a
// line break. A line without ")", or whose text before the first ")" is no integer, belongs to
// no card and is left out.
QString TraceLinesOfCard(const QString& trace, int cardNumber);

}  // namespace tavomir
