// TLineCommands: the editing commands on the current script's lines and their actions.
#include "ui/TLineCommands.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/CommentConversion.h"
#include "ui/EditorLines.h"
#include "ui/LineCommandRules.h"
#include "ui/MenuPlaces.h"
#include "ui/ParameterNavigation.h"
#include "ui/ScriptIndentation.h"
#include "ui/TCaretContext.h"
#include "ui/TEditorKeys.h"
#include "ui/TInsertCommands.h"
#include "ui/TMainDeckControls.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGoto.h"
#include "ui/TfrmMain.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// One editing action as CreateActions sets it up. Keys holds a packed key combination, where 0
// gives an empty shortcut; an empty Hint leaves the action's hint untouched.
struct TEditorActionRow {
    const char* Name;
    const char* Caption;
    const char* Hint;
    int Keys;
    const char* Category;
    void (TLineCommands::*Handler)();
};

// Packs modifiers and key into the plain int that the table stores and QKeySequence takes back.
constexpr int Keys(QKeyCombination keys) { return keys.toCombined(); }

// The four marker rows have an empty caption here because CreateMarkerButtons later puts the
// marker character in its place.
const TEditorActionRow EditorActionRows[] = {
    {"actDuplicateLine", "Duplicate line/block", "", Keys(Qt::SHIFT | Qt::CTRL | Qt::Key_D), "Editing",
     &TLineCommands::actDuplicateLineExecute},
    {"actDeleteLine", "Delete line/block", "", Keys(Qt::CTRL | Qt::Key_Y), "Editing", &TLineCommands::actDeleteLineExecute},
    {"actCaseChange", "Case change", "", Keys(Qt::SHIFT | Qt::Key_F3), "Editing", &TLineCommands::actCaseChangeExecute},
    {"actAutoIndAdd", "Indent.", "", 0, "Editing", &TLineCommands::actAutoIndAddExecute},
    {"actAutoIndRem", "No ind.", "", 0, "Editing", &TLineCommands::actAutoIndRemExecute},
    {"actAutoPara", "", "", Keys(Qt::CTRL | Qt::Key_F12), "Editing", &TLineCommands::actAutoParaExecute},
    {"actAutoParaFull", "", "", Keys(Qt::SHIFT | Qt::CTRL | Qt::Key_F12), "Editing", &TLineCommands::actAutoParaFullExecute},
    {"actFontNext", "Font next", "", Keys(QKeyCombination(Qt::Key_F11)), "Editing", &TLineCommands::actFontNextExecute},
    {"actFontPrevious", "Font previous", "", Keys(Qt::CTRL | Qt::Key_F11), "Editing",
     &TLineCommands::actFontPreviousExecute},
    {"actEditorUndo", "Undo", "", Keys(Qt::CTRL | Qt::Key_M), "UndoRedo", &TLineCommands::actEditorUndoExecute},
    {"actEditorRedo", "Redo", "", Keys(Qt::SHIFT | Qt::CTRL | Qt::Key_M), "UndoRedo", &TLineCommands::actEditorRedoExecute},
    {"actGotoExecute", "Go to line...", "", Keys(Qt::CTRL | Qt::Key_G), "Editing", &TLineCommands::actGotoExecuteExecute},
    {"actInsertNumCard", "", "Insert the symbol for the card's number", Keys(Qt::CTRL | Qt::Key_I), "Editing",
     &TLineCommands::actInsertNumCardExecute},
    {"actInsertNumFrame", "", "Insert the symbol for the frame's number", Keys(Qt::CTRL | Qt::Key_O), "Editing",
     &TLineCommands::actInsertNumFrameExecute},
    {"actInsertNameFrame", "", "Insert the symbol for the frame's name", Keys(Qt::CTRL | Qt::Key_P), "Editing",
     &TLineCommands::actInsertNameFrameExecute},
    {"actInsertLineSplit", "", "Insert the symbol for a splitted line", 0, "Editing",
     &TLineCommands::actInsertLineSplitExecute},
};

// The marker inserts' buttons of the hint strip: button, action.
constexpr std::pair<const char*, const char*> MarkerButtons[] = {
    {"btnInsertNumCard", "actInsertNumCard"},
    {"btnInsertNumFrame", "actInsertNumFrame"},
    {"btnInsertNameFrame", "actInsertNameFrame"},
    {"btnInsertLineSplit", "actInsertLineSplit"},
};

}  // namespace

