// The script editor of one tab: the text, its colouring, and the encoding its file was read in.
#pragma once

#include <Qsci/qsciscintilla.h>

#include "ui/CommentCommands.h"
#include "platform/ScriptFileText.h"
#include "ui/TMainSettings.h"

namespace tavomir {

class TScriptLexer;

class TScriptEditor : public QsciScintilla {
    Q_OBJECT
public:
    // The numbered bookmarks 0 to 9 are the editor's markers of the same numbers.
    static constexpr int BookmarkCount = 10;

    explicit TScriptEditor(QWidget* parent = nullptr);

    // The whole text as the file holds it, and replacing it (the undo history starts anew).
    void SetScriptText(const TScriptText& script);
    TScriptEncoding Encoding() const { return FEncoding; }
    void SetEncoding(TScriptEncoding encoding) { FEncoding = encoding; }

    void ApplyColors(const TEditorColors& colors, int fontSize);
    void ApplyTabs(bool tabKeyInsertsTab, int tabWidth);
    void SetCommentStyle(int style);

    // The comment commands on the selection or, without one, on the caret line; the selection
    // stays on the changed text.
    void AddComments(const TCommentMarks& marks);
    void RemoveComments(const TCommentMarks& marks);
    void ToggleComments(const TCommentMarks& marks);

private:
    using TCommentCommand = TCommentEdit (*)(const QString&, const TCommentMarks&);
    void ChangeSelection(TCommentCommand command, const TCommentMarks& marks);
    // Without a selection the command works on the caret line alone.
    void SelectCaretLineStart();

    TScriptLexer* FLexer = nullptr;
    TScriptEncoding FEncoding = TScriptEncoding::Utf8;
};

// A packed colour (red in the lowest byte) as a QColor.
QColor PackedColor(std::uint32_t packed);

}  // namespace tavomir
