// TEditorAssists: the editors' colours, mouse, completion menu and syntax texts.
#include "ui/TEditorAssists.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

#include "deck/TDeck.h"
#include "deck/TListFrame.h"
#include "ui/AutoCompletion.h"
#include "ui/EditorClickRules.h"
#include "ui/LineColors.h"
#include "ui/TBracketPainter.h"
#include "ui/TCaretContext.h"
#include "ui/TDirectiveWizards.h"
#include "ui/TEventHook.h"
#include "ui/TInsertCommands.h"
#include "ui/TLineColorPainter.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"
#include "vocabulary/Vocabulary.h"
#include "vocabulary/VocabularyTables.h"

namespace tavomir {

// Connects each script editor to the window's colours, mouse handling and completion.
// DecorateEditor attaches two painters and an event hook to an editor; the line painter asks back
// for its colours, and the hook passes mouse releases on to the click handling. Menus for a click
// or for completion open through PopupAtCaret, which works on the current editor. CreateActions
// has to run before completion is used, because it makes the one menu that each completion fills
// anew.
TEditorAssists::TEditorAssists(TfrmMain& window) : FWindow(window) {}

void TEditorAssists::CreateActions() {
    connect(FWindow.MakeAction(QStringLiteral("actAutocomplete"), QString(), QKeySequence(Qt::CTRL | Qt::Key_Space)),
            &QAction::triggered, this, &TEditorAssists::actAutocompleteExecute);
    popAuto = new QMenu(&FWindow);
    popAuto->setObjectName(QStringLiteral("popAuto"));
}

void TEditorAssists::DecorateEditor(TScriptEditor& editor) {
    new TBracketPainter(editor);
    // The painter keeps this callback, so it checks that the object still exists and otherwise
    // gets empty sources.
    new TLineColorPainter(editor, [this, &editor, alive = QPointer<const QObject>(this)] {
        return alive ? LineColorSourcesOf(editor) : TLineColorSources{};
    });
    TEventHook::Install(*editor.viewport(), *this, [this, &editor](QEvent& event) { return HandleEditorViewportEvent(editor, event); });
}

TLineColorSources TEditorAssists::LineColorSourcesOf(const TScriptEditor& editor) const {
    TLineColorSources sources;
    const TMainSettings& settings = FWindow.Settings();
    sources.Structure = settings.Colors.Structure;
    sources.ErrorFront = settings.Colors.ErrFront;
    sources.ErrorBack = settings.Colors.ErrBack;
    const int index = FWindow.DeckIndexOfEditor(&editor);
    // An editor that belongs to no deck gets the colours from the settings only.
    if (index < 0) return sources;
    const TDeck& deck = FWindow.Deck(index);
    // Highlights and warning lines are passed as pointers into the deck, not copied, so the result
    // must not be kept beyond the deck's life.
    sources.BuildHighlights = &deck.CardState().Highlights;
    sources.ErrorLines = &deck.WarningLines();
    sources.CurrentLineKey = deck.CardState().Carried.Resources.HighlightLine();
    sources.CurrentLineFront = deck.CardState().Carried.Resources.HighlightColor();
    sources.CurrentLineBack = deck.CardState().Carried.Resources.HighlightBackColor();
    return sources;
}

bool TEditorAssists::HandleEditorViewportEvent(TScriptEditor& editor, QEvent& event) {
    switch (event.type()) {
    // Only a menu asked for with the mouse is held back; one from the keyboard still reaches the
    // editor.
    case QEvent::ContextMenu: return static_cast<QContextMenuEvent&>(event).reason() == QContextMenuEvent::Mouse;
    case QEvent::MouseButtonPress: return static_cast<QMouseEvent&>(event).button() == Qt::MiddleButton;
    // The release is handled first, and only the middle button's is then kept from the editor,
    // which needs the left and right ones to finish its own mouse handling.
    case QEvent::MouseButtonRelease: {
        const auto& mouse = static_cast<QMouseEvent&>(event);
        meEditBaseMouseUp(editor, mouse.button(), mouse.modifiers(), mouse.position().toPoint());
        return mouse.button() == Qt::MiddleButton;
    }
    default: return false;
    }
}

void TEditorAssists::meEditBaseMouseUp(TScriptEditor& editor, Qt::MouseButton button, Qt::KeyboardModifiers keys, QPoint mouse) {
    // The caret moves to the clicked point, so the code below works on the clicked line. With a
    // selection this is left out, because SCI_GOTOPOS would drop it.
    if (!editor.hasSelectedText()) {
        const long position = editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(mouse.x()),
                                                   static_cast<long>(mouse.y()));
        editor.SendScintilla(QsciScintillaBase::SCI_GOTOPOS, static_cast<unsigned long>(position));
    }
    switch (button) {
    case Qt::LeftButton: FWindow.Caret().UpdateCaretContext(); break;
    case Qt::RightButton: {
        int line = 0;
        int index = 0;
        editor.getCursorPosition(&line, &index);
        switch (ChooseRightClickOffer(editor.text(line), keys.testFlag(Qt::ControlModifier), FWindow.Settings().RightClickAlt)) {
        case TRightClickOffer::FunctionMenu: PopupAtCaret(FWindow.Inserts().FunctionMenu()); break;
        case TRightClickOffer::DirectiveWizard: FWindow.Wizards().ModifyDirectiveLine(false); break;
        case TRightClickOffer::DirectiveMenu: PopupAtCaret(FWindow.Inserts().DirectiveMenu()); break;
        }
        break;
    }
    case Qt::MiddleButton: FWindow.actVisualExecute(); break;
    default: break;
    }
}

