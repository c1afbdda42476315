// The colouring of the script editor.
#include "ui/TScriptLexer.h"

#include <Qsci/qsciscintilla.h>

#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The parameter words the editor colours besides the directive and function names.
const char* const ParameterWords[] = {
    "MACRO", "END", "RECTANGLE", "ROUNDED", "MARK", "NONE", "SOLID", "DOTTED", "DASHED", "MARKDOT", "MARKDASH",
    "CROSS", "CROSSDOT", "CROSSDASH", "LINE", "LINEDOT", "LINEDASH", "LANDSCAPE", "PORTRAIT", "LEFT", "CENTER",
    "RIGHT", "TOP", "BOTTOM", "WORDWRAP", "CHARWRAP", "WWTOP", "WWCENTER", "WWBOTTOM", "JUSTIFY", "TOPLEFT",
    "TOPRIGHT", "BOTTOMLEFT", "BOTTOMRIGHT", "CM", "MM", "INCH", "INLINE", "EMPTY", "CLEAR", "NEAREST", "DRAFT",
    "LINEAR", "COSINE", "SPLINE", "LANCZOS", "MITCHELL", "ADD", "SUB", "MOD", "DIV", "DARKEN", "LIGHTEN", "SCREEN",
    "DODGE", "BURN", "DIFFERENCE", "EXCLUSION", "AVERAGE", "SCALE", "BLENDADD", "BLENDMOD", "_TRUE_", "_FALSE_",
    "_NOT_", "_AND_", "_OR_", "INSIDE", "DOT", "DASH", "DASHDOT", "DASHDOTDOT", "NULL", "CUSTOM", "ROUND", "SQUARE",
    "FLAT", "BEVEL", "MITER", "DIAGLEFT", "DIAGRIGHT", "HORIZONTAL", "VERTICAL", "ON", "OFF", "MASK=", "COUNT", "UP",
    "DOWN", "DOUBLE", "GROOVE", "RIDGE", "INSET", "OUTSET", "PAETH", "NONE/SUB/UP/AVERAGE/PAETH", "AUTO", "GRAY",
    "RGB", "CMYK", "YCBCR", "YCBCRK", "YCCK", "MULTI", "TRIMVALUE", "SEPARATOR", "TEXT", "CHECKBOX"};

// Letters, digits and "#%._" make up a word.
bool IsWordCharacter(char character) {
    // The test is made on single bytes and covers plain ASCII, so a byte above 127 is no part of a
    // word and StyleLine gives it the symbol style. With "#", "%", "." and "_" counted in,
    // "#FF0000", "1.5" and "_TRUE_" each stay one word. A minus sign is not in the set: "-5"
    // becomes a symbol followed by a number.
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z') ||
           (character >= '0' && character <= '9') || character == '#' || character == '%' || character == '.' ||
           character == '_';
}

// The whole word has to convert: "12.5" and "1e5" count as numbers, while "50%" and "1.2.3" do not
// and go on to the keyword test.
bool IsNumber(const QByteArray& word) {
    bool ok = false;
    word.toDouble(&ok);
    return ok;
}

}  // namespace

TScriptLexer::TScriptLexer(QObject* parent) : QsciLexerCustom(parent) {}

// An empty description tells QScintilla that the lexer has no such style, so a style added to
// TStyle needs its own case here.
QString TScriptLexer::description(int style) const {
    switch (style) {
    case StyleDefault: return QStringLiteral("Default");
    case StyleKeyword: return QStringLiteral("Keyword");
    case StyleNumber: return QStringLiteral("Number");
    case StyleComment: return QStringLiteral("Comment");
    case StyleText: return QStringLiteral("Text");
    case StyleSymbol: return QStringLiteral("Symbol");
    default: return {};
    }
}

