// Control characters of script texts made visible for terminals and log files.
#include "vocabulary/ControlCharacters.h"

#include <algorithm>

namespace tavomir {

namespace {

// Finds control characters by a predicate and writes them in caret notation through
// AppendCaretCode. ShownWhere applies this to a whole text, and the predicate passed to it decides
// whether tabs are coded too. The search for the first control character counts tabs and returns
// only that character's notation and code.
constexpr char16_t Delete = 0x7F;
constexpr char16_t FirstC1 = 0x80;
constexpr char16_t LastC1 = 0x9F;

bool IsShownAsCode(QChar character) {
    const char16_t code = character.unicode();
    return (code < 0x20 && code != u'\t') || code == Delete || (code >= FirstC1 && code <= LastC1);
}

void AppendCaretCode(QString& shown, char16_t code) {
    if (code >= FirstC1) {
        shown += QStringLiteral("M-");
        // Moves a C1 code down to 0..0x1F so that it shares the caret step: U+009B becomes 0x1B
        // and is written "M-^[".
        code = char16_t(code - FirstC1);
    }
    shown += u'^';
    // Adding 0x40 turns 0x1B into "["; DEL would leave ASCII that way, so it has its own sign.
    shown += code == Delete ? QChar(u'?') : QChar(char16_t(code + 0x40));
}

bool IsShownAsCodeWithTab(QChar character) { return character == u'\t' || IsShownAsCode(character); }

template <typename TShownAsCode>
QString ShownWhere(const QString& text, TShownAsCode shownAsCode) {
    if (std::none_of(text.begin(), text.end(), shownAsCode)) return text;
    QString shown;
    shown.reserve(text.size() + 8);
    for (const QChar character : text) {
        if (shownAsCode(character)) AppendCaretCode(shown, character.unicode());
        else shown += character;
    }
    return shown;
}

}  // namespace

QString FirstControlCharacterShown(const QString& text) {
    const auto found = std::find_if(text.begin(), text.end(), IsShownAsCodeWithTab);
    if (found == text.end()) return {};
    QString shown;
    AppendCaretCode(shown, found->unicode());
    return shown + QStringLiteral(" (code %1)").arg(int(found->unicode()));
}

QString ShowControlCharacters(const QString& text) { return ShownWhere(text, IsShownAsCode); }

QString ShowControlCharactersAndTabs(const QString& text) { return ShownWhere(text, IsShownAsCodeWithTab); }

}  // namespace tavomir