void TEditorAssists::PopupAtCaret(QMenu* menu) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (menu == nullptr || editor == nullptr) return;
    const long caret = editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = editor->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret));
    const int x = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, caret));
    // Adding the line's text height puts the menu under the text: a caret line at y 40 with height
    // 16 opens it at 56. The point is relative to the viewport and is mapped to the screen
    // afterwards.
    const int y = static_cast<int>(editor->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, caret) +
                                   editor->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, static_cast<unsigned long>(line)));
    menu->popup(editor->viewport()->mapToGlobal(QPoint(x, y)));
}

QString TEditorAssists::DirectiveSyntax(int directiveNumber) const {
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return {};
    // Directive numbers start at 1 and the table at 0, so directive 1 reads entry 0.
    return DirectiveSyntaxTexts().at(directiveNumber - 1);
}

void TEditorAssists::actAutocompleteExecute() {
    TDeck* deck = FWindow.CurrentDeck();
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (deck == nullptr || editor == nullptr || deck->Labels().isEmpty()) return;
    int line = 0;
    int column = 0;
    editor->getCursorPosition(&line, &column);
    QString lineText = editor->text(line);
    while (lineText.endsWith(u'\n') || lineText.endsWith(u'\r')) lineText.chop(1);
    const TCompletionStart start = FindCompletionStart(lineText, column);
    const TCompletionFrames frames{deck->Frames().GetFrameRefs(), deck->Frames().GetFrameDefs()};
    FillCompletionMenu(CompletionItems(start, deck->Labels(), frames));
    // With the caret at column 12 and a prefix of 2 characters, columns 10 to 12 are selected. The
    // selection ends at the caret, so the menu still opens there.
    if (!start.Prefix.isEmpty()) editor->setSelection(line, column - static_cast<int>(start.Prefix.size()), line, column);
    PopupAtCaret(popAuto);
}

void TEditorAssists::FillCompletionMenu(const QStringList& items) {
    // Clearing deletes the actions the menu owns, and their connections with them, so earlier
    // completions leave nothing behind.
    popAuto->clear();
    for (const QString& caption : items) {
        // A name such as A&B is shown from A&&B, while the data and the click handler keep the
        // plain name for inserting.
        QAction* item = popAuto->addAction(QString(caption).replace(u'&', QStringLiteral("&&")));
        item->setData(caption);
        connect(item, &QAction::triggered, this, [this, caption] { AutocompleteItemClick(caption); });
    }
}

void TEditorAssists::AutocompleteItemClick(const QString& caption) {
    // The editor is looked up at the click, and without a current one nothing is inserted.
    if (TScriptEditor* editor = FWindow.CurrentEditor()) FWindow.Inserts().InsertText(editor, CompletionInsertText(caption));
}

}  // namespace tavomir
