// The sizes and positions of DECK, TOKEN and DRAW lines as the table keeps them: a number worked
// out with the deck's counters, marked when the line gave it as a percentage.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;

struct TTableValue {
    double Value = 0;
    bool Percent = false;
    bool Given = false;
};

// An empty text is not given (the table's marker value); a text ending in "%" is a percentage of
// what the table's layout decides; the rest is an expression with the deck's counters.
TTableValue ReadTableValue(TDeck& deck, const QString& text);
// The value rounded to whole pixels or percents; the marker when not given.
int RoundedTableValue(const TTableValue& value);
// The value itself; the marker when not given.
double TableValueOrMarker(const TTableValue& value);

}  // namespace tavomir
