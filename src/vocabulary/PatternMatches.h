// The replacement of every match of a regular expression by a text made from the match.
#pragma once

#include <QRegularExpression>
#include <QString>

#include <functional>
#include <vector>

namespace tavomir {

// Where one match lies in the text.
struct TPatternMatch {
    qsizetype Start = 0;
    qsizetype Length = 0;
};

// Every match of the pattern, in order, none overlapping another. A caller that counts what the
// matches would cost stops the search by answering false for the match that passes its bound;
// that match is the last one kept.
std::vector<TPatternMatch> FindPatternMatches(const QString& text, const QRegularExpression& pattern,
                                              const std::function<bool(const TPatternMatch&)>& keepOn = {});

// The text with each match replaced by what the replacement makes of the matched text (taken
// literally: no group references), asked from the last match to the first. The text is built in
// one pass, so its time grows with its length however many matches there are.
QString ReplaceFoundMatches(const QString& text, const std::vector<TPatternMatch>& matches,
                            const std::function<QString(const QString& found)>& replacement);

// Both at once: every match of the pattern found first, then replaced.
QString ReplacePatternMatches(const QString& text, const QRegularExpression& pattern,
                              const std::function<QString(const QString& found)>& replacement);

}  // namespace tavomir
