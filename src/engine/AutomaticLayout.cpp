// The automatic layout of linked data as one step without a window.
#include "engine/AutomaticLayout.h"

#include "deck/TDeck.h"
#include "deck/VisualBlockScripts.h"
#include "engine/TEngine.h"

namespace tavomir {

// Turns a script into the same script with a generated layout block at its end. RunAutomaticLayout
// validates the deck first, because AutoLayoutLines reads the fields that validation left in it
// and gives nothing unless the document is valid. The block is joined on with the script's own
// kind of line end, and the longer text is validated again so that the deck matches the text
// returned.
QString ScriptLineEnd(const QString& scriptText) {
    const qsizetype feed = scriptText.indexOf(u'\n');
    if (feed > 0 && scriptText[feed - 1] == u'\r') return QStringLiteral("\r\n");
    if (feed >= 0) return QStringLiteral("\n");
    if (scriptText.contains(u'\r')) return QStringLiteral("\r");
    return QStringLiteral("\r\n");
}

std::optional<QStringList> AutoLayoutLines(TDeck& deck, const QString& visualOptions, TAutoLayout layout) {
    if (!deck.Document().Valid) return std::nullopt;
    return GenerateScriptFromFields(deck, visualOptions, layout.Color, layout.Inverse, layout.Random);
}

QString AppendedLinesText(const QString& scriptText, const QStringList& lines, const QString& lineEnd) {
    QString text;
    // Without this, a script ending in "A" would run into the first new line. An empty script
    // needs no line end before the block.
    if (!scriptText.isEmpty() && !scriptText.endsWith(u'\n') && !scriptText.endsWith(u'\r')) text += lineEnd;
    for (const QString& line : lines) text += line + lineEnd;
    return text;
}

std::optional<QString> RunAutomaticLayout(TEngine& engine, TDeck& deck, const QString& scriptText,
                                          const QString& visualOptions, TAutoLayout layout,
                                          const TWindowRoles& roles) {
    engine.ValidateDeck(deck, scriptText, roles);
    const std::optional<QStringList> lines = AutoLayoutLines(deck, visualOptions, layout);
    if (!lines) return std::nullopt;
    QString laidOut = scriptText + AppendedLinesText(scriptText, *lines, ScriptLineEnd(scriptText));
    engine.ValidateDeck(deck, laidOut, roles);
    return laidOut;
}

}  // namespace tavomir
