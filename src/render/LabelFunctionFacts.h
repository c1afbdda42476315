// Which label functions the build's first pass may evaluate for a card drawn by a worker: those
// that compute a text from their arguments and the labels alone.
#pragma once

#include <QChar>
#include <QString>

namespace tavomir {

// Stands in a line's parameters for a label function's call, whose text the first pass gives.
constexpr QChar LabelFunctionValue = u'\u0001';

// The first label function of the text that is not one of those, by name; empty when there is
// none.
QString ImpureLabelFunction(const QString& text);

// The parameters with each complete label-function call replaced by LabelFunctionValue,
// innermost first, as the build evaluates them: a call's arguments may hold commas.
QString WithLabelFunctionsMarked(QString parameters);

}  // namespace tavomir
