// What the caret line of a script editor holds: its directive or function, the syntax parameters
// under the caret, the value around the caret, its help topic and the earlier line that completes it.
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

// The directive named before the line's first "=" (the whole line when it has none), trimmed and
// compared exactly, so callers pass the line upper-cased; 0 when it names none.
int DirectiveNumberOfText(const QString& upperLine);
// The label or frame function named between the first "=" and the next "(" (to the end without
// one), trimmed and upper-cased; 0 for a line without "=" or a name that is no function.
int FunctionNumberOfText(const QString& line);

// The items of a syntax text (0-based after its "=") to show in bold; First is -1 for none.
struct TSyntaxEmphasis {
    int First = -1;
    int Last = -1;
    bool operator==(const TSyntaxEmphasis&) const = default;
};
// The parameter the caret column (characters before the caret) stands in: the commas before it
// outside quotes and brackets. Before the "=" nothing is emphasised. A frame reference among
// items 2 to 4 stands for x, y, width and height: on it all four are emphasised, after it the
// count moves on by three.
TSyntaxEmphasis SyntaxEmphasisAtCaret(const QString& line, int caretColumn);

// The value around the caret: from just after the nearest double quote, ",", "=" or "|" on the
// left (or from the nearest "[") to just before the nearest one on the right (or up to the
// nearest "]"); the character right of the caret always belongs to it. Trimmed.
QString ValueTokenAtCaret(const QString& line, int caretColumn);
// "[name]": a label reference, longer than one character.
bool IsLabelReferenceToken(const QString& token);
// A colour text: "#" and then only the characters colour texts are written with.
bool IsColorToken(const QString& token);

// The help topic of the upper-cased caret line, given its directive and function numbers (0 for
// none): the directive, "MACRO", "END", the function, or "editor".
QString HelpTopicOfLine(const QString& upperLine, int directiveNumber, int functionNumber);
// The help topic of a word of the script (any case): the directive or the label or frame function
// it names; empty when it names neither.
QString HelpTopicOfWord(const QString& word);

// The nearest line above the caret line whose beginning, letter case ignored, is the whole caret
// line; -1 when the caret line is empty or no line above begins so.
int EarlierLineCompleting(const QStringList& lines, int caretLine);
// Whether the caret stands in a label or frame reference still open: left of it a "[" or "<"
// comes before any "]" or ">".
bool IsInOpenReference(const QString& line, int caretColumn);

}  // namespace tavomir
