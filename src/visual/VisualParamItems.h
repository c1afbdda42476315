// The parameter items of a VISUAL block's directive line: split as the script writes them, joined
// again where a range was split at its inner comma, and labels turned into per-card expressions.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// The line's parameters, both as values (quotes taken off, as the script's string list reads them)
// and as written (trimmed, quotes kept), item for item.
struct TParamItems {
    QStringList Values;
    QStringList Written;

    int Count() const { return static_cast<int>(Values.size()); }
    // Written items from index on joined with ","; empty past the end.
    QString WrittenFrom(int index) const;
    QString WrittenSlice(int first, int count) const;
};

// Splits a parameter text at its commas outside double quotes.
TParamItems SplitParamItems(const QString& params);

// Item index is appended to item index - 1, with "," between unless it is exactly ")", and the
// later items move up: "LABELRANGE([X]", "2)" becomes "LABELRANGE([X],2)".
void JoinParamItems(QStringList& items, int index);
void JoinParamItems(TParamItems& items, int index);
// While the first item opens a parenthesis it does not close, the next item is joined to it: the
// items up to the first that holds ")" become one, in a single pass however many there are.
void JoinOpenFirstItem(TParamItems& items);

// Every "[name]" of the labels (names written in square brackets, letter case ignored) becomes
// "{name?}", label by label in the order given.
QString ReplaceLabelRefs(const QString& text, const QStringList& labelNames);

}  // namespace tavomir
