// TfrmMain: what the caret stands on. The syntax hint of the caret line, the value and flag
// previews, F1 help, line completion from an earlier line and the partial build on caret moves.
#include "ui/TfrmMain.h"

#include <QAction>
#include <QKeyEvent>
#include <QTextEdit>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/CaretLineRules.h"
#include "ui/DirectiveFlags.h"
#include "ui/EditorLines.h"
#include "ui/IHelpWindow.h"
#include "ui/TEventHook.h"
#include "ui/TMainRunFlags.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

bool IsCaretMovingKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}


}  // namespace

void TfrmMain::CreateCaretActions() {
    QAction* help = FActions.at(QStringLiteral("actHelp"));
    help->setText(QStringLiteral("Help (F1)"));
    help->setShortcut(Qt::Key_F1);
    help->setEnabled(true);
    connect(help, &QAction::triggered, this, &TfrmMain::actHelpExecute);
}

int TfrmMain::DirectiveNumberOfLine(const QString& upperLine) const {
    if (FModule && FModule->IsCommentLine(upperLine)) return 0;
    return DirectiveNumberOfText(upperLine);
}

int TfrmMain::FunctionNumberOfLine(const QString& line) const {
    if (FModule && FModule->IsCommentLine(line)) return 0;
    return FunctionNumberOfText(line);
}

void TfrmMain::WatchCaretKeys(TScriptEditor* editor) {
    auto* hook = new TEventHook(editor, [this, editor](QObject*, QEvent* event) {
        if (event->type() != QEvent::KeyRelease) return;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) meEditBaseKeyUp(*editor, key->key());
    });
    hook->Watch(editor);
}

void TfrmMain::meEditBaseKeyUp(TScriptEditor& editor, int key) {
    UpdateCaretContext();
    if (IsCaretMovingKey(key)) {
        if (FSwitches->IsPartialBuild() && FSwitches->IsAutoBuild() && !FRunFlags->IsQuiet()) actBuildCardExecute();
        return;
    }
    if (!FSettings.AutoComplete || !IsCompletionPending() || editor.isReadOnly()) return;
    CompleteLineFromAbove(editor);
}

// The earlier line's rest is typed in at the caret and selected, so that the next key typed
// replaces it; inside an open label or frame reference without such a line the names are offered.
void TfrmMain::CompleteLineFromAbove(TScriptEditor& editor) {
    int lineIndex = 0;
    int column = 0;
    editor.getCursorPosition(&lineIndex, &column);
    const QStringList lines = EditorLines(editor);
    const int earlier = EarlierLineCompleting(lines, lineIndex);
    if (earlier < 0) {
        if (IsInOpenReference(lines.value(lineIndex), column)) StartAutomaticCompletion();
        return;
    }
    const QString rest = lines[earlier].mid(column);
    editor.SendScintilla(QsciScintillaBase::SCI_DELLINERIGHT);
    if (rest.isEmpty()) return;
    editor.insert(rest);
    editor.setSelection(lineIndex, column, lineIndex, column + static_cast<int>(rest.size()));
}

void TfrmMain::UpdateCaretContext() {
    TScriptEditor* editor = CurrentEditor();
    TDeck* deck = CurrentDeck();
    if (editor == nullptr || deck == nullptr || rieHint == nullptr) return;
    int lineIndex = 0;
    int column = 0;
    editor->getCursorPosition(&lineIndex, &column);
    const QString line = EditorLine(*editor, lineIndex);
    const int directive = DirectiveNumberOfLine(line.toUpper());
    ShowCaretSyntax(*deck, line, column, directive);
    if (!FSettings.DataPreview) {
        // Switched off in the configuration: the previews that were showing go as well.
        ShowLabelPreview(false);
        ShowImagePreview(false);
        ShowFlagsPreview(false);
        return;
    }
    ShowValuePreview(*deck, ValueTokenAtCaret(line, column));
    ShowFlagsOfLine(directive, line);
}

void TfrmMain::ShowCaretSyntax(const TDeck& deck, const QString& line, int column, int directiveNumber) {
    const int macro = directiveNumber == 0 ? deck.FindMacro(line) : 0;
    if (directiveNumber > 0 || macro > 0) {
        const TSyntaxEmphasis emphasis = SyntaxEmphasisAtCaret(line, column);
        const QString syntax =
            directiveNumber > 0 ? DirectiveSyntax(directiveNumber) : deck.GetMacroHead(macro - 1);
        WriteSyntaxHint(rieHint, syntax, emphasis.First, emphasis.Last);
        ShowHintStrip(true);
        return;
    }
    if (const int function = FunctionNumberOfLine(line); function > 0) {
        WriteSyntaxHint(rieHint, QString::fromUtf16(Function(function).Syntax), -1, -1);
        ShowHintStrip(true);
        return;
    }
    rieHint->clear();
    ShowHintStrip(false);
}

// With "show_hint" on the strip stays; otherwise it is there only while it holds a hint.
void TfrmMain::ShowHintStrip(bool shown) {
    if (FModule && FModule->ShowHint()) return;
    pnHint->setVisible(shown);
}

void TfrmMain::ConnectHintStrip() {
    FModule->SetHintPanelHandler([this](bool shown) { pnHint->setVisible(shown); });
    pnHint->setVisible(FModule->ShowHint());
}

// Label values, colours and image files under the caret are previewed.
void TfrmMain::ShowValuePreview(const TDeck& deck, const QString& token) {
    if (IsLabelReferenceToken(token) && deck.HasLabel(token)) ShowLabelValue(deck, token);
    else if (IsColorToken(token)) ShowColorSwatch(token);
    else if (!ShowImageFile(deck, token)) ClearValuePreview();
}

void TfrmMain::ShowFlagsOfLine(int directiveNumber, const QString& line) {
    const bool isDirective = directiveNumber >= 1 && directiveNumber <= KeywordCount;
    if (!isDirective || KeywordFlags(directiveNumber).FlagsSlot == 0) {
        ShowFlagsPreview(false);
        SetFlagsDirective(0);
        return;
    }
    ShowFlagsPreview(true);
    if (directiveNumber != FFlagsDirective)
        FillFlagsPreview(QString::fromUtf16(KeywordFlags(directiveNumber).FlagLetters));
    CheckFlagsPreview(FlagsOfLine(directiveNumber, line));
    SetFlagsDirective(directiveNumber);
    SetCaretDirective(directiveNumber);
}

// F1: the help of the directive or function of the caret line, else of the block or the editor.
void TfrmMain::actHelpExecute() {
    TScriptEditor* editor = CurrentEditor();
    if (editor == nullptr) return;
    int lineIndex = 0;
    int column = 0;
    editor->getCursorPosition(&lineIndex, &column);
    const QString line = EditorLine(*editor, lineIndex).toUpper();
    const QString topic = HelpTopicOfLine(line, DirectiveNumberOfLine(line), FunctionNumberOfLine(line));
    if (FHelpWindow != nullptr) FHelpWindow->ShowDirectiveHelp(topic);
}

void TfrmMain::StartAutomaticCompletion() { actAutocompleteExecute(); }

}  // namespace tavomir
