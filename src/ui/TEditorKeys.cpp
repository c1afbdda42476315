// TEditorKeys: the script editors' keys and wheel, the snippets, "keys.txt" and the comment
// buttons' right click.
#include "ui/TEditorKeys.h"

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
#include "platform/ScriptFileText.h"
#include "ui/EditorLines.h"
#include "ui/KeysFile.h"
#include "ui/LineCommandRules.h"
#include "ui/LineMoves.h"
#include "ui/ParameterNavigation.h"
#include "ui/TEventHook.h"
#include "ui/TInsertCommands.h"
#include "ui/TLeftBar.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {

namespace {

constexpr char16_t KeysFileName[] = u"keys.txt";
// Masking the modifiers to these four drops flags such as the keypad one, so the exact comparisons
// further down don't fail because of where a key sits.
constexpr auto HeldModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

Qt::KeyboardModifiers HeldOf(const QKeyEvent& event) { return event.modifiers() & HeldModifiers; }

bool IsLetterKey(int key) { return key >= Qt::Key_A && key <= Qt::Key_Z; }

}  // namespace

TEditorKeys::TEditorKeys(TfrmMain& window) : FWindow(window) {}

// The editor claims the keys its own commands are bound to before the window's shortcuts see them
// (Ctrl+L cuts a line, Ctrl+T swaps two, Ctrl+D copies one): every window command's key is taken
// from the editor's table. The edit commands that act on the editor itself keep the editor's keys.
void TEditorKeys::ReleaseEditingKeys(TScriptEditor& editor) const {
    for (const QAction* action : FWindow.actions()) {
        // An action without a shortcut has nothing to claim, and one with a widget-only shortcut
        // leaves the editor's binding as it is.
        if (action->shortcut().isEmpty() || action->shortcutContext() == Qt::WidgetShortcut) continue;
        // Only the first combination of a sequence counts here, packed with its modifiers into the
        // single number the editor's command table works with.
        const int key = action->shortcut()[0].toCombined();
        // A command can hold the combination as its main or its alternate key, and more than one
        // slot may hold it. Each pass clears one slot, and the loop ends once nothing is bound to
        // the combination.
        while (QsciCommand* command = editor.standardCommands()->boundTo(key)) {
            if (command->key() == key) command->setKey(0);
            else command->setAlternateKey(0);
        }
    }
}

void TEditorKeys::WatchEditor(TScriptEditor& editor) {
    // This uses the shortcuts as they stand now; LoadKeysFile repeats it for the open editors
    // after changing them.
    ReleaseEditingKeys(editor);
    // The hook belongs to the editor, so the captured editor lives as long as the filter. The
    // guard is this object: once it is gone, the captured this is no longer called.
    TEventHook::Install(editor, *this, [this, &editor](QEvent& event) {
        if (event.type() != QEvent::KeyPress) return false;
        auto& key = static_cast<QKeyEvent&>(event);
        // The key-down rules go first, and a key they take never reaches the bracket rule. When
        // both answer false the editor handles the key itself.
        return meEditBaseKeyDown(editor, key) || meEditBaseKeyPress(editor, key);
    });
    // Wheel events arrive at the scroll area's viewport and not at the editor widget, so they need
    // a hook of their own.
    TEventHook::Install(*editor.viewport(), *this, [this, &editor](QEvent& event) {
        return event.type() == QEvent::Wheel && meEditBaseMouseWheel(editor, static_cast<QWheelEvent&>(event));
    });
}

bool TEditorKeys::meEditBaseKeyDown(TScriptEditor& editor, QKeyEvent& event) {
    // Each key press starts as one that may complete, and the branches below withdraw that.
    // Because a held modifier also withdraws it, a capital typed with Shift does not count, while
    // a plain letter does.
    FCompletionPending = true;
    const Qt::KeyboardModifiers held = HeldOf(event);
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) {
        FCompletionPending = false;
        // Tab without Ctrl stays the editor's own key, for indenting and the like.
        if (!held.testFlag(Qt::ControlModifier)) return false;
        // Qt usually reports Shift+Tab as Backtab, so either sign means a jump backwards.
        JumpParameter(editor, held.testFlag(Qt::ShiftModifier) || event.key() == Qt::Key_Backtab);
        return true;
    }
    if (event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Space ||
        held != Qt::NoModifier)
        FCompletionPending = false;
    // The comparison is exact: with Ctrl held as well this is no line move. The key counts as
    // taken even when the lines can't move, so the editor doesn't act on it.
    if (held == (Qt::ShiftModifier | Qt::AltModifier) && (event.key() == Qt::Key_Down || event.key() == Qt::Key_Up)) {
        MoveEditorLines(editor, event.key() == Qt::Key_Down);
        return true;
    }
    const bool lowerSet = held == (Qt::ControlModifier | Qt::AltModifier);
    const bool upperSet = held == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+Alt+C gives Key_C - Key_A = 2 and so the letter "c" with upperSet false. Shift added
    // gives the same small "c" with upperSet true, so the set is told by the flag and not by the
    // letter's case. If no snippet goes in, the answer is false and the key travels on.
    if ((lowerSet || upperSet) && IsLetterKey(event.key())) {
        const QChar letter(char16_t(u'a' + (event.key() - Qt::Key_A)));
        return InsertSnippet(editor, SnippetOfLetter(FSnippets, letter, upperSet));
    }
    // Alt with a letter or digit is a command's key (a button's underlined letter); one whose
    // command is off, or that none has, types nothing into the script.
    if ((held & ~Qt::ShiftModifier) == Qt::AltModifier && event.text().size() == 1 && event.text().front().isLetterOrNumber())
        return true;
    return false;
}

