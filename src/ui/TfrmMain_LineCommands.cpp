// TfrmMain: the editor's line commands and their actions: duplicate and delete lines, case
// change, indentation, parameter completion, font cycling, undo and redo, go to line and the
// marker-character inserts.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/LineCommandRules.h"
#include "ui/ParameterNavigation.h"
#include "ui/ScriptIndentation.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmGoto.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// One row describes an editor command completely, so a new command needs a row here and its
// method. CreateEditorKeyActions does the rest.
struct TEditorActionRow {
    const char* Name;
    const char* Caption;
    // An empty hint leaves the action's tool tip and status tip as they are.
    const char* Hint;
    // Key and modifiers combined into one number; 0 gives an empty key sequence, so the command
    // has no shortcut.
    int Keys;
    const char* Category;
    void (TfrmMain::*Handler)();
};

// Turns a key with its modifiers into the plain number that the rows store and QKeySequence
// accepts.
constexpr int Keys(QKeyCombination keys) { return keys.toCombined(); }

const TEditorActionRow EditorActionRows[] = {
    {"actDuplicateLine", "Duplicate line/block", "", Keys(Qt::SHIFT | Qt::CTRL | Qt::Key_D), "Editing",
     &TfrmMain::actDuplicateLineExecute},
    {"actDeleteLine", "Delete line/block", "", Keys(Qt::CTRL | Qt::Key_Y), "Editing", &TfrmMain::actDeleteLineExecute},
    {"actCaseChange", "Case change", "", Keys(Qt::SHIFT | Qt::Key_F3), "Editing", &TfrmMain::actCaseChangeExecute},
    {"actAutoIndAdd", "Indent.", "", 0, "Editing", &TfrmMain::actAutoIndAddExecute},
    {"actAutoIndRem", "No ind.", "", 0, "Editing", &TfrmMain::actAutoIndRemExecute},
    {"actAutoPara", "", "", Keys(Qt::CTRL | Qt::Key_F12), "Editing", &TfrmMain::actAutoParaExecute},
    {"actAutoParaFull", "", "", Keys(Qt::SHIFT | Qt::CTRL | Qt::Key_F12), "Editing", &TfrmMain::actAutoParaFullExecute},
    {"actFontNext", "Font next", "", Keys(QKeyCombination(Qt::Key_F11)), "Editing", &TfrmMain::actFontNextExecute},
    {"actFontPrevious", "Font previous", "", Keys(Qt::CTRL | Qt::Key_F11), "Editing",
     &TfrmMain::actFontPreviousExecute},
    {"actEditorUndo", "Undo", "", Keys(Qt::CTRL | Qt::Key_M), "UndoRedo", &TfrmMain::actEditorUndoExecute},
    {"actEditorRedo", "Redo", "", Keys(Qt::SHIFT | Qt::CTRL | Qt::Key_M), "UndoRedo", &TfrmMain::actEditorRedoExecute},
    {"actGotoExecute", "Go to line...", "", Keys(Qt::CTRL | Qt::Key_G), "Editing", &TfrmMain::actGotoExecuteExecute},
    {"actInsertNumCard", "", "Insert the symbol for the card's number", Keys(Qt::CTRL | Qt::Key_I), "Editing",
     &TfrmMain::actInsertNumCardExecute},
    {"actInsertNumFrame", "", "Insert the symbol for the frame's number", Keys(Qt::CTRL | Qt::Key_O), "Editing",
     &TfrmMain::actInsertNumFrameExecute},
    {"actInsertNameFrame", "", "Insert the symbol for the frame's name", Keys(Qt::CTRL | Qt::Key_P), "Editing",
     &TfrmMain::actInsertNameFrameExecute},
    {"actInsertLineSplit", "", "Insert the symbol for a splitted line", 0, "Editing",
     &TfrmMain::actInsertLineSplitExecute},
};

// The marker inserts' buttons of the hint strip: button, action.
constexpr std::pair<const char*, const char*> MarkerButtons[] = {
    {"btnInsertNumCard", "actInsertNumCard"},
    {"btnInsertNumFrame", "actInsertNumFrame"},
    {"btnInsertNameFrame", "actInsertNameFrame"},
    {"btnInsertLineSplit", "actInsertLineSplit"},
};

}  // namespace

