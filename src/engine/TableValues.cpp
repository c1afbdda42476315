// Sizes and positions of the table's records.
#include "engine/TableValues.h"

#include <cmath>

#include "deck/TDeck.h"
#include "engine/IVirtualTable.h"

namespace tavomir {

// Turns a line's text into a number with flags, which the two converters below reduce to a plain
// number; both drop Percent, so callers must read that flag themselves.
TTableValue ReadTableValue(TDeck& deck, const QString& text) {
    if (text.isEmpty()) return {};
    TTableValue value;
    value.Given = true;
    QString expression = text;
    // Only the last sign is cut, and nothing is divided by 100: "50%" evaluates "50".
    if (expression.endsWith(u'%')) {
        expression.chop(1);
        value.Percent = true;
    }
    value.Value = deck.EvaluateWithCounters(expression);
    return value;
}

// Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
int RoundedTableValue(const TTableValue& value) {
    return value.Given ? static_cast<int>(std::lround(value.Value)) : TableNotGiven;
}

double TableValueOrMarker(const TTableValue& value) { return value.Given ? value.Value : TableNotGiven; }

}  // namespace tavomir
