// TfrmMain: the keyboard of the script editors (snippets, parameter jumps, line moves, bracket
// closing, horizontal wheel), the custom panel's snippet buttons, "keys.txt" and the comment
// buttons' right click.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <Qsci/qscicommandset.h>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/FileReads.h"
#include "platform/SettingsFile.h"
#include "ui/EditorLines.h"
#include "ui/KeysFile.h"
#include "ui/LineCommandRules.h"
#include "ui/LineMoves.h"
#include "ui/ParameterNavigation.h"
#include "platform/ScriptFileText.h"
#include "ui/TEventHook.h"
#include "ui/TLeftBar.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"

namespace tavomir {

namespace {

constexpr char16_t KeysFileName[] = u"keys.txt";
// The mask drops the other bits Qt may set, such as the keypad flag, so that the exact comparisons
// in meEditBaseKeyDown hold for arrow keys too.
constexpr auto HeldModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

Qt::KeyboardModifiers HeldOf(const QKeyEvent& event) { return event.modifiers() & HeldModifiers; }

bool IsLetterKey(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

}  // namespace

// The editor's own key table gives up the keys of the window's editing commands (Ctrl+Y among
// them, which it would take for Redo).
void TfrmMain::ReleaseEditingKeys(TScriptEditor& editor) const {
    for (const QAction* action : actions()) {
        // Only actions that have both a category and a shortcut take keys away; for the rest the
        // editor keeps its own binding.
        if (action->property("category").toString().isEmpty() || action->shortcut().isEmpty()) continue;
        // Only the first key of a sequence counts, as one number holding key and modifiers, the
        // form in which QScintilla stores its bindings.
        const int key = action->shortcut()[0].toCombined();
        // Each pass clears one binding, main or alternate, so the loop ends once no command holds
        // the key. A command with the key in both places takes two passes.
        while (QsciCommand* command = editor.standardCommands()->boundTo(key)) {
            if (command->key() == key) command->setKey(0);
            else command->setAlternateKey(0);
        }
    }
}

// Keys are watched on the editor, the wheel on its viewport, because a scroll area receives wheel
// events there. meEditBaseKeyPress sees a key only when meEditBaseKeyDown has returned false.
void TfrmMain::WatchEditorKeys(TScriptEditor& editor) {
    ReleaseEditingKeys(editor);
    new TEventHook(editor, [this, &editor](QEvent& event) {
        if (event.type() != QEvent::KeyPress) return false;
        auto& key = static_cast<QKeyEvent&>(event);
        return meEditBaseKeyDown(editor, key) || meEditBaseKeyPress(editor, key);
    });
    new TEventHook(*editor.viewport(), [this, &editor](QEvent& event) {
        return event.type() == QEvent::Wheel && meEditBaseMouseWheel(editor, static_cast<QWheelEvent&>(event));
    });
}

// Returns true when the key has been used up here. Each press first marks a completion as pending,
// and the branches below withdraw it; meEditBaseKeyUp asks for that state before it completes a
// line from an earlier one.
bool TfrmMain::meEditBaseKeyDown(TScriptEditor& editor, QKeyEvent& event) {
    FCompletionPending = true;
    const Qt::KeyboardModifiers held = HeldOf(event);
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        FCompletionPending = false;
        // Plain Tab and Shift+Tab stay with the editor. Qt reports Shift+Tab as Key_Backtab, hence
        // the two tests for the backward direction.
        if (!held.testFlag(Qt::ControlModifier)) return false;
        JumpParameter(editor, held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab);
        return true;
    }
    // Completing after a deletion would put back text the user has just removed. Shift alone also
    // counts as a held modifier here.
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Space ||
        held != Qt::NoModifier)
        FCompletionPending = false;
    if (held == (Qt::ShiftModifier | Qt::AltModifier) && (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up)) {
        // The key counts as used even when no line could move, so the editor's own command for it
        // does not run.
        MoveEditorLines(editor, event.key() == Qt::Key_Down);
        return true;
    }
    const bool lowerSet = held == (Qt::ControlModifier | Qt::AltModifier);
    const bool upperSet = held == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((lowerSet || upperSet) && IsLetterKey(event.key())) {
        // Qt's letter keys are consecutive: Key_C is Key_A + 2 and gives 'c'. The letter is lower
        // case for both sets; upperSet tells them apart.
        const QChar letter(char16_t(u'a' + (event.key() - Qt::Key_A)));
        // Without a snippet for the letter this is false and the key goes on, which matters on
        // Windows, where AltGr arrives as Ctrl+Alt.
        return InsertSnippet(editor, SnippetOfLetter(FSnippets, letter, upperSet));
    }
    return false;
}

