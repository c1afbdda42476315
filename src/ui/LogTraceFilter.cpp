// The filter of the log window's "Show only current card".
#include "ui/LogTraceFilter.h"

#include <QList>
#include <QStringView>

namespace tavomir {

namespace {

// Filters a trace by comparing the integer before the first ")" with the card's number, so "13)"
// is not taken for card 3.
bool BelongsToCard(QStringView line, int cardNumber) {
    const qsizetype bracket = line.indexOf(u')');
    if (bracket < 0) return false;
    bool isNumber = false;
    const int number = line.left(bracket).toInt(&isNumber);
    return isNumber && number == cardNumber;
}

}  // namespace

QString TraceLinesOfCard(const QString& trace, int cardNumber) {
    QString kept;
    // The parts are views into the trace, which outlives the loop; only kept lines are copied.
    for (const QStringView line : QStringView(trace).split(u'\n', Qt::SkipEmptyParts))
        if (BelongsToCard(line, cardNumber)) {
            kept += line;
            kept += u'\n';
        }
    return kept;
}

}  // namespace tavomir
