// TfrmMain: the search and replace bars under the editor, and the search in the current script
// that they and the to-do list use.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/EditorSearch.h"
#include "ui/TEventHook.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TSearchBars.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

// One row per action. Keys is a combined key code, and 0 gives an empty key sequence, so that
// action has no shortcut. Handler is the member that runs when the action triggers.
struct TSearchActionRow {
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Keys;
    void (TfrmMain::*Handler)();
};

// Folds modifier and key into the single int that QKeySequence accepts: Ctrl+F becomes 0x04000046.
constexpr int Keys(QKeyCombination keys) { return keys.toCombined(); }

const TSearchActionRow SearchActionRows[] = {
    {"actSearch", "Find", "", Keys(Qt::CTRL | Qt::Key_F), &TfrmMain::actSearchExecute},
    {"actSearch_Next", "Next (Ctrl+L)", "", Keys(Qt::CTRL | Qt::Key_L), &TfrmMain::actSearch_NextExecute},
    {"actSearch_Prev", "Prev (Ctrl+P)", "", Keys(Qt::CTRL | Qt::Key_P), &TfrmMain::actSearch_PrevExecute},
    {"actSearch_Close", "Close", "", 0, &TfrmMain::actSearch_CloseExecute},
    {"actReplace", "rpl", "Replace", Keys(Qt::CTRL | Qt::Key_H), &TfrmMain::actReplaceExecute},
    {"actReplace_Next", "Replace", "", 0, &TfrmMain::actReplace_NextExecute},
    {"actReplace_All", "Replace all", "", 0, &TfrmMain::actReplace_AllExecute},
    {"actReplace_AllSel", "Repl. all sel.", "", 0, &TfrmMain::actReplace_AllSelExecute},
};

// Compares the first chord alone, which is enough for the one-chord shortcuts of the table. An
// action without a shortcut matches no key.
bool MatchesShortcut(const QKeyEvent& key, const QAction& action) {
    return !action.shortcut().isEmpty() && key.keyCombination() == action.shortcut()[0];
}

}  // namespace

// The bars go directly under the editor tabs. Ctrl+P also inserts the frame-name marker in the
// editor; "Prev" takes it only inside the bars' boxes, where no marker can go.
void TfrmMain::CreateSearchActions() {
    FSearchBars = new TSearchBars(this);
    if (auto* column = qobject_cast<QVBoxLayout*>(pcEdit->parentWidget()->layout()))
        column->insertWidget(column->indexOf(pcEdit) + 1, FSearchBars);
    for (const TSearchActionRow& row : SearchActionRows) {
        const QString name = QString::fromLatin1(row.Name);
        QAction* action = Action(name);
        // An action already known by this name is reused, and the row overwrites its caption,
        // shortcut and enabled state. A new one can start with an empty caption because the next
        // lines set it for both cases.
        if (action == nullptr) action = MakeAction(name, QString());
        action->setText(QString::fromUtf8(row.Caption));
        action->setShortcut(QKeySequence(row.Keys));
        action->setEnabled(true);
        action->setProperty("category", QStringLiteral("FindReplace"));
        if (*row.Hint != '\0') {
            action->setToolTip(QString::fromUtf8(row.Hint));
            action->setStatusTip(QString::fromUtf8(row.Hint));
        }
        connect(action, &QAction::triggered, this, row.Handler);
    }
    // Ctrl+P must not stay a shortcut of the whole window, or it would compete with the editor's
    // marker on the same keys. A widget shortcut fires when the widget holding the action has the
    // focus itself, so a focused box needs the hook below as well.
    QAction* previous = Action(QStringLiteral("actSearch_Prev"));
    removeAction(previous);
    previous->setShortcutContext(Qt::WidgetShortcut);
    FSearchBars->SearchBar()->addAction(previous);
    FSearchBars->AddButtons({Action(QStringLiteral("actSearch_Next")), previous, Action(QStringLiteral("actSearch_Close")),
                             Action(QStringLiteral("actReplace_Next")), Action(QStringLiteral("actReplace_All")),
                             Action(QStringLiteral("actReplace_AllSel"))});
    // Both boxes start the search again on a change. Typing a replacement therefore looks from the
    // same selection start and leaves the selected match in place.
    for (QLineEdit* box : {FSearchBars->SearchEdit(), FSearchBars->ReplaceEdit()}) {
        connect(box, &QLineEdit::textChanged, this, &TfrmMain::edtSearchChange);
        TEventHook::Install(*box, FEditorViewAlive, [previous](QEvent& event) {
            if (event.type() != QEvent::ShortcutOverride && event.type() != QEvent::KeyPress) return false;
            // The cast is valid because both event types let through above are delivered as
            // QKeyEvent.
            if (!MatchesShortcut(static_cast<QKeyEvent&>(event), *previous)) return false;
            // An accepted override turns the shortcut into a key press of the box.
            event.accept();
            // One stroke can bring an override and then a key press. Triggering on the press alone
            // makes it a single step back.
            if (event.type() == QEvent::KeyPress) previous->trigger();
            return true;
        });
    }
}

// Case is dropped here: "Deck" is searched as "DECK". SearchInEditor expects its text in capitals,
// and actReplace_NextExecute compares the selection in capitals with it.
QString TfrmMain::SearchedText() const { return FSearchBars->SearchEdit()->text().toUpper(); }

// Looks from the selection start without a skip, so typing on extends the match. With "ca"
// selected at offset 10, adding "r" starts at offset 10 again and can take "car" there.
void TfrmMain::edtSearchChange() { SearchForward(SearchedText(), true); }