// With "auto_closing" an opening bracket brings its closing one, around the selection if there
// is one, and the caret stands before the closing bracket.
bool TfrmMain::meEditBaseKeyPress(TScriptEditor& editor, QKeyEvent& event) {
    // The two strings are paired by position: '[' at index 1 is closed by ']' at index 1.
    static constexpr QStringView Openers = u"([{";
    static constexpr QStringView Closers = u")]}";
    if (!FSettings.AutoClosing || editor.isReadOnly() || event.text().size() != 1) return false;
    const qsizetype kind = Openers.indexOf(event.text().front());
    // Shift is allowed, since many keyboard layouts need it to type a bracket.
    if (kind < 0 || HeldOf(event).testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString opener(Openers[kind]);
    const QString closer(Closers[kind]);
    if (editor.hasSelectedText()) {
        // The selection is copied before the first insertion changes it.
        const QString selected = editor.selectedText();
        for (const QString& piece : {opener, selected, closer}) InsertIntoEditor(editor, piece);
    } else {
        for (const QString& piece : {opener, closer}) InsertIntoEditor(editor, piece);
    }
    const TTextPoint caret = EditorCaret(editor);
    editor.setCursorPosition(caret.Line, std::max(caret.Column - 1, 0));
    // A completion on key release would delete everything right of the caret, the new closing
    // bracket included.
    FCompletionPending = false;
    return true;
}

// Shift and the wheel scroll sideways: a notch of 120 moves 30 columns.
bool TfrmMain::meEditBaseMouseWheel(TScriptEditor& editor, QWheelEvent& event) {
    if (!event.modifiers().testFlag(Qt::ShiftModifier)) return false;
    // Some platforms turn Shift and the wheel into a horizontal delta, so x is taken when y is 0.
    const int delta = event.angleDelta().y() != 0 ? event.angleDelta().y() : event.angleDelta().x();
    const long columnWidth =
        editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_DEFAULT, " ");
    const long offset = editor.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
    // The offset is in pixels. With columns 8 wide, a delta of 120 takes off 30 * 8 = 240: an
    // offset of 300 becomes 60, one of 100 stops at 0. A negative delta adds instead.
    const long shifted = std::max(0L, offset - long(delta / 4) * std::max(columnWidth, 1L));
    editor.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, static_cast<unsigned long>(shifted));
    event.accept();
    return true;
}

void TfrmMain::JumpParameter(TScriptEditor& editor, bool backwards) {
    const TTextPoint caret = EditorCaret(editor);
    const auto jump = JumpToParameter(EditorLines(editor), caret.Line, caret.Column, backwards);
    if (!jump) return;
    if (jump->Select) editor.setSelection(jump->Line, jump->Column, jump->Line, jump->EndColumn);
    else editor.setCursorPosition(jump->Line, jump->Column);
}

// The move is worked out on a copy of the lines; without a result the editor stays untouched. The
// selection is set last, at the positions that belong to the new text.
void TfrmMain::MoveEditorLines(TScriptEditor& editor, bool down) {
    const QStringList lines = EditorLines(editor);
    const auto moved = MoveLines({lines, EditorAnchor(editor), EditorCaret(editor)}, down);
    if (!moved) return;
    ReplaceEditorLines(editor, lines, moved->Lines);
    SelectEditorRange(editor, moved->Anchor, moved->Caret);
}

// The one road by which the editing commands put text into an editor.
void TfrmMain::InsertIntoEditor(TScriptEditor& editor, const QString& text) { InsertText(&editor, text); }

void TfrmMain::LoadSnippets() { FSnippets = LoadSnippetsFile(); }