// "Indent." and "No ind." exist already as the left bar's disabled entries: they get their
// captions and commands here.
void TfrmMain::CreateEditorKeyActions() {
    for (const TEditorActionRow& row : EditorActionRows) {
        const QString name = QString::fromLatin1(row.Name);
        // An action made elsewhere is taken over, and a new one is made only when the name is
        // unknown. Caption, shortcut and the enabled state are then set on both kinds, because an
        // existing entry may still be disabled.
        QAction* action = Action(name);
        if (action == nullptr) action = MakeAction(name, QString::fromUtf8(row.Caption), QKeySequence(row.Keys));
        action->setText(QString::fromUtf8(row.Caption));
        action->setShortcut(QKeySequence(row.Keys));
        action->setEnabled(true);
        action->setProperty("category", QString::fromLatin1(row.Category));
        if (*row.Hint != '\0') {
            action->setToolTip(QString::fromUtf8(row.Hint));
            action->setStatusTip(QString::fromUtf8(row.Hint));
        }
        connect(action, &QAction::triggered, this, row.Handler);
    }
    // Has to come after the loop: the buttons look up the marker actions by name and use them
    // without a null check.
    CreateMarkerButtons();
}

// The strip under the editor tabs that holds the marker inserts' buttons.
void TfrmMain::CreateMarkerButtons() {
    // The centre panel's column: the built-in hints, the tabs, then this strip.
    auto* column = qobject_cast<QVBoxLayout*>(pnCenter->layout());
    // Without that column there is no place for the strip. The marker commands then remain
    // available as actions.
    if (column == nullptr) return;
    auto* strip = new QWidget(pnCenter);
    strip->setObjectName(QStringLiteral("pnHintStrip"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    // The captions come from the default marker characters, taken by position: button 0 shows
    // character 0, and so on. MarkerButtons must therefore keep the order in which Text() lists
    // them. What a click inserts is read from the deck instead.
    const QString markers = TMarkerChars{}.Text();
    for (std::size_t index = 0; index < std::size(MarkerButtons); ++index) {
        auto* button = new QToolButton(strip);
        button->setObjectName(QString::fromLatin1(MarkerButtons[index].first));
        QAction* action = Action(QString::fromLatin1(MarkerButtons[index].second));
        button->setText(markers.mid(static_cast<qsizetype>(index), 1));
        button->setToolTip(action->toolTip());
        // The click triggers the action rather than calling the method, so button and shortcut
        // take the same path, and a disabled action ignores both.
        connect(button, &QToolButton::clicked, action, &QAction::trigger);
        row->addWidget(button);
    }
    row->addStretch(1);
    column->addWidget(strip);
}

// Without a selection, the caret's line and a line break go in at column 0 of that same line,
// which pushes the original down by one. With a selection, its text alone is inserted at the start
// of the caret's line, without an added break.
void TfrmMain::actDuplicateLineExecute() {
    TScriptEditor* editor = CurrentEditor();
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
    FCompletionPending = false;
}

// A selection takes its lines with it, but not a last line it reaches only at column 0.
void TfrmMain::actDeleteLineExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    std::pair<int, int> range{caret.Line, caret.Line + 1};
    if (editor->hasSelectedText()) {
        const TTextPoint anchor = EditorAnchor(*editor);
        // The caret can stand at either end of a selection, depending on the direction it was made
        // in. The two ends are put in order before the range is taken from them.
        const bool caretFirst = caret.Line < anchor.Line || (caret.Line == anchor.Line && caret.Column < anchor.Column);
        const TTextPoint start = caretFirst ? caret : anchor;
        const TTextPoint end = caretFirst ? anchor : caret;
        range = SelectedLineRange(start.Line, end.Line, end.Column);
    }
    if (range.first >= range.second || range.first >= lines.size()) return;
    QStringList remaining = lines;
    // The end is limited to the number of lines, since erase must not be given a position past the
    // end of the list.
    const qsizetype pastLast = std::min<qsizetype>(range.second, lines.size());
    remaining.erase(remaining.begin() + range.first, remaining.begin() + pastLast);
    // Deleting all lines leaves one empty line, which also keeps the last valid line number below
    // from becoming -1.
    if (remaining.isEmpty()) remaining.append(QString());
    ReplaceEditorLines(*editor, lines, remaining);
    editor->setCursorPosition(std::min<int>(range.first, static_cast<int>(remaining.size()) - 1), 0);
}

void TfrmMain::actCaseChangeExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly() || !editor->hasSelectedText()) return;
    const TTextPoint anchor = EditorAnchor(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    const bool caretFirst = caret.Line < anchor.Line || (caret.Line == anchor.Line && caret.Column < anchor.Column);
    // The start is taken before the text is replaced, because the insert moves the caret. Start
    // and new caret then enclose the changed text, so it stays selected for another press even if
    // its length has changed.
    const TTextPoint start = caretFirst ? caret : anchor;
    InsertIntoEditor(*editor, ToggledCase(editor->selectedText()));
    SelectEditorRange(*editor, start, EditorCaret(*editor));
}

void TfrmMain::actAutoIndAddExecute() { ReindentCurrentEditor(true); }

void TfrmMain::actAutoIndRemExecute() { ReindentCurrentEditor(false); }

