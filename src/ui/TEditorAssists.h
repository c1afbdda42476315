// TEditorAssists: what the script editors show and offer beyond typing: the line and bracket
// colours, the window's right and middle click, Ctrl+Space completion and the directives'
// syntax texts.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>

class QEvent;
class QMenu;

namespace tavomir {

class TScriptEditor;
class TfrmMain;
struct TLineColorSources;

class TEditorAssists : public QObject {
public:
    explicit TEditorAssists(TfrmMain& window);

    // "actAutocomplete" (Ctrl+Space) and its menu.
    void CreateActions();
    // Every editor gets the colours of its lines and brackets and the window's mouse handling.
    void DecorateEditor(TScriptEditor& editor);
    // A mouse button let go in an editor, at a point of its text area.
    void meEditBaseMouseUp(TScriptEditor& editor, Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse);
    // Shows the menu below the current editor's caret.
    void PopupAtCaret(QMenu* menu);
    // "NAME=parameter, parameter, {optional, ...}" of directive 1..190; empty for another number.
    QString DirectiveSyntax(int directiveNumber) const;
    // Ctrl+Space: the labels (or frames) whose names begin with the text before the caret; with a
    // prefix, the prefix is selected so that the chosen name replaces it.
    void actAutocompleteExecute();

private:
    TLineColorSources LineColorSourcesOf(const TScriptEditor& editor) const;
    // The window's own menus replace the editor's; the middle button opens the visual editor
    // instead of pasting the selection.
    bool HandleEditorViewportEvent(TScriptEditor& editor, QEvent& event);
    // An "&" in a name is shown as itself, not as an access key.
    void FillCompletionMenu(const QStringList& items);
    void AutocompleteItemClick(const QString& caption);

    TfrmMain& FWindow;
    QMenu* popAuto = nullptr;
};

}  // namespace tavomir