// Only keeps the window; the actions come into being with CreateActions and CreateCommentActions.
TLineCommands::TLineCommands(TfrmMain& window) : FWindow(window) {}

// Run once: every call connects the handlers again, and a doubly connected action would carry out
// its command twice per trigger.
void TLineCommands::CreateActions(QWidget& centerPanel) {
    for (const TEditorActionRow& row : EditorActionRows) {
        const QString name = QString::fromLatin1(row.Name);
        // An action already registered under the name is taken over, so whatever shows it stays
        // attached; its caption, shortcut and enabled state are then overwritten from the row.
        QAction* action = FWindow.Action(name);
        if (action == nullptr) action = FWindow.MakeAction(name, QString::fromUtf8(row.Caption), QKeySequence(row.Keys));
        action->setText(QString::fromUtf8(row.Caption));
        action->setShortcut(QKeySequence(row.Keys));
        action->setEnabled(true);
        action->setProperty("category", QString::fromLatin1(row.Category));
        // The marker buttons show a character only: their hints say the keys.
        if (*row.Hint != '\0') ShowKeysInHint(*action, QString::fromUtf8(row.Hint));
        connect(action, &QAction::triggered, this, row.Handler);
    }
    // Must follow the loop, which creates the marker actions and also sets their captions to the
    // empty text of the table.
    CreateMarkerButtons(centerPanel);
}

// The strip under the editor tabs that holds the marker inserts' buttons.
void TLineCommands::CreateMarkerButtons(QWidget& centerPanel) {
    // The centre panel's column: the built-in hints, the tabs, then this strip.
    auto* column = qobject_cast<QVBoxLayout*>(centerPanel.layout());
    // Without a vertical column there is no strip, but the marker actions still work through their
    // shortcuts where they have one.
    if (column == nullptr) return;
    auto* strip = new QWidget(&centerPanel);
    strip->setObjectName(QStringLiteral("pnHintStrip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    // The characters are matched to the buttons by position: the first one goes to the first row
    // of MarkerButtons, and so on. The order of that table must therefore stay in step with the
    // order of this text.
    const QString markers = TMarkerChars{}.Text();
    for (std::size_t index = 0; index < std::size(MarkerButtons); ++index) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(MarkerButtons[index].first));
        QAction* action = FWindow.Action(QString::fromLatin1(MarkerButtons[index].second));
        // The action's caption is its marker, which the button shows.
        action->setText(markers.mid(static_cast<qsizetype>(index), 1));
        button->setDefaultAction(action);
        row->addWidget(button);
    }
    // The stretch takes the spare width, so the buttons stay together at the left.
    row->addStretch(1);
    column->addWidget(strip);
}

void TLineCommands::actDuplicateLineExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const TTextPoint caret = EditorCaret(*editor);
    const bool selection = editor->hasSelectedText();
    const QString copy =
        selection ? editor->selectedText() : EditorLines(*editor).value(caret.Line) + EditorLineBreak(*editor);
    editor->beginUndoAction();
    editor->insertAt(copy, caret.Line, 0);
    editor->endUndoAction();
    // The caret stays with its line, below the copy.
    if (!selection) editor->setCursorPosition(caret.Line + 1, caret.Column);
    FWindow.EditorKeys().SetCompletionPending(false);
}

// Works on a list of the script's lines: the range is worked out first, then cut from a copy, and
// ReplaceEditorLines brings the difference into the editor.
void TLineCommands::actDeleteLineExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    std::pair<int, int> range{caret.Line, caret.Line + 1};
    if (editor->hasSelectedText()) {
        const TTextPoint anchor = EditorAnchor(*editor);
        // The caret may stand at either end of a selection, depending on the direction it was made
        // in. SelectedLineRange is given the ends in text order.
        const bool caretFirst = caret.Line < anchor.Line || (caret.Line == anchor.Line && caret.Column < anchor.Column);
        const TTextPoint start = caretFirst ? caret : anchor;
        const TTextPoint end = caretFirst ? anchor : caret;
        range = SelectedLineRange(start.Line, end.Line, end.Column);
    }
    if (range.first >= range.second || range.first >= lines.size()) return;
    QStringList remaining = lines;
    // Erasing past the end of the list is not allowed, so the end of the range is held to the
    // number of lines.
    const qsizetype pastLast = std::min<qsizetype>(range.second, lines.size());
    remaining.erase(remaining.begin() + range.first, remaining.begin() + pastLast);
    // Even an empty text has one line. Without it the caret line below would come out as -1.
    if (remaining.isEmpty()) remaining.append(QString());
    ReplaceEditorLines(*editor, lines, remaining);
    editor->setCursorPosition(std::min<int>(range.first, static_cast<int>(remaining.size()) - 1), 0);
}

