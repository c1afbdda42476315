// The replacement of every match of a regular expression by a text made from the match.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>

namespace tavomir {

// Every match of the pattern is found first, then replaced from the last to the first by what
// the replacement makes of the matched text (taken literally: no group references).
QString ReplacePatternMatches(QString text, const QRegularExpression& pattern,
                              const std::function<QString(const QString& found)>& replacement);

}  // namespace tavomir
