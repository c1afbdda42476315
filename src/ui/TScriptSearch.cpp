// TScriptSearch: the search and replace bars and the search in the current script.
#include "ui/TScriptSearch.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/EditorSearch.h"
#include "ui/MenuPlaces.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TSearchBars.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// One row describes an action completely; CreateActions reads the rows and connects each Handler
// to its action. Keys holds a combined key code, with 0 for no shortcut, and an empty Hint means
// no tool tip is set.
struct TSearchActionRow {
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Keys;
    void (TScriptSearch::*Handler)();
};

constexpr int Keys(QKeyCombination keys) { return keys.toCombined(); }

// A further row is enough to get an action made and connected, but a button on the bars needs its
// name in the AddButtons list of CreateActions as well.
const TSearchActionRow SearchActionRows[] = {
    {"actSearch", "Find", "", Keys(Qt::CTRL | Qt::Key_F), &TScriptSearch::actSearchExecute},
    // Prev goes with Next on the same letter: Ctrl+P inserts the frame-name marker in the editor,
    // where Next leaves the caret.
    {"actSearch_Next", "Next", "", Keys(Qt::CTRL | Qt::Key_L), &TScriptSearch::actSearch_NextExecute},
    {"actSearch_Prev", "Prev", "", Keys(Qt::SHIFT | Qt::CTRL | Qt::Key_L), &TScriptSearch::actSearch_PrevExecute},
    {"actSearch_Close", "Close", "", 0, &TScriptSearch::actSearch_CloseExecute},
    {"actReplace", "rpl", "Replace", Keys(Qt::CTRL | Qt::Key_H), &TScriptSearch::actReplaceExecute},
    {"actReplace_Next", "Replace", "", 0, &TScriptSearch::actReplace_NextExecute},
    {"actReplace_All", "Replace all", "", 0, &TScriptSearch::actReplace_AllExecute},
    {"actReplace_AllSel", "Repl. all sel.", "", 0, &TScriptSearch::actReplace_AllSelExecute},
};

}  // namespace

TScriptSearch::TScriptSearch(TfrmMain& window) : FWindow(window) {}

void TScriptSearch::CreateActions(QTabWidget& tabs) {
    // The other methods use FSearchBars without a test, so CreateActions has to run before any of
    // them.
    FSearchBars = new TSearchBars(&FWindow);
    // The bars go directly below the tabs, at the tabs' index plus 1. With any other kind of
    // layout nothing is inserted.
    if (auto* column = qobject_cast<QVBoxLayout*>(tabs.parentWidget()->layout()))
        column->insertWidget(column->indexOf(&tabs) + 1, FSearchBars);
    for (const TSearchActionRow& row : SearchActionRows) {
        const QString name = QString::fromLatin1(row.Name);
        // An action the window already has under this name is reused, and only a missing one is
        // made. Both then get the caption, keys and handler of the row.
        QAction* action = FWindow.Action(name);
        if (action == nullptr) action = FWindow.MakeAction(name, QString());
        action->setText(QString::fromUtf8(row.Caption));
        // For a row with 0 the key sequence is empty, which also takes away a shortcut that a
        // reused action may have had.
        action->setShortcut(QKeySequence(row.Keys));
        action->setEnabled(true);
        action->setProperty("category", QStringLiteral("FindReplace"));
        if (*row.Hint != '\0') {
            action->setToolTip(QString::fromUtf8(row.Hint));
            action->setStatusTip(QString::fromUtf8(row.Hint));
        }
        connect(action, &QAction::triggered, this, row.Handler);
    }
    // This follows the loop because the captions and shortcuts must be set before the keys can be
    // shown in the caption.
    for (const char* name : {"actSearch_Next", "actSearch_Prev"}) {
        QAction* action = FWindow.Action(QString::fromLatin1(name));
        ShowKeysInCaption(*action, action->text());
    }
    FSearchBars->AddButtons({FWindow.Action(QStringLiteral("actSearch_Next")), FWindow.Action(QStringLiteral("actSearch_Prev")),
                             FWindow.Action(QStringLiteral("actSearch_Close")), FWindow.Action(QStringLiteral("actReplace_Next")),
                             FWindow.Action(QStringLiteral("actReplace_All")), FWindow.Action(QStringLiteral("actReplace_AllSel"))});
    // A change in either box searches again. The signal also comes when the program sets the text,
    // as FillSearchBox does.
    for (QLineEdit* box : {FSearchBars->SearchEdit(), FSearchBars->ReplaceEdit()})
        connect(box, &QLineEdit::textChanged, this, &TScriptSearch::edtSearchChange);
}

// The searched text is handed on in upper case, which is the form SearchInEditor and the
// comparison in actReplace_NextExecute expect.
QString TScriptSearch::SearchedText() const { return FSearchBars->SearchEdit()->text().toUpper(); }

// The search starts at the selection's start and not after it, so a hit can stay selected and grow
// while the user types on, say from "de" to "dec".
void TScriptSearch::edtSearchChange() { SearchForward(SearchedText(), true); }

void TScriptSearch::actSearchExecute() {
    FSearchBars->ShowSearch();
    FillSearchBox();
}

// The selected text of the editor becomes the searched text. setText signals only a real change,
// so the search is called directly at the end for the case that the box already held this text. If
// it runs twice, the second run starts at the hit just selected.
void TScriptSearch::FillSearchBox() {
    QLineEdit* box = FSearchBars->SearchEdit();
    box->setText(FWindow.CurrentEditor()->selectedText());
    box->setFocus();
    box->selectAll();
    edtSearchChange();
}

