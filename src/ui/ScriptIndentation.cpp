// Indentation of a script's lines by its blocks.
#include "ui/ScriptIndentation.h"

#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// Indents a script in one pass with a running depth. Each trimmed line is classed by BlockWordOf
// from its first characters, and IndentedLines changes the depth before or after writing the line
// according to that class. The classes exclude each other, so a line moves the depth by one rule
// only.
enum class TBlockWord { None, Opener, Middle, Closer };

template <std::size_t N>
bool StartsWithAny(const QString& text, const std::array<const char16_t*, N>& words) {
    for (const char16_t* word : words)
        if (text.startsWith(QString::fromUtf16(word))) return true;
    return false;
}

// The closer test comes last: a line that begins with words of two lists counts as a closer.
TBlockWord BlockWordOf(const QString& line) {
    QString key = line;
    // Blanks go from the whole key, so "End If" is tested as "ENDIF"; the line itself keeps them.
    key.remove(u' ').remove(u'\t');
    key = key.toUpper();
    TBlockWord word = TBlockWord::None;
    if (StartsWithAny(key, BlockOpeners)) word = TBlockWord::Opener;
    if (StartsWithAny(key, BlockMiddles)) word = TBlockWord::Middle;
    if (StartsWithAny(key, BlockClosers)) word = TBlockWord::Closer;
    return word;
}

}  // namespace

QStringList UnindentedLines(const QStringList& lines) {
    QStringList trimmed;
    trimmed.reserve(lines.size());
    for (const QString& line : lines) trimmed.append(line.trimmed());
    return trimmed;
}

QStringList IndentedLines(const QStringList& lines, int spacesPerLevel) {
    QStringList indented;
    indented.reserve(lines.size());
    int depth = 0;
    for (const QString& line : UnindentedLines(lines)) {
        const TBlockWord word = BlockWordOf(line);
        // A middle steps out here and back in below: with 2 blanks a level, IF, body, ELSE, body,
        // ENDIF get 0, 2, 0, 2, 0. A surplus closer leaves the depth at -1, so the next opener
        // only brings it back to 0.
        if (word == TBlockWord::Middle || word == TBlockWord::Closer) --depth;
        const int blanks = depth > 0 ? depth * std::max(spacesPerLevel, 0) : 0;
        indented.append(QString(blanks, u' ') + line);
        if (word == TBlockWord::Opener || word == TBlockWord::Middle) ++depth;
    }
    return indented;
}

}  // namespace tavomir
