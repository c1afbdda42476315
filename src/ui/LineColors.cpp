// The colour choice of whole script lines.
#include "ui/LineColors.h"

#include "vocabulary/TextHelpers.h"

namespace tavomir {

namespace {

QString WithoutLeadingBlanks(const QString& line) {
    qsizetype start = 0;
    while (start < line.size() && line.at(start).isSpace()) ++start;
    // Only leading blanks and trailing line ends go; trailing blanks stay, which matters to the
    // warning lookup in ChooseLineColors.
    QString text = line.mid(start);
    while (text.endsWith(u'\n') || text.endsWith(u'\r')) text.chop(1);
    return text;
}

std::optional<TLineColoring> BuildHighlightColors(const QString& key, const std::vector<THighlight>* highlights) {
    if (highlights == nullptr) return std::nullopt;
    // Walked from the back, so that the latest highlight wins when several share a key.
    for (auto entry = highlights->rbegin(); entry != highlights->rend(); ++entry)
        if (entry->Text == key) return TLineColoring{entry->Foreground, entry->Background};
    return std::nullopt;
}

bool BeginsWithBlockWord(const QString& key) {
    for (const QString& word : BlockWords())
        if (key.startsWith(word)) return true;
    return false;
}

}  // namespace

const QStringList& BlockWords() {
    static const QStringList words = {QStringLiteral("IF"),      QStringLiteral("ELSE"),    QStringLiteral("FOR"),
                                      QStringLiteral("NEXT"),    QStringLiteral("MACRO"),   QStringLiteral("END"),
                                      QStringLiteral("CASE"),    QStringLiteral("FRAME"),   QStringLiteral("LAYER"),
                                      QStringLiteral("LINK"),    QStringLiteral("SECTION"), QStringLiteral("SELECT"),
                                      QStringLiteral("SEQUENCE"), QStringLiteral("VISUAL"), QStringLiteral("IMAGEENC")};
    return words;
}

QString LineColorKey(const QString& line) { return UpperNoSpaces(WithoutLeadingBlanks(line)); }

TLineColoring ChooseLineColors(const QString& line, const TLineColorSources& sources) {
    const QString trimmed = WithoutLeadingBlanks(line);
    // Build highlights, the current line and block words are matched by this key, without spaces
    // and in upper case. The warning lines are looked up by the trimmed text, which keeps its
    // inner spaces.
    const QString key = UpperNoSpaces(trimmed);
    if (const std::optional<TLineColoring> built = BuildHighlightColors(key, sources.BuildHighlights)) return *built;
    if (sources.ErrorLines != nullptr && sources.ErrorLines->IndexOf(trimmed) >= 0)
        return {sources.ErrorFront, sources.ErrorBack};
    // The key of a blank line is empty too, so without the first test every blank line would be
    // painted as current when no line is highlighted.
    if (!sources.CurrentLineKey.isEmpty() && sources.CurrentLineKey == key)
        return {sources.CurrentLineFront, sources.CurrentLineBack};
    // No background is given, so the highlighter's own remains.
    if (BeginsWithBlockWord(key)) return {sources.Structure, std::nullopt};
    return {};
}

}  // namespace tavomir
