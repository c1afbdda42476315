// The highlight of the bracket at the caret and of its partner.
#include "ui/TBracketPainter.h"

#include <cstring>

#include "ui/TScriptEditor.h"
#include "ui/TScriptLexer.h"

namespace tavomir {

namespace {

// Keeps the highlighted bracket pair in step with the caret. Each update signal of the editor
// starts a pass that reads the characters on both sides of the caret, chooses a bracket, checks
// its style and asks the editor for the partner. The last pair is remembered, so an unchanged one
// is not painted again.
bool IsBracket(char character) { return character != '\0' && std::strchr("()[]{}", character) != nullptr; }

}  // namespace

long ChooseBracketPosition(long caret, char after, char before) {
    if (IsBracket(after)) return caret;
    // With the caret at 5, a letter after it and ")" before it, the result is 4.
    if (IsBracket(before) && caret > 0) return caret - 1;
    return -1;
}

TBracketPainter::TBracketPainter(TScriptEditor& editor) : QObject(&editor), FEditor(editor) {
    // The editor's own brace matching is switched off so that it does not compete with the
    // highlight set here.
    FEditor.setBraceMatching(QsciScintilla::NoBraceMatch);
    connect(&FEditor, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { Update(); });
}

void TBracketPainter::Update() {
    const long caret = FEditor.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long length = FEditor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    const auto characterAt = [this, length](long position) {
        // Outside the text a null character stands in; IsBracket refuses it explicitly, as strchr
        // would otherwise find the string's terminator.
        if (position < 0 || position >= length) return '\0';
        return static_cast<char>(FEditor.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, static_cast<unsigned long>(position)));
    };
    long bracket = ChooseBracketPosition(caret, characterAt(caret), characterAt(caret - 1));
    if (bracket >= 0 &&
        FEditor.SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, static_cast<unsigned long>(bracket)) != TScriptLexer::StyleSymbol)
        bracket = -1;
    const long partner =
        bracket < 0 ? -1 : FEditor.SendScintilla(QsciScintillaBase::SCI_BRACEMATCH, static_cast<unsigned long>(bracket), 0L);
    if (bracket == FBracket && partner == FPartner) return;
    FBracket = bracket;
    FPartner = partner;
    // Without a bracket both positions are -1, Scintilla's invalid position, which removes the old
    // highlight.
    FEditor.SendScintilla(QsciScintillaBase::SCI_BRACEHIGHLIGHT, static_cast<unsigned long>(bracket), partner);
}

}  // namespace tavomir
