// The replacement of every match of a regular expression.
#include "vocabulary/PatternMatches.h"

namespace tavomir {

std::vector<TPatternMatch> FindPatternMatches(const QString& text, const QRegularExpression& pattern,
                                              const std::function<bool(const TPatternMatch&)>& keepOn) {
    std::vector<TPatternMatch> matches;
    QRegularExpressionMatchIterator found = pattern.globalMatch(text);
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        matches.push_back({match.capturedStart(), match.capturedLength()});
        if (keepOn && !keepOn(matches.back())) break;
    }
    return matches;
}

// Replacing each match in place, from the last, moved the rest of the text every time: a text of
// many matches took time that grew with their square.
QString ReplaceFoundMatches(const QString& text, const std::vector<TPatternMatch>& matches,
                            const std::function<QString(const QString& found)>& replacement) {
    if (matches.empty()) return text;
    std::vector<QString> replaced(matches.size());
    for (std::size_t index = matches.size(); index-- > 0;)
        replaced[index] = replacement(text.mid(matches[index].Start, matches[index].Length));
    qsizetype size = text.size();
    for (std::size_t index = 0; index < matches.size(); ++index) size += replaced[index].size() - matches[index].Length;
    QString result;
    result.reserve(size);
    const QStringView all(text);
    qsizetype from = 0;
    for (std::size_t index = 0; index < matches.size(); ++index) {
        result.append(all.sliced(from, matches[index].Start - from)).append(replaced[index]);
        from = matches[index].Start + matches[index].Length;
    }
    return result.append(all.sliced(from));
}

QString ReplacePatternMatches(const QString& text, const QRegularExpression& pattern,
                              const std::function<QString(const QString& found)>& replacement) {
    return ReplaceFoundMatches(text, FindPatternMatches(text, pattern), replacement);
}

}  // namespace tavomir