bool TEditorKeys::meEditBaseKeyPress(TScriptEditor& editor, QKeyEvent& event) {
    static constexpr QStringView Openers = u"([{";
    static constexpr QStringView Closers = u")]}";
    // A text of exactly one character leaves out keys that type nothing, such as the arrows.
    if (!FWindow.Settings().AutoClosing || editor.isReadOnly() || event.text().size() != 1) return false;
    // The two strings run in parallel, so the position of an opener picks its closer: "[" is at 1,
    // and so is "]". A new pair has to be added at the same place in both.
    const qsizetype kind = Openers.indexOf(event.text().front());
    if (kind < 0 || HeldOf(event).testAnyFlags(Qt::ControlModifier | Qt::AltModifier)) return false;
    const QString opener(Openers[kind]);
    const QString closer(Closers[kind]);
    if (editor.hasSelectedText()) {
        // The selection is copied before the first insertion, which may change it. With "ab"
        // selected and "(" typed, the pieces written are "(", "ab" and ")".
        const QString selected = editor.selectedText();
        for (const QString& piece : {opener, selected, closer}) InsertIntoEditor(editor, piece);
    } else {
        for (const QString& piece : {opener, closer}) InsertIntoEditor(editor, piece);
    }
    const TTextPoint caret = EditorCaret(editor);
    // One column back from the end of the insertion lands between the text and the closing
    // bracket; the lower bound keeps the column from going below 0.
    editor.setCursorPosition(caret.Line, std::max(caret.Column - 1, 0));
    // A bracket typed without modifiers left the flag set in meEditBaseKeyDown, so it has to be
    // cleared here.
    FCompletionPending = false;
    return true;
}

bool TEditorKeys::meEditBaseMouseWheel(TScriptEditor& editor, QWheelEvent& event) {
    if (!event.modifiers().testFlag(Qt::ShiftModifier)) return false;
    // With Shift held some platforms report the turn as horizontal, leaving y at 0, so x is read
    // instead.
    const int delta = event.angleDelta().y() != 0 ? event.angleDelta().y() : event.angleDelta().x();
    // The scroll offset is in pixels, so the width of a space in the default style turns columns
    // into pixels.
    const long columnWidth =
        editor.SendScintilla(QsciScintillaBase::SCI_TEXTWIDTH, QsciScintillaBase::STYLE_DEFAULT, " ");
    const long offset = editor.SendScintilla(QsciScintillaBase::SCI_GETXOFFSET);
    // With a width of 8 and an offset of 300, a notch of 120 gives 300 - 30 * 8 = 60, and the next
    // one stops at 0 instead of going negative. A notch of -120 goes the other way, to 540. The
    // division drops fractions, so a delta below 4 moves nothing.
    const long shifted = std::max(0L, offset - long(delta / 4) * std::max(columnWidth, 1L));
    editor.SendScintilla(QsciScintillaBase::SCI_SETXOFFSET, static_cast<unsigned long>(shifted));
    event.accept();
    return true;
}

void TEditorKeys::JumpParameter(TScriptEditor& editor, bool backwards) {
    const TTextPoint caret = EditorCaret(editor);
    const auto jump = JumpToParameter(EditorLines(editor), caret.Line, caret.Column, backwards);
    // Without a parameter to go to, the caret and any selection stay as they are.
    if (!jump) return;
    // A jump that selects covers Column to EndColumn of one line, ready to be typed over;
    // otherwise only the caret moves.
    if (jump->Select) editor.setSelection(jump->Line, jump->Column, jump->Line, jump->EndColumn);
    else editor.setCursorPosition(jump->Line, jump->Column);
}