// The changed lines replace the old ones as one undo step, and the caret goes back to the start
// of its line.
void TfrmMain::ReindentCurrentEditor(bool indent) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    // Read before the replacement, which may move the caret.
    const int caretLine = EditorCaret(*editor).Line;
    ReplaceEditorLines(*editor, lines, indent ? IndentedLines(lines, FSettings.SpacesTab) : UnindentedLines(lines));
    editor->setFocus();
    editor->setCursorPosition(caretLine, 0);
    UpdateCaretContext();
}

void TfrmMain::actAutoParaExecute() { CompleteCaretParameters(false); }

void TfrmMain::actAutoParaFullExecute() { CompleteCaretParameters(true); }

// Needs the directive of the caret's line in FCaretDirective; 0 means there is none and the
// command does nothing. The directive's default values are what CompleteParameters fills in from.
void TfrmMain::CompleteCaretParameters(bool allParameters) {
    TScriptEditor* editor = CurrentEditor();
    if (FCaretDirective == 0 || editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    const int caretLine = EditorCaret(*editor).Line;
    // A second list is needed because ReplaceEditorLines is given both the old and the new lines.
    // Qt shares the data until the write below, so the original list keeps the old text.
    QStringList completed = lines;
    completed[caretLine] = CompleteParameters(lines[caretLine], DirectiveDefaultValues(FCaretDirective), allParameters);
    ReplaceEditorLines(*editor, lines, completed);
    // The caret goes behind the last character of the completed line.
    editor->setCursorPosition(caretLine, static_cast<int>(completed[caretLine].size()));
}

void TfrmMain::actFontNextExecute() { CycleFont(true); }

void TfrmMain::actFontPreviousExecute() { CycleFont(false); }

// The edit counts like any other: the deck becomes modified and an automatic build starts anew.
void TfrmMain::CycleFont(bool forward) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    const QStringList lines = EditorLines(*editor);
    const TTextPoint caret = EditorCaret(*editor);
    const auto change = CycleFontName(lines.value(caret.Line), caret.Column, QFontDatabase::families(), forward);
    // No change means that nothing was found to cycle at the caret, and the script is left
    // untouched, with no undo step.
    if (!change) return;
    QStringList changed = lines;
    changed[caret.Line] = change->Line;
    ReplaceEditorLines(*editor, lines, changed);
    // The column comes from CycleFontName, since a longer or shorter font name shifts the text
    // behind it.
    editor->setCursorPosition(caret.Line, change->CaretColumn);
}

void TfrmMain::actEditorUndoExecute() {
    if (TScriptEditor* editor = CurrentEditor()) editor->undo();
}

void TfrmMain::actEditorRedoExecute() {
    if (TScriptEditor* editor = CurrentEditor()) editor->redo();
}

void TfrmMain::actGotoExecuteExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    TfrmGoto dialog(this);
    // Users count lines from 1 and the editor from 0, so one is added here and taken off again
    // below.
    dialog.SetLine(EditorCaret(*editor).Line + 1);
    dialog.exec();
    if (!dialog.Confirmed()) return;
    editor->setFocus();
    // A number outside the script goes to the nearest end: in a script of 100 lines, 250 becomes
    // 100 and index 99, while 0 becomes 1 and index 0. The inner max keeps the upper limit from
    // falling below the lower one, which clamp does not allow.
    editor->setCursorPosition(std::clamp(dialog.GetLine(), 1, std::max(editor->lines(), 1)) - 1, 0);
}

// The character is read from the current deck at each call, so a marker that the deck has changed
// is the one inserted.
void TfrmMain::actInsertNumCardExecute() { InsertMarker(CurrentDeck()->Run().Markers.CardNumberChar); }

void TfrmMain::actInsertNumFrameExecute() { InsertMarker(CurrentDeck()->Run().Markers.FrameNumberChar); }

void TfrmMain::actInsertNameFrameExecute() { InsertMarker(CurrentDeck()->Run().Markers.FrameNameChar); }

void TfrmMain::actInsertLineSplitExecute() { InsertMarker(CurrentDeck()->Run().Markers.LineSplitChar); }

void TfrmMain::InsertMarker(QChar marker) {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr || editor->isReadOnly()) return;
    InsertIntoEditor(*editor, QString(marker));
    // A click on a strip button can leave the focus outside the editor, so it is given back for
    // further typing.
    editor->setFocus();
}

void TfrmMain::StepCaretToNextScriptLine() {
    TScriptEditor* editor = CurrentEditor();
    int line = 0;
    int index = 0;
    editor->getCursorPosition(&line, &index);
    const int lastLine = std::max(editor->lines() - 1, 0);
    // The last line ends the search whatever it holds, so a script that ends in comments leaves
    // the caret there. A caret already on the last line stays on it.
    while (line < lastLine) {
        ++line;
        const QString text = editor->text(line).trimmed();
        if (!text.isEmpty() && !FModule->IsCommentLine(text)) break;
    }
    editor->setCursorPosition(line, index);
}

}  // namespace tavomir