void TLineCommands::actCaseChangeExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly() || !editor->hasSelectedText()) return;
    const TTextPoint anchor = EditorAnchor(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    const bool caretFirst = caret.Line < anchor.Line || (caret.Line == anchor.Line && caret.Column < anchor.Column);
    // The start has to be noted before the insertion, which replaces the selection and moves the
    // caret.
    const TTextPoint start = caretFirst ? caret : anchor;
    FWindow.Inserts().InsertText(editor, ToggledCase(editor->selectedText()));
    // Selecting from the old start to the new caret covers the inserted text even if its length
    // changed, so the command can be used again at once on the same words.
    SelectEditorRange(*editor, start, EditorCaret(*editor));
}

void TLineCommands::actAutoIndAddExecute() { ReindentCurrentEditor(true); }

void TLineCommands::actAutoIndRemExecute() { ReindentCurrentEditor(false); }

// Shared by both indentation commands. It always handles the whole script, whatever is selected.
void TLineCommands::ReindentCurrentEditor(bool indent) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    // Only the line is remembered: a column would no longer point at the same character once the
    // leading spaces change, so the caret goes to column 0.
    const int caretLine = EditorCaret(*editor).Line;
    ReplaceEditorLines(*editor, lines, indent ? IndentedLines(lines, FWindow.Settings().SpacesTab) : UnindentedLines(lines));
    editor->setFocus();
    editor->setCursorPosition(caretLine, 0);
    FWindow.Caret().UpdateCaretContext();
}

void TLineCommands::actAutoParaExecute() { CompleteCaretParameters(false); }

void TLineCommands::actAutoParaFullExecute() { CompleteCaretParameters(true); }

// Fills in parameters on the caret's line from the defaults of its directive; the flag is passed
// on to CompleteParameters, which does the actual completion. A caret directive of 0 ends the
// command without an edit.
void TLineCommands::CompleteCaretParameters(bool allParameters) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    const int caretDirective = FWindow.Caret().CaretDirective();
    if (caretDirective == 0 || editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    const int caretLine = EditorCaret(*editor).Line;
    // The whole list is copied but only the caret's line differs, so the other lines reach
    // ReplaceEditorLines unchanged.
    QStringList completed = lines;
    completed[caretLine] = CompleteParameters(lines[caretLine], DirectiveDefaultValues(caretDirective), allParameters);
    ReplaceEditorLines(*editor, lines, completed);
    // The caret goes behind the completed text, ready for typing on.
    editor->setCursorPosition(caretLine, static_cast<int>(completed[caretLine].size()));
}

void TLineCommands::actFontNextExecute() { CycleFont(true); }

void TLineCommands::actFontPreviousExecute() { CycleFont(false); }

// Both font commands end here and differ only in direction. CycleFontName gets the line, the caret
// column and the installed font families, and gives back the new line with its caret column.
void TLineCommands::CycleFont(bool forward) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    const auto change = CycleFontName(lines.value(caret.Line), caret.Column, QFontDatabase::families(), forward);
    // No result means there is nothing to change; leaving here keeps the text and the caret as
    // they are.
    if (!change) return;
    QStringList changed = lines;
    changed[caret.Line] = change->Line;
    ReplaceEditorLines(*editor, lines, changed);
    editor->setCursorPosition(caret.Line, change->CaretColumn);
}

void TLineCommands::actEditorUndoExecute() {
    if (TScriptEditor* editor = FWindow.CurrentEditor()) editor->undo();
}

void TLineCommands::actEditorRedoExecute() {
    if (TScriptEditor* editor = FWindow.CurrentEditor()) editor->redo();
}