void TEditorKeys::MoveEditorLines(TScriptEditor& editor, bool down) {
    const QStringList lines = EditorLines(editor);
    const auto moved = MoveLines({lines, EditorAnchor(editor), EditorCaret(editor)}, down);
    if (!moved) return;
    // The lines read at the start are handed over as the old state beside the new ones, so nothing
    // may edit the script in between.
    ReplaceEditorLines(editor, lines, moved->Lines);
    // The selection is set again from the moved ends after the text has changed, so that the same
    // keys can move the same lines once more.
    SelectEditorRange(editor, moved->Anchor, moved->Caret);
}

void TEditorKeys::InsertIntoEditor(TScriptEditor& editor, const QString& text) { FWindow.Inserts().InsertText(&editor, text); }

void TEditorKeys::LoadSnippets() { FSnippets = LoadSnippetsFile(); }

bool TEditorKeys::InsertSnippet(TScriptEditor& editor, const QString& snippet) {
    // The false answer matters to meEditBaseKeyDown, which then lets the key go on. The check also
    // stands before Expand, so a refused snippet doesn't touch the counters.
    if (snippet.isEmpty() || editor.isReadOnly()) return false;
    InsertIntoEditor(editor, WithEditorLineBreaks(editor, FSnippetCounters.Expand(snippet)));
    editor.setFocus();
    return true;
}

void TEditorKeys::CustomClick(const QString& caption) {
    // The answer of InsertSnippet is dropped, as a click has no key event to pass on.
    if (TScriptEditor* editor = FWindow.CurrentEditor()) InsertSnippet(*editor, SnippetOfCaption(FSnippets, caption));
}

void TEditorKeys::LoadKeysFile() {
    const std::optional<QByteArray> bytes = ReadWholeFile(DataFolder() + QString::fromUtf16(KeysFileName));
    // Without a readable file the actions keep the shortcuts they already have.
    if (!bytes) return;
    const std::vector<TKeysFileEntry> entries = ParseKeysFile(DecodeScriptBytes(*bytes).Text);
    for (QAction* action : FWindow.actions()) {
        // The comparison below is exact, so it rests on the entries carrying their action names in
        // capitals. Actions without an object name can't be listed and are passed over.
        const QString name = action->objectName().toUpper();
        if (name.isEmpty()) continue;
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&name](const TKeysFileEntry& listed) { return listed.ActionName == name; });
        if (entry != entries.end()) action->setShortcut(entry->Shortcut);
    }
    // The editors gave up the keys of the earlier shortcuts when they were watched; the new
    // shortcuts may clash with other editor commands, so each open editor is gone through again.
    for (int index = 0; index < FWindow.DeckCount(); ++index) ReleaseEditingKeys(*FWindow.Editor(index));
}

void TEditorKeys::SaveKeysFile() {
    const QString fileName = DataFolder() + QString::fromUtf16(KeysFileName);
    // The question comes only when there is a file to lose, and a "no" leaves it untouched.
    if (QFile::exists(fileName) && !FWindow.User().AskYesNo(QStringLiteral("Do you want to overwrite the keys' file?"), false)) return;
    std::vector<std::pair<QString, QKeySequence>> shortcuts;
    // Actions without a shortcut are listed too, with an empty sequence; those without an object
    // name are left out, since LoadKeysFile could not find them again.
    for (const QAction* action : FWindow.actions())
        if (!action->objectName().isEmpty()) shortcuts.emplace_back(action->objectName(), action->shortcut());
    const TFileResult written = WriteFileReplacing(fileName, KeysFileText(shortcuts).toUtf8());
    FWindow.User().ShowMessage(written ? QStringLiteral("File saved ") + fileName : written.Reason());
}

void TEditorKeys::HookCommentButtons() {
    const auto hook = [this](const char* name, bool add) {
        QPushButton* button = FWindow.LeftBar().Button(name);
        if (button == nullptr) return;
        TEventHook::Install(*button, *this, [this, add](QEvent& event) {
            if (event.type() != QEvent::MouseButtonRelease) return false;
            if (static_cast<QMouseEvent&>(event).button() == Qt::RightButton) CommentLinesLikeCaret(add);
            // The answer is false even for the right button, so the button still sees its own
            // release and goes on as usual.
            return false;
        });
    };
    hook("btnComAdd", true);
    hook("btnComRem", false);
}

void TEditorKeys::CommentLinesLikeCaret(bool add) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    TDMBase& module = FWindow.Module();
    const auto changed = CommentLinesNamedLike(lines, EditorCaret(*editor).Line, add, module.GetCommentMark(), module.Comments());
    // No result means no line to change, and then neither the text nor the modified mark is
    // touched.
    if (!changed) return;
    // The caret is read before the lines are replaced, which may move it. Only its line is kept:
    // adding or removing a mark shifts the columns, so it goes to the start.
    const TTextPoint caret = EditorCaret(*editor);
    ReplaceEditorLines(*editor, lines, *changed);
    editor->setCursorPosition(caret.Line, 0);
    FWindow.CurrentDeck()->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
}

}  // namespace tavomir