const QSet<QByteArray>& TScriptLexer::Keywords() {
    // The set is built once, at the first call, and shared by all lexers afterwards.
    static const QSet<QByteArray> keywords = [] {
        QSet<QByteArray> words;
        // Keyword numbers start at 1 and KeywordCount itself is included. Names are stored in
        // upper case because StyleLine looks up the upper-case form of each word.
        for (int number = 1; number <= KeywordCount; ++number) words.insert(KeywordName(number).toUpper().toLatin1());
        for (const QString& name : FunctionNameTable()) words.insert(name.toUpper().toLatin1());
        // These words go in as written, without conversion, so a new entry in ParameterWords must
        // be in upper case to be found.
        for (const char* word : ParameterWords) words.insert(QByteArray(word));
        return words;
    }();
    return keywords;
}

void TScriptLexer::SetCommentStyle(int style) {
    // The zero character stands for "no comment lines"; StyleLine tests for it before it compares
    // the start of a line.
    FCommentMark = style == 0 ? '\'' : style == 1 ? ';' : '\0';
    // Text already shown keeps its old styles until it is coloured again. Before the lexer is
    // attached to an editor there is nothing to recolour.
    if (editor() != nullptr) editor()->recolor();
}

// Styling restarts at the beginning of the first line touched, so a word is never cut.
void TScriptLexer::styleText(int start, int end) {
    QsciScintilla* scintilla = editor();
    if (scintilla == nullptr || end <= start) return;
    const long lineStart = scintilla->SendScintilla(QsciScintilla::SCI_LINEFROMPOSITION, static_cast<unsigned long>(start));
    start = static_cast<int>(scintilla->SendScintilla(QsciScintilla::SCI_POSITIONFROMLINE, static_cast<unsigned long>(lineStart)));
    // The size is taken after start has moved back to the line's beginning. Scintilla also writes
    // a closing zero byte after the text, which falls on the terminator that QByteArray keeps
    // behind its data.
    QByteArray bytes(end - start, '\0');
    scintilla->SendScintilla(QsciScintilla::SCI_GETTEXTRANGE, start, end, bytes.data());
    // This sets the place where styling begins; each setStyling call then moves on by its length.
    // The lengths StyleLine hands out must therefore add up to the line's byte count, or later
    // colours would shift.
    startStyling(start);
    qsizetype lineBegin = 0;
    // The loop runs one step past the last byte so that a last line without a line break is styled
    // too. For "a\nb" it passes on "a\n" and then "b"; for "a\n" the final step passes on an empty
    // line, which StyleLine leaves alone.
    for (qsizetype position = 0; position <= bytes.size(); ++position) {
        if (position < bytes.size() && bytes.at(position) != '\n') continue;
        const qsizetype lineEnd = position < bytes.size() ? position + 1 : position;
        StyleLine(bytes.mid(lineBegin, lineEnd - lineBegin));
        lineBegin = lineEnd;
    }
}

void TScriptLexer::StyleLine(const QByteArray& line) {
    const QByteArray trimmed = line.trimmed();
    // Leading blanks are allowed before the mark, and the whole line takes the comment style, line
    // break included. A mark further along the line starts no comment.
    if (FCommentMark != '\0' && trimmed.startsWith(FCommentMark)) {
        setStyling(static_cast<int>(line.size()), StyleComment);
        return;
    }
    qsizetype position = 0;
    // Each round takes one run and styles it: LINE=1,"a" gives a keyword of 4 bytes, a symbol, a
    // number, a symbol and a text of 3 bytes, 10 in all.
    while (position < line.size()) {
        const char character = line.at(position);
        qsizetype next = position + 1;
        int style = StyleDefault;
        if (character == '"') {
            while (next < line.size() && line.at(next) != '"' && line.at(next) != '\n') ++next;
            // The closing quote belongs to the text. An unclosed text stops before the line break,
            // so the next line starts afresh.
            if (next < line.size() && line.at(next) == '"') ++next;
            style = StyleText;
        } else if (IsWordCharacter(character)) {
            while (next < line.size() && IsWordCharacter(line.at(next))) ++next;
            const QByteArray word = line.mid(position, next - position);
            if (IsNumber(word)) style = StyleNumber;
            else if (Keywords().contains(word.toUpper())) style = StyleKeyword;
        } else if (character != ' ' && character != '\t' && character != '\r' && character != '\n') {
            style = StyleSymbol;
        }
        setStyling(static_cast<int>(next - position), style);
        position = next;
    }
}

}  // namespace tavomir
