// Parameter jumps and parameter completion of directive lines.
#include "ui/ParameterNavigation.h"

#include "vocabulary/ListHelpers.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Parameter 0 is the name before "=", 1 the first after it; a negative number is no parameter.
std::optional<TParameterJump> SelectParameter(const QString& line, int lineNumber, int parameter) {
    if (parameter < 0) return std::nullopt;
    const TParamSpan span = ParamSpanInLine(line, parameter);
    if (span.First == 0) return std::nullopt;
    return TParameterJump{lineNumber, span.First - 1, std::max(span.Last, span.First - 1), true};
}

}  // namespace

std::optional<TParameterJump> JumpToParameter(const QStringList& lines, int caretLine, int caretColumn,
                                              bool backwards) {
    if (caretLine < 0 || caretLine >= lines.size()) return std::nullopt;
    const QString& line = lines[caretLine];
    const int parameter = ParamIndexAtPosition(line, caretColumn + 1);
    if (auto jump = SelectParameter(line, caretLine, parameter + (backwards ? -1 : 1))) return jump;
    const int otherLine = caretLine + (backwards ? -1 : 1);
    if (otherLine < 0 || otherLine >= lines.size()) return std::nullopt;
    const QString& other = lines[otherLine];
    const int column = backwards ? static_cast<int>(other.size()) : 1;
    if (auto jump = SelectParameter(other, otherLine, ParamIndexAtPosition(other, column))) return jump;
    // The caret goes to the other line even when it holds no parameter to select.
    return TParameterJump{otherLine, std::min(caretColumn, static_cast<int>(other.size())), 0, false};
}

// Each step adds one item, except on a line whose brackets or quotes stay open: that swallows
// the added commas, and the completion ends after the first step that added none.
QString CompleteParameters(const QString& line, const QStringList& defaults, bool allParameters) {
    QString completed = line;
    int items = SplitOuterCommas(completed).Count();
    while (items < defaults.size()) {
        if (!completed.contains(u'='))
            completed += allParameters ? QStringLiteral("=,") + defaults.value(1) : QStringLiteral("=");
        else
            completed += u',' + defaults[items];
        const int added = SplitOuterCommas(completed).Count();
        if (!allParameters || added <= items) break;
        items = added;
    }
    return completed;
}

}  // namespace tavomir
