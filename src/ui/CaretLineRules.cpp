// The caret line's classifiers, syntax emphasis, value token, help topic and line completion.
#include "ui/CaretLineRules.h"

#include <algorithm>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// A frame reference stands for the four values x, y, width and height.
constexpr int FrameValueCount = 4;

// Both scans of ValueTokenAtCaret stop at these characters and leave them out of the token; square
// brackets are handled there separately, because they belong to it.
bool EndsValueToken(QChar character) {
    return character == u'"' || character == u',' || character == u'=' || character == u'|';
}

}  // namespace

int DirectiveNumberOfText(const QString& upperLine) {
    const qsizetype equals = upperLine.indexOf(u'=');
    // The lookup takes the trimmed text as it is, so a directive in lower case is found only if
    // the caller has upper-cased the line.
    return FindKeywordIndex(QStringView(upperLine).left(equals < 0 ? upperLine.size() : equals).trimmed());
}

int FunctionNumberOfText(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return 0;
    // The search begins after the "=", so a parenthesis in the name before it cannot cut the
    // function name short.
    const qsizetype parenthesis = line.indexOf(u'(', equals + 1);
    const qsizetype end = parenthesis < 0 ? line.size() : parenthesis;
    return FindFunctionIndex(line.mid(equals + 1, end - equals - 1).trimmed().toUpper());
}

// A frame reference before the caret moves the count on by three (its one item holds four values);
// one after the caret changes nothing.
TSyntaxEmphasis SyntaxEmphasisAtCaret(const QString& line, int caretColumn) {
    const int column = std::clamp(caretColumn, 0, static_cast<int>(line.size()));
    // Commas are counted from the start of the line, not from the "=".
    const int parameter = CountCharAtTopLevel(QStringView(line).left(column), u',');
    const qsizetype equals = line.indexOf(u'=');
    // A caret directly before the "=" still counts as before it. Once a top-level comma precedes
    // the caret, this exit no longer applies, and a line without "=" goes on to be counted as
    // well.
    if (parameter == 0 && equals >= 0 && column <= equals) return {};
    const int frame = FindAngleBracketField(line, 2, 4);
    // With the frame at item 2, a caret in item 1 gives 1, in item 2 gives 2 to 5, and in item 3
    // gives 3 + 3 = 6.
    if (frame < 0 || parameter < frame) return {parameter, parameter};
    if (parameter == frame) return {parameter, parameter + FrameValueCount - 1};
    return {parameter + FrameValueCount - 1, parameter + FrameValueCount - 1};
}

QString ValueTokenAtCaret(const QString& line, int caretColumn) {
    const int column = std::clamp(caretColumn, 0, static_cast<int>(line.size()));
    int start = 0;
    // The scan starts left of the caret and takes the nearest stop: a "[" is kept in the token, a
    // separator is not. In "A=12,34" with the caret at 6 it stops at the comma, so the token
    // starts at 5 and is "34".
    for (int index = column - 1; index >= 0; --index) {
        if (line[index] == u'[') {
            start = index;
            break;
        }
        if (EndsValueToken(line[index])) {
            start = index + 1;
            break;
        }
    }
    int end = static_cast<int>(line.size());
    // Starting one past the caret keeps the character right of it from ending the token: in
    // "A=12,34" with the caret at 4, just before the comma, the token is "12,34".
    for (int index = column + 1; index < line.size(); ++index) {
        if (line[index] == u']') {
            end = index + 1;
            break;
        }
        if (EndsValueToken(line[index])) {
            end = index;
            break;
        }
    }
    end = std::max(end, std::min(column + 1, static_cast<int>(line.size())));
    return line.mid(start, end - start).trimmed();
}

bool IsLabelReferenceToken(const QString& token) {
    // The brackets alone, "[]", count as a reference too; whether such a label exists is not
    // looked up.
    return token.size() > 1 && token.startsWith(u'[') && token.endsWith(u']');
}

bool IsColorToken(const QString& token) {
    static constexpr QStringView ColorCharacters = u"1234567890ABCDEFHLIZYXWVG# ";
    if (!token.startsWith(u'#')) return false;
    const QString upper = token.toUpper();
    // Only the character set is tested, after upper-casing, not length or order: "#" alone passes,
    // and so does "#ff0000#00ff00".
    return std::all_of(upper.begin(), upper.end(), [](QChar character) { return ColorCharacters.contains(character); });
}

// Blocks are closed by lines that begin with their word; indented lines count as well.
QString HelpTopicOfLine(const QString& upperLine, int directiveNumber, int functionNumber) {
    // The order decides when several topics fit. A directive goes first, so one whose name begins
    // with "END" keeps its own topic, and the block words go before a function named after the
    // "=".
    if (directiveNumber > 0) return KeywordName(directiveNumber);
    const QString line = upperLine.trimmed();
    if (line.startsWith(QStringLiteral("MACRO"))) return QStringLiteral("MACRO");
    if (line.startsWith(QStringLiteral("END"))) return QStringLiteral("END");
    if (functionNumber > 0) return QString::fromUtf16(Function(functionNumber).Name);
    return QStringLiteral("editor");
}

QString HelpTopicOfWord(const QString& word) {
    const QString upper = word.trimmed().toUpper();
    if (upper.isEmpty()) return {};
    // A word that names both a directive and a function gets the directive's topic, as in
    // HelpTopicOfLine.
    if (const int directive = FindKeywordIndex(upper); directive > 0) return KeywordName(directive);
    if (const int function = FindFunctionIndex(upper); function > 0) return QString::fromUtf16(Function(function).Name);
    return {};
}

int EarlierLineCompleting(const QStringList& lines, int caretLine) {
    // An empty caret line has to be refused, since every line begins with the empty text and the
    // line above would always match.
    if (caretLine < 0 || caretLine >= lines.size() || lines[caretLine].isEmpty()) return -1;
    const QString& typed = lines[caretLine];
    // Walking upwards makes the nearest match win; a line equal to the typed one matches as well.
    for (int index = caretLine - 1; index >= 0; --index)
        if (lines[index].startsWith(typed, Qt::CaseInsensitive)) return index;
    return -1;
}

bool IsInOpenReference(const QString& line, int caretColumn) {
    // The nearest bracket of either kind decides: in "[A],<B" a caret at 6 is inside a reference,
    // one at 4 is not. A caret past the end is treated as at the end, and one at 0 skips the loop.
    for (int index = std::min(caretColumn, static_cast<int>(line.size())) - 1; index >= 0; --index) {
        if (line[index] == u'[' || line[index] == u'<') return true;
        if (line[index] == u']' || line[index] == u'>') return false;
    }
    return false;
}

}  // namespace tavomir
