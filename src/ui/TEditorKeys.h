// TEditorKeys: the keyboard of the script editors: the snippets of "shortcuts.txt" with their
// counters, parameter jumps, line moves, bracket closing, the horizontal wheel, the shortcuts of
// "keys.txt", and the right click of the comment buttons.
#pragma once

#include <QObject>

#include "ui/SnippetNames.h"
#include "ui/TSnippetCounters.h"

class QKeyEvent;
class QWheelEvent;

namespace tavomir {

class TScriptEditor;
class TfrmMain;

class TEditorKeys : public QObject {
public:
    explicit TEditorKeys(TfrmMain& window);

    // The editor's own key table gives up the window's keys, and its keys and wheel come here.
    void WatchEditor(TScriptEditor& editor);
    // The editor's own key table gives up the keys of the window's commands (Ctrl+Y among them,
    // which it would take for Redo); the edit commands that work on the editor keep theirs.
    void ReleaseEditingKeys(TScriptEditor& editor) const;
    // Key down, key press and wheel of every editor; true when the event was taken.
    bool meEditBaseKeyDown(TScriptEditor& editor, QKeyEvent& event);
    // With "auto_closing" an opening bracket brings its closing one, around the selection if
    // there is one, and the caret stands before the closing bracket.
    bool meEditBaseKeyPress(TScriptEditor& editor, QKeyEvent& event);
    // Shift and the wheel scroll sideways: a notch of 120 moves 30 columns.
    bool meEditBaseMouseWheel(TScriptEditor& editor, QWheelEvent& event);
    void LoadSnippets();
    const TSnippetNames& Snippets() const { return FSnippets; }
    // A custom panel button: the snippet its caption names.
    void CustomClick(const QString& caption);
    // Lines naming no action, and actions not named, change nothing; the first line of a name
    // counts.
    void LoadKeysFile();
    void SaveKeysFile();
    // The left click of the comment buttons runs their actions; the right click works on every
    // line named like the caret line.
    void HookCommentButtons();
    // Set at each key press in an editor and cleared by the keys that rule out completion; the
    // key-up handler completes automatically only while it is set.
    void SetCompletionPending(bool pending) { FCompletionPending = pending; }
    bool IsCompletionPending() const { return FCompletionPending; }

private:
    // The one road by which the editing commands put text into an editor.
    void InsertIntoEditor(TScriptEditor& editor, const QString& text);
    bool InsertSnippet(TScriptEditor& editor, const QString& snippet);
    void JumpParameter(TScriptEditor& editor, bool backwards);
    void MoveEditorLines(TScriptEditor& editor, bool down);
    void CommentLinesLikeCaret(bool add);

    TfrmMain& FWindow;
    TSnippetNames FSnippets;
    TSnippetCounters FSnippetCounters;
    bool FCompletionPending = false;
};

}  // namespace tavomir