void TLineCommands::actGotoExecuteExecute() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr) return;
    TfrmGoto dialog(&FWindow);
    // The dialog counts lines from 1, the editor from 0, hence the 1 added here and taken off
    // again after the dialog.
    dialog.SetLine(EditorCaret(*editor).Line + 1);
    dialog.exec();
    if (!dialog.Confirmed()) return;
    editor->setFocus();
    // A number outside the script goes to the nearest line: in a script of 120 lines, 500 becomes
    // 120 and so index 119, and 0 becomes 1 and so index 0. The inner max keeps the upper bound
    // from falling below the lower one, which std::clamp does not allow.
    editor->setCursorPosition(std::clamp(dialog.GetLine(), 1, std::max(editor->lines(), 1)) - 1, 0);
}

// The marker is read from the current deck when the command runs, whereas the buttons' captions
// come from a default TMarkerChars. The inserted character can therefore differ from the one on
// the button.
void TLineCommands::actInsertNumCardExecute() { InsertMarker(FWindow.CurrentDeck()->Run().Markers.CardNumberChar); }

void TLineCommands::actInsertNumFrameExecute() { InsertMarker(FWindow.CurrentDeck()->Run().Markers.FrameNumberChar); }

void TLineCommands::actInsertNameFrameExecute() { InsertMarker(FWindow.CurrentDeck()->Run().Markers.FrameNameChar); }

void TLineCommands::actInsertLineSplitExecute() { InsertMarker(FWindow.CurrentDeck()->Run().Markers.LineSplitChar); }

// Goes through the common InsertText, so a marker replaces a selection like any other inserted
// text. The focus is then set to the editor, so that typing can go on after a click on a button.
void TLineCommands::InsertMarker(QChar marker) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    FWindow.Inserts().InsertText(editor, QString(marker));
    editor->setFocus();
}

void TLineCommands::StepCaretToNextScriptLine() {
    TScriptEditor* editor = FWindow.CurrentEditor();
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    const int lastLine = std::max(editor->lines() - 1, 0);
    // If no script line follows, the loop runs out and the caret ends on the last line, even when
    // that one is blank or a comment. A caret already on the last line stays there.
    while (line < lastLine) {
        ++line;
        const QString text = editor->text(line).trimmed();
        if (!text.isEmpty() && !FWindow.Module().IsCommentLine(text)) break;
    }
    editor->setCursorPosition(line, index);
}

// These three actions have to exist before TLeftBar::CreateButtons, which looks them up by the
// same names. They get no shortcut here.
void TLineCommands::CreateCommentActions() {
    const auto bind = [this](const QString& name, const QString& caption, void (TLineCommands::*slot)()) {
        connect(FWindow.MakeAction(name, caption), &QAction::triggered, this, slot);
    };
    bind(QStringLiteral("actCommentAdd"), QStringLiteral("Add"), &TLineCommands::actCommentAddExecute);
    bind(QStringLiteral("actCommentRem"), QStringLiteral("Rem"), &TLineCommands::actCommentRemExecute);
    bind(QStringLiteral("actCommentToggle"), QStringLiteral("Com"), &TLineCommands::actCommentToggleExecute);
}

// Built anew for each command, so a mark changed in the module counts from the next use on.
TCommentMarks TLineCommands::CommentMarks() const {
    return {FWindow.Module().GetCommentMark(), FWindow.Module().CustomCommentMark()};
}

void TLineCommands::actCommentAddExecute() { FWindow.CurrentEditor()->AddComments(CommentMarks()); }
void TLineCommands::actCommentRemExecute() { FWindow.CurrentEditor()->RemoveComments(CommentMarks()); }
void TLineCommands::actCommentToggleExecute() { FWindow.CurrentEditor()->ToggleComments(CommentMarks()); }

// The whole text is replaced as one undo step, and the caret stays where it was.
void TLineCommands::ConvertCommentChars(QChar from, QChar to) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const TCommentConversion conversion = ConvertCommentLines(editor->text(), from, to);
    // Leaving before any edit means a conversion that finds nothing adds no undo step and does not
    // mark the deck as modified.
    if (conversion.ChangedLines == 0) return;
    int line = 0;
    int index = 0;
    // Taken before selectAll, which replaces the user's selection and moves the caret.
    editor->getCursorPosition(&line, &index);
    editor->beginUndoAction();
    editor->selectAll();
    editor->replaceSelectedText(conversion.Text);
    editor->endUndoAction();
    editor->setCursorPosition(line, index);
    // The flag is set before the controls are updated, so that UpdateDeckActions sees the deck as
    // modified.
    FWindow.CurrentDeck()->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*FWindow.CurrentDeck());
}

}  // namespace tavomir
