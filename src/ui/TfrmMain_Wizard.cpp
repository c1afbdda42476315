// TfrmMain: the directive wizard for a new line from the directive menu and for the caret line
// (F2, F3).
#include "ui/TfrmMain.h"

#include <QAction>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/TCardPanel.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TRunSwitches.h"
#include "ui/TCardImageView.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmWizKey.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// 1 + the commas outside double quotes before the caret.
int ParameterAtCaret(const QString& line, int caret) {
    // Parameters count from 1. In X=1,"a,b",3 with the caret at column 10, the commas at 3 and 9
    // count and the quoted one at 6 does not, which gives 3.
    int parameter = 1;
    bool quoted = false;
    // The smaller bound keeps a caret beyond the text from reading past its end.
    for (int index = 0; index < std::min<int>(caret, line.size()); ++index) {
        if (line[index] == u'"') quoted = !quoted;
        else if (line[index] == u',' && !quoted) ++parameter;
    }
    return parameter;
}

// Only the space character counts; a tab ends the run. For a text of spaces alone the result is
// its whole length.
int CountLeadingBlanks(const QString& text) {
    int count = 0;
    while (count < text.size() && text[count] == u' ') ++count;
    return count;
}

int CountTrailingBlanks(const QString& text) {
    int count = 0;
    while (count < text.size() && text[text.size() - 1 - count] == u' ') ++count;
    return count;
}

// The caret line cut into what the wizard keeps apart: blanks, the parameters and the comment.
struct TDirectiveLineParts {
    // What follows the first equals sign; empty when the line has none.
    QString Parameters;
    // The text after the comment mark, without the mark itself but with its blanks.
    QString Comment;
    int LeadingBlanks = 0;
    // Blanks between the parameters and the comment mark, or the line's end when there is no
    // comment.
    int TrailingBlanks = 0;
};

// With the mark ; the line "  X=1,2  ;note" gives the comment "note", two leading and two trailing
// blanks, and the parameters "1,2".
TDirectiveLineParts SplitDirectiveLine(QString line, const QString& commentMark) {
    TDirectiveLineParts parts;
    // Searching for an empty mark would succeed at position 0 and turn the whole line into a
    // comment.
    const qsizetype markAt = commentMark.isEmpty() ? -1 : line.indexOf(commentMark);
    if (markAt >= 0) {
        parts.Comment = line.mid(markAt + commentMark.size());
        line.truncate(markAt);
    }
    // Counted only after the comment is cut off, or the blanks before the mark would not be at the
    // end of the line.
    parts.LeadingBlanks = CountLeadingBlanks(line);
    parts.TrailingBlanks = CountTrailingBlanks(line);
    line = line.mid(parts.LeadingBlanks, line.size() - parts.LeadingBlanks - parts.TrailingBlanks);
    // Only the first equals sign divides the line; later ones stay part of the parameters.
    const qsizetype equals = line.indexOf(u'=');
    if (equals >= 0) parts.Parameters = line.mid(equals + 1);
    return parts;
}

}  // namespace

// actModify must already be in FActions, since it is looked up and not made here. F2 and F3 share
// ModifyDirectiveLine and differ only in whether the position picker is asked for.
void TfrmMain::CreateWizardActions() {
    QAction* modify = FActions.at(QStringLiteral("actModify"));
    modify->setText(QStringLiteral("(F2)"));
    modify->setEnabled(true);
    connect(modify, &QAction::triggered, this, [this] { ModifyDirectiveLine(false); });
    QAction* visualKey = MakeAction(QStringLiteral("actVisualKey"), QStringLiteral("Visual Editor"), Qt::Key_F3);
    connect(visualKey, &QAction::triggered, this, [this] { ModifyDirectiveLine(true); });
    QAction* visual = MakeAction(QStringLiteral("actVisual"), QStringLiteral("Visual &Editor"), Qt::Key_F4);
    connect(visual, &QAction::triggered, this, &TfrmMain::actVisualExecute);
}

// The wizard's help and its picker's "Show card" reach the main window's help and card preview.
void TfrmMain::ConnectWizardWindows(TfrmWizKey& wizard) {
    wizard.SetHelpWindow(FHelpWindow);
    // The picture is fetched when the wizard asks for it, so it is the one then on the card panel;
    // without an image view an empty image is returned.
    wizard.SetCardPicture([this] { return FCardPanel->CardImageView() != nullptr ? FCardPanel->CardImageView()->Image() : QImage(); });
}

