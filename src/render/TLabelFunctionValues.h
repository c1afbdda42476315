// The label functions of one card's lines as the build's own thread evaluated them, for a card
// worker to take instead of evaluating them itself: label functions run on the deck, which only
// the build's thread may hand out.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <utility>

namespace tavomir {

// What evaluating a line's label functions gave: the parameters with the calls replaced, and the
// lines the evaluation logged, in order.
struct TLabelFunctionValue {
    QString Evaluated;
    QStringList LogLines;
};

// By script line index and the parameters as the line held them: a line of frame copies or a FOR
// loop evaluates one text after another on the same card.
using TLabelFunctionValues = std::map<std::pair<int, QString>, TLabelFunctionValue>;

}  // namespace tavomir