// Returns whether text went in. The refusals come before Expand, so a refused snippet never
// reaches the counters, and line breaks are converted after it, so that they cover the expanded
// text.
bool TfrmMain::InsertSnippet(TScriptEditor& editor, const QString& snippet) {
    if (snippet.isEmpty() || editor.isReadOnly()) return false;
    InsertIntoEditor(editor, WithEditorLineBreaks(editor, FSnippetCounters.Expand(snippet)));
    editor.setFocus();
    return true;
}

void TfrmMain::CustomClick(const QString& caption) {
    if (TScriptEditor* editor = CurrentEditor()) InsertSnippet(*editor, SnippetOfCaption(FSnippets, caption));
}

// Lines naming no action, and actions not named, change nothing; the first line of a name counts.
void TfrmMain::LoadKeysFile() {
    const std::optional<QByteArray> bytes = ReadWholeFile(DataFolder() + QString::fromUtf16(KeysFileName));
    if (!bytes) return;
    const std::vector<TKeysFileEntry> entries = ParseKeysFile(DecodeScriptBytes(*bytes).Text);
    for (QAction* action : actions()) {
        // The comparison is exact, so a listed name matches only in upper case.
        const QString name = action->objectName().toUpper();
        if (name.isEmpty()) continue;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&name](const TKeysFileEntry& listed) { return listed.ActionName == name; });
        if (entry != entries.end()) action->setShortcut(entry->Shortcut);
    }
    // Editors already open had their key tables trimmed for the earlier shortcuts, so this has to
    // follow the loop that sets the new ones.
    for (int index = 0; index < DeckCount(); ++index) ReleaseEditingKeys(*Editor(index));
}

void TfrmMain::SaveKeysFile() {
    const QString fileName = DataFolder() + QString::fromUtf16(KeysFileName);
    if (QFile::exists(fileName) && !FUser->AskYesNo(QStringLiteral("Do you want to overwrite the keys' file?"), false)) return;
    std::vector<std::pair<QString, QKeySequence>> shortcuts;
    // Unnamed actions are left out, since LoadKeysFile finds actions by name; named ones are
    // listed even without a shortcut.
    for (const QAction* action : actions())
        if (!action->objectName().isEmpty()) shortcuts.emplace_back(action->objectName(), action->shortcut());
    const TFileResult written = WriteFileReplacing(fileName, KeysFileText(shortcuts).toUtf8());
    FUser->ShowMessage(written ? QStringLiteral("File saved ") + fileName : written.Reason());
}

// The left click of the comment buttons runs their actions; the right click works on every line
// named like the caret line.
void TfrmMain::HookCommentButtons() {
    const auto hook = [this](const char* name, void (TfrmMain::*handler)(Qt::MouseButton)) {
        QPushButton* button = FLeftBar->Button(name);
        if (button == nullptr) return;
        new TEventHook(*button, [this, handler](QEvent& event) {
            // Both returns are false, so the button still handles the release itself and its left
            // click keeps working.
            if (event.type() != QEvent::MouseButtonRelease) return false;
            (this->*handler)(static_cast<QMouseEvent&>(event).button());
            return false;
        });
    };
    hook("btnComAdd", &TfrmMain::btnComAddMouseUp);
    hook("btnComRem", &TfrmMain::btnComRemMouseUp);
}

void TfrmMain::btnComAddMouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) CommentLinesLikeCaret(true);
}

void TfrmMain::btnComRemMouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) CommentLinesLikeCaret(false);
}

void TfrmMain::CommentLinesLikeCaret(bool add) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    const auto changed =
        CommentLinesNamedLike(lines, EditorCaret(*editor).Line, add, FModule->GetCommentMark(), FModule->Comments());
    // Leaving here keeps an unchanged script from being marked as modified.
    if (!changed) return;
    // The caret is read before the lines are replaced; afterwards it returns to the same line at
    // column 0, as the old column may no longer fit the text.
    const TTextPoint caret = EditorCaret(*editor);
    ReplaceEditorLines(*editor, lines, *changed);
    editor->setCursorPosition(caret.Line, 0);
    CurrentDeck()->SetModified(true);
}

}  // namespace tavomir