// Returns the text of a new line and leaves inserting it to the caller. An empty result means a
// number outside 1 to KeywordCount, or a wizard that ended without a result text.
QString TfrmMain::WizardDirectiveLine(int directiveNumber, TDeck& deck) {
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return {};
    const TKeyword& keyword = Keyword(directiveNumber);
    const QString name = KeywordName(directiveNumber) + u'=';
    // A keyword whose template ids are all 0 needs no form: its name and the equals sign are
    // returned without opening the wizard.
    if (std::all_of(keyword.Templates.begin(), keyword.Templates.end(), [](std::uint16_t id) { return id == 0; })) return name;
    TfrmWizKey wizard(this);
    ConnectWizardWindows(wizard);
    wizard.SetDirectiveNumber(directiveNumber);
    wizard.SetDeck(&deck);
    wizard.SetParameterText(QString());
    wizard.BuildParameterForm();
    wizard.SetCaretParameter(0);
    wizard.exec();
    if (wizard.ResultText().isEmpty()) return {};
    // Only the keyword follows the upper or lower case choice; the parameters stay as the wizard
    // gave them.
    return (wizard.IsUppercase() ? name : name.toLower()) + wizard.ResultText();
}

// Opens the wizard on the caret line of a writable editor. The line is checked first, and each
// refusal shows its reason and gives the focus back to the editor.
void TfrmMain::ModifyDirectiveLine(bool startPositionPicker) {
    TScriptEditor* editor = CurrentEditor();
    TDeck* deck = CurrentDeck();
    if (editor == nullptr || deck == nullptr || editor->isReadOnly()) return;
    int lineIndex = 0;
    int caret = 0;
    editor->getCursorPosition(&lineIndex, &caret);
    const QString line = EditorLine(*editor, lineIndex);
    if (line.trimmed().isEmpty()) return;
    const auto refuse = [this, editor](const char* message) {
        FUser->ShowMessage(QString::fromLatin1(message));
        editor->setFocus();
    };
    // Looked up in an upper-case copy, so a keyword typed in small letters is found too, while the
    // line itself keeps its spelling for the wizard.
    const int directiveNumber = DirectiveNumberOfLine(line.toUpper());
    if (directiveNumber == 0) return refuse("Unrecognized keyword");
    if (HasLabelFunction(line, true, deck->Run().Comments))
        return refuse("This feature is not supported if inline functions are present");
    if (FindAngleBracketField(line, 2, 4) >= 0) return refuse("This feature is not supported if frames are present");

    const QString commentMark = FModule->GetInlineCommentMark();
    const TDirectiveLineParts parts = SplitDirectiveLine(line, commentMark);
    TfrmWizKey wizard(this);
    ConnectWizardWindows(wizard);
    wizard.SetDirectiveNumber(directiveNumber);
    wizard.SetLineIndex(lineIndex);
    wizard.SetEditor(editor);
    wizard.SetEditorMode(true);
    wizard.SetDeck(deck);
    wizard.SetParameterText(parts.Parameters);
    wizard.SetInlineCommentMark(commentMark);
    // Runs when the wizard reports a written line, so an automatic build follows the new text,
    // except in quiet mode.
    wizard.SetLineWritten([this] {
        if (FSwitches->IsAutoBuild() && !FRunFlags->IsQuiet()) actBuildCardExecute();
    });
    wizard.SetValidateFirst([this] {
        if (!IsBuildEnabled()) actValidateExecute();
    });
    wizard.BuildParameterForm();
    wizard.SetAutoPickRect(startPositionPicker);
    // Takes the whole line and not the cut parameters, because the caret column counts from the
    // line's start.
    wizard.SetCaretParameter(ParameterAtCaret(line, caret));
    wizard.SetInlineComment(parts.Comment);
    wizard.SetLeadingSpaces(parts.LeadingBlanks);
    wizard.SetTrailingSpaces(parts.TrailingBlanks);
    wizard.exec();
    deck->SetModified(true);
}

}  // namespace tavomir
