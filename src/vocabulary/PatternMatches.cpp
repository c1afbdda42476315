// The replacement of every match of a regular expression.
#include "vocabulary/PatternMatches.h"

#include <utility>
#include <vector>

namespace tavomir {

QString ReplacePatternMatches(QString text, const QRegularExpression& pattern,
                              const std::function<QString(const QString& found)>& replacement) {
    std::vector<std::pair<qsizetype, qsizetype>> matches;
    QRegularExpressionMatchIterator found = pattern.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        matches.emplace_back(match.capturedStart(), match.capturedLength());
    }
    for (auto match = matches.rbegin(); match != matches.rend(); ++match)
        text.replace(match->first, match->second, replacement(text.mid(match->first, match->second)));
    return text;
}

}  // namespace tavomir
