// The text and layout rules of the main window's side panels: the rows of the button bars, the
// card numbers of tag-list lines, and the script place a log line names.
#pragma once

#include <QString>

#include <optional>

namespace tavomir {

// A control's vertical place in a button bar.
struct TPanelRowPlace {
    int Top = 0;
    int Height = 0;
    bool operator==(const TPanelRowPlace&) const = default;
};

inline constexpr int PanelRowCount = 22;

// Row tag 1..22 of a bar panelHeight pixels high: rows of panelHeight div 22 with a margin of
// panelHeight div 150 above and below each control; row 22 takes the rest of the panel.
TPanelRowPlace PanelRowPlace(int panelHeight, int rowTag);

// The width a panel beside the editor shows: the width the user set, given up by twice the
// proportion the window lacks of the width it was designed for, and never below what the
// panel's controls need.
int SidePanelShownWidth(int wantedWidth, int neededWidth, int windowWidth, int designedWindowWidth);

// The card number of a tag-list line: the integer after its last blank; none when that text is
// no integer.
std::optional<int> TagListCardNumber(const QString& line);

// What a log line names in the script: "12: File not found <pic.png>" gives line 12 and the
// value "pic.png" (lower-cased, empty without "<" ... ">").
struct TLogLineTarget {
    int LineNumber = 0;
    QString Value;
};
// None when the text before the first ":" is no integer from 1 to lineCount.
std::optional<TLogLineTarget> LogLineTarget(const QString& logLine, int lineCount);
// Where the value starts in the script: searched ignoring case from the first place where the
// text of the named line occurs; -1 when it is not there.
qsizetype FindLogValue(const QString& scriptText, const QString& lineText, const QString& value);

}  // namespace tavomir
