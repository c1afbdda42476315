// The highlight of the bracket at the caret and of its partner in a script editor.
#pragma once

#include <QObject>

namespace tavomir {

class TScriptEditor;

// Of the characters after and before the caret (byte position caret), the bracket to highlight:
// the one after the caret, else the one before; -1 when neither is one of "()[]{}".
long ChooseBracketPosition(long caret, char after, char before);

// Follows the caret: a bracket the highlighter coloured as a symbol (so not one inside a quoted
// text or a comment) is painted in the bracket colours, and so is its partner when the editor's
// bracket search finds one.
class TBracketPainter : public QObject {
    Q_OBJECT
public:
    explicit TBracketPainter(TScriptEditor& editor);

    void Update();
    // The byte positions painted after the last update, -1 for none.
    long Bracket() const { return FBracket; }
    long Partner() const { return FPartner; }

private:
    TScriptEditor& FEditor;
    long FBracket = -1;
    long FPartner = -1;
};

}  // namespace tavomir
