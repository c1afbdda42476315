// Moving between the parameters of directive lines (Ctrl+Tab) and completing a line's missing
// parameters with their defaults (Ctrl+F12).
#pragma once

#include <QStringList>

#include <optional>

namespace tavomir {

// Where a parameter jump leaves the caret: on a line, at a column (0-based), with the parameter
// from that column up to EndColumn selected when Select is set.
struct TParameterJump {
    int Line = 0;
    int Column = 0;
    int EndColumn = 0;
    bool Select = false;
};

// The next parameter of the caret line (the previous with backwards); past the line's end the
// directive name of the next line (the last parameter of the line before). Nothing when there is
// nowhere to go.
std::optional<TParameterJump> JumpToParameter(const QStringList& lines, int caretLine, int caretColumn,
                                              bool backwards);

// The directive line with its next missing parameter added (all of them with allParameters),
// from the directive's defaults in order. A name without "=" gets "=" first (with all
// parameters "=," and the second default: the first parameter stays empty for the user).
QString CompleteParameters(const QString& line, const QStringList& defaults, bool allParameters);

}  // namespace tavomir