void TfrmMain::actSearchExecute() {
    FSearchBars->ShowSearch();
    FillSearchBox();
}

// The editor's selection becomes the searched text, all of it selected in the box for typing over.
void TfrmMain::FillSearchBox() {
    QLineEdit* box = FSearchBars->SearchEdit();
    box->setText(CurrentEditor()->selectedText());
    box->setFocus();
    box->selectAll();
    // setText signals a change only when the text differs. This call makes sure the search runs
    // and the status label is renewed when the box already held the same text.
    edtSearchChange();
}

void TfrmMain::actSearch_NextExecute() {
    // SearchInEditor also returns true for an empty text, so the second test is needed to keep the
    // focus in the box when nothing was searched.
    if (SearchInEditor(SearchedText(), true, false, 1) && !SearchedText().isEmpty()) CurrentEditor()->setFocus();
}

void TfrmMain::actSearch_PrevExecute() {
    if (SearchBackward(SearchedText(), true) && !SearchedText().isEmpty()) CurrentEditor()->setFocus();
}

void TfrmMain::actSearch_CloseExecute() { FSearchBars->HideBoth(); }

void TfrmMain::actReplaceExecute() {
    // With both bars hidden, the first Ctrl+H opens search and then the replace bar. Once the
    // replace bar is shown, the same keys work as its Replace button.
    if (!FSearchBars->IsSearchShown()) actSearchExecute();
    if (FSearchBars->IsReplaceShown()) actReplace_NextExecute();
    else FSearchBars->ShowReplace();
}

void TfrmMain::actReplace_NextExecute() {
    TScriptEditor* editor = CurrentEditor();
    const QString searched = SearchedText();
    // A selection is overwritten only when it is itself an occurrence; otherwise the command just
    // moves to the next one. The empty test matters because no selection would equal an empty
    // searched text, and the replacement would be inserted at the caret.
    if (!searched.isEmpty() && editor->selectedText().toUpper() == searched) {
        editor->beginUndoAction();
        editor->replaceSelectedText(FSearchBars->ReplaceEdit()->text());
        editor->endUndoAction();
        CurrentDeck()->SetModified(true);
    }
    actSearch_NextExecute();
}

// The whole text is put back as one undo step, so Undo brings every occurrence back at once.
void TfrmMain::actReplace_AllExecute() {
    TScriptEditor* editor = CurrentEditor();
    const QStringList lines = EditorLines(*editor);
    const TReplacedText replaced =
        ReplaceAllIgnoringCase(lines.join(u'\n'), SearchedText(), FSearchBars->ReplaceEdit()->text());
    // With no occurrence the document gets neither an undo step nor the modified mark, but the
    // message still reports the count.
    if (replaced.Count > 0) {
        ReplaceEditorLines(*editor, lines, replaced.Text.split(u'\n'));
        CurrentDeck()->SetModified(true);
    }
    FUser->ShowMessage(ReplacedMessage(replaced.Count, false));
}

void TfrmMain::actReplace_AllSelExecute() {
    TScriptEditor* editor = CurrentEditor();
    // Searches the selected text by itself, so an occurrence that reaches over an edge of the
    // selection is not replaced.
    const TReplacedText replaced =
        ReplaceAllIgnoringCase(editor->selectedText(), SearchedText(), FSearchBars->ReplaceEdit()->text());
    if (replaced.Count > 0) {
        editor->beginUndoAction();
        editor->replaceSelectedText(replaced.Text);
        editor->endUndoAction();
        CurrentDeck()->SetModified(true);
    }
    FUser->ShowMessage(ReplacedMessage(replaced.Count, true));
}

// Skip 0 lets an occurrence right at the selection start count. A caller that wants the following
// one moves the selection first, as lboTodoListClick does.
bool TfrmMain::SearchForward(const QString& upperText, bool report) {
    return SearchInEditor(upperText, report, false, 0);
}

bool TfrmMain::SearchBackward(const QString& upperText, bool report) {
    return SearchInEditor(upperText, report, true, 0);
}

// The occurrence is selected; when there is none the selection collapses at its start. "Next"
// looks from one character after the selection start, so that the match selected there is passed.
bool TfrmMain::SearchInEditor(const QString& upperText, bool report, bool backwards, int skip) {
    TScriptEditor* editor = CurrentEditor();
    // Nothing to search is not a failure: the result is true and the selection stays. Callers that
    // act on a match must test for empty text themselves.
    if (editor == nullptr || upperText.isEmpty()) {
        if (report) FSearchBars->StatusLabel()->clear();
        return true;
    }
    // Lines and joined text come from one reading, because offsets are turned into points through
    // the same lines. Each line break counts as one character: in "ab" and "cd" the "d" is at
    // offset 4.
    const QStringList lines = EditorLines(*editor);
    const QString text = lines.join(u'\n');
    const TTextPoint selectionStart = EditorSelectionStart(*editor);
    const int from = TextOffsetOfPoint(lines, selectionStart) + skip;
    const TSearchHit hit = backwards ? SearchTextBackward(text, upperText, from) : SearchTextForward(text, upperText, from);
    if (report) FSearchBars->StatusLabel()->setText(SearchStatusText(hit.Status));
    if (hit.Start < 0) {
        SelectEditorRange(*editor, selectionStart, selectionStart);
        return false;
    }
    const TTextPoint start = TextPointOfOffset(lines, hit.Start);
    SelectEditorRange(*editor, start, TextPointOfOffset(lines, hit.Start + static_cast<int>(upperText.size())));
    // A match inside a folded block is selected but not seen until its line is unfolded.
    editor->ensureLineVisible(start.Line);
    return true;
}

}  // namespace tavomir