void TScriptSearch::actSearch_NextExecute() {
    // A skip of 1 moves past the current hit. SearchInEditor answers true for an empty text as
    // well, so the second test keeps the focus where it is when nothing was searched.
    if (SearchInEditor(SearchedText(), true, false, 1) && !SearchedText().isEmpty()) FWindow.CurrentEditor()->setFocus();
}

void TScriptSearch::actSearch_PrevExecute() {
    if (SearchBackward(SearchedText(), true) && !SearchedText().isEmpty()) FWindow.CurrentEditor()->setFocus();
}

void TScriptSearch::actSearch_CloseExecute() { FSearchBars->HideBoth(); }

void TScriptSearch::actReplaceExecute() {
    // The first use brings up the bars; once the replace bar is shown, the same command carries
    // out a replacement.
    if (!FSearchBars->IsSearchShown()) actSearchExecute();
    if (FSearchBars->IsReplaceShown()) actReplace_NextExecute();
    else FSearchBars->ShowReplace();
}

void TScriptSearch::actReplace_NextExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    const QString searched = SearchedText();
    // Only a selection that equals the searched text, letter case ignored, is replaced; otherwise
    // this call merely looks for the next hit. The test for an empty text matters because an empty
    // selection would equal it.
    if (!searched.isEmpty() && editor->selectedText().toUpper() == searched) {
        editor->beginUndoAction();
        editor->replaceSelectedText(FSearchBars->ReplaceEdit()->text());
        editor->endUndoAction();
        // The deck is marked before its actions are updated, so that they are set from the new
        // state.
        FWindow.CurrentDeck()->SetModified(true);
        FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
    }
    // The search runs in both cases: after a replacement to go on, and without one to select a hit
    // that the next call can replace.
    actSearch_NextExecute();
}

void TScriptSearch::actReplace_AllExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    // The lines are joined with single line breaks and split at the same mark below. The old lines
    // are kept because ReplaceEditorLines takes them along with the new ones.
    const QStringList lines = EditorLines(*editor);
    const TReplacedText replaced =
        ReplaceAllIgnoringCase(lines.join(u'\n'), SearchedText(), FSearchBars->ReplaceEdit()->text());
    // Without a hit the text and the modified mark stay untouched, but the message still reports
    // the count of 0.
    if (replaced.Count > 0) {
        ReplaceEditorLines(*editor, lines, replaced.Text.split(u'\n'));
        FWindow.CurrentDeck()->SetModified(true);
        FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
    }
    FWindow.User().ShowMessage(ReplacedMessage(replaced.Count, false));
}

void TScriptSearch::actReplace_AllSelExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    const TReplacedText replaced =
        ReplaceAllIgnoringCase(editor->selectedText(), SearchedText(), FSearchBars->ReplaceEdit()->text());
    // The whole selection is exchanged for its replaced copy in one undo step, so a single undo
    // brings all its hits back.
    if (replaced.Count > 0) {
        editor->beginUndoAction();
        editor->replaceSelectedText(replaced.Text);
        editor->endUndoAction();
        FWindow.CurrentDeck()->SetModified(true);
        FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
    }
    FWindow.User().ShowMessage(ReplacedMessage(replaced.Count, true));
}

bool TScriptSearch::SearchForward(const QString& upperText, bool report) {
    return SearchInEditor(upperText, report, false, 0);
}

bool TScriptSearch::SearchBackward(const QString& upperText, bool report) {
    return SearchInEditor(upperText, report, true, 0);
}

// All searches end here. The offset to start from is the selection's start plus skip: with a hit
// selected at offset 10, skip 0 begins at 10 and skip 1 at 11. The answer is false only when a
// text was searched and not found.
bool TScriptSearch::SearchInEditor(const QString& upperText, bool report, bool backwards, int skip) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    // An empty text is not a failed search: the status is cleared, the selection stays, and the
    // answer is true.
    if (editor == nullptr || upperText.isEmpty()) {
        if (report) FSearchBars->StatusLabel()->clear();
        return true;
    }
    const QStringList lines = EditorLines(*editor);
    // The offsets of the search count in this joined text, where each line break is one character.
    // The conversions between points and offsets must use the same lines.
    const QString text = lines.join(u'\n');
    const TTextPoint selectionStart = EditorSelectionStart(*editor);
    const int from = TextOffsetOfPoint(lines, selectionStart) + skip;
    const TSearchHit hit = backwards ? SearchTextBackward(text, upperText, from) : SearchTextForward(text, upperText, from);
    if (report) FSearchBars->StatusLabel()->setText(SearchStatusText(hit.Status));
    if (hit.Start < 0) {
        // Without a hit the selection shrinks to its start, so the next search still begins at the
        // same place.
        SelectEditorRange(*editor, selectionStart, selectionStart);
        return false;
    }
    const TTextPoint start = TextPointOfOffset(lines, hit.Start);
    // The end lies the length of the searched text behind the start: a hit at 10 for 4 letters is
    // selected from 10 to 14.
    SelectEditorRange(*editor, start, TextPointOfOffset(lines, hit.Start + static_cast<int>(upperText.size())));
    editor->ensureLineVisible(start.Line);
    // The caret ends the hit, and the editor scrolls sideways only as far as the caret needs: a hit
    // at a line's start, found after the view went right for an earlier one, showed its last
    // letter alone. The hit's start comes first, its end as far as the view holds it.
    editor->SendScintilla(QsciScintillaBase::SCI_SCROLLRANGE, editor->SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS),
                          editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
    return true;
}

}  // namespace tavomir
