// TDirectiveWizards: the directive wizard on a new line and on the caret line, and the new-deck
// wizard.
#include "ui/TDirectiveWizards.h"

#include <QAction>
#include <QFileDialog>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/EditorLines.h"
#include "ui/TCardImageView.h"
#include "ui/TCardPanel.h"
#include "ui/TCaretContext.h"
#include "ui/TMainDeckControls.h"
#include "ui/TMainRunFlags.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptEditor.h"
#include "ui/TScriptFiles.h"
#include "ui/TfrmMain.h"
#include "ui/TfrmWizKey.h"
#include "ui/TfrmWizNew.h"
#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// 1 + the commas outside double quotes before the caret.
int ParameterAtCaret(const QString& line, int caret) {
    // In CARD=1,"a,b",3 with the caret at 13, just before the 3, the commas at 6 and 12 count and
    // the quoted one at 9 does not, which gives parameter 3. A doubled quote flips the state twice
    // and so leaves it as it was.
    int parameter = 1;
    bool quoted = false;
    // The bound keeps the index inside the text when the caret column lies beyond the line's end.
    for (int index = 0; index < std::min<int>(caret, line.size()); ++index) {
        if (line[index] == u'"') quoted = !quoted;
        else if (line[index] == u',' && !quoted) ++parameter;
    }
    return parameter;
}

// Only the space character counts; a tab ends the run, here and in CountTrailingBlanks.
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
    // The text after the first equals sign, without the blanks around the directive; empty when
    // the line has no equals sign.
    QString Parameters;
    // The text behind the comment mark, without the mark itself.
    QString Comment;
    int LeadingBlanks = 0;
    int TrailingBlanks = 0;
};

// With the mark ;; the line "  A=1,2 ;;x" gives the comment x, 2 leading blanks, 1 trailing blank
// and the parameters 1,2. The line is taken by value because it is cut down step by step.
TDirectiveLineParts SplitDirectiveLine(QString line, const QString& commentMark) {
    TDirectiveLineParts parts;
    // Searching for an empty mark would match at position 0 and turn the whole line into a
    // comment, so an empty mark counts as not found.
    const qsizetype markAt = commentMark.isEmpty() ? -1 : line.indexOf(commentMark);
    if (markAt >= 0) {
        parts.Comment = line.mid(markAt + commentMark.size());
        line.truncate(markAt);
    }
    // Blanks are counted after the comment is cut off, so the trailing ones are those between the
    // parameters and the mark.
    parts.LeadingBlanks = CountLeadingBlanks(line);
    parts.TrailingBlanks = CountTrailingBlanks(line);
    line = line.mid(parts.LeadingBlanks, line.size() - parts.LeadingBlanks - parts.TrailingBlanks);
    // Only the first equals sign separates the name; later ones stay part of the parameters.
    const qsizetype equals = line.indexOf(u'=');
    if (equals >= 0) parts.Parameters = line.mid(equals + 1);
    return parts;
}

}  // namespace

TDirectiveWizards::TDirectiveWizards(TfrmMain& window) : FWindow(window) {}

void TDirectiveWizards::CreateActions() {
    QAction* modify = FWindow.Action(QStringLiteral("actModify"));
    modify->setText(QStringLiteral("(F2)"));
    modify->setEnabled(true);
    // F2 and F3 run the same method and differ only in the flag that starts the picker, while F4
    // goes straight to the visual editor.
    connect(modify, &QAction::triggered, this, [this] { ModifyDirectiveLine(false); });
    QAction* visualKey = FWindow.MakeAction(QStringLiteral("actVisualKey"), QStringLiteral("Visual Editor"), Qt::Key_F3);
    connect(visualKey, &QAction::triggered, this, [this] { ModifyDirectiveLine(true); });
    QAction* visual = FWindow.MakeAction(QStringLiteral("actVisual"), QStringLiteral("Visual &Editor"), Qt::Key_F4);
    connect(visual, &QAction::triggered, this, [this] { FWindow.actVisualExecute(); });
}

void TDirectiveWizards::ConnectWizardWindows(TfrmWizKey& wizard) {
    wizard.SetHelpWindow(FWindow.Caret().HelpWindow());
    // The picture is fetched when the wizard asks for it, not now, so it is the card shown at that
    // moment; without a card view it is a null image.
    wizard.SetCardPicture([this] {
        const TCardImageView* card = FWindow.CardPanel().CardImageView();
        return card != nullptr ? card->Image() : QImage();
    });
}

// Runs the wizard modally on empty parameters and joins the directive's name to its result. An
// empty result covers both a number outside 1 to KeywordCount and a wizard that returned no text.
QString TDirectiveWizards::WizardDirectiveLine(int directiveNumber, TDeck& deck) {
    if (directiveNumber < 1 || directiveNumber > KeywordCount) return {};
    const TKeyword& keyword = Keyword(directiveNumber);
    const QString name = KeywordName(directiveNumber) + u'=';
    // A directive whose templates are all 0 has no parameters to ask for, so its name and equals
    // sign come back without a dialog.
    if (std::all_of(keyword.Templates.begin(), keyword.Templates.end(), [](std::uint16_t id) { return id == 0; })) return name;
    TfrmWizKey wizard(&FWindow);
    ConnectWizardWindows(wizard);
    // Number, deck and parameter text are set before the form is built from them, and the caret
    // parameter after it; the other wizard calls keep this order too.
    wizard.SetDirectiveNumber(directiveNumber);
    wizard.SetDeck(&deck);
    wizard.SetParameterText(QString());
    wizard.BuildParameterForm();
    wizard.SetCaretParameter(0);
    wizard.exec();
    if (wizard.ResultText().isEmpty()) return {};
    return (wizard.IsUppercase() ? name : name.toLower()) + wizard.ResultText();
}

// Checks that the caret line can be edited as a form, splits it, and hands the wizard the pieces
// together with the editor and line index. The wizard works on the editor itself, so no text is
// returned here.
void TDirectiveWizards::ModifyDirectiveLine(bool startPositionPicker) {
    TScriptEditor* editor = FWindow.CurrentEditor();
    TDeck* deck = FWindow.CurrentDeck();
    if (editor == nullptr || deck == nullptr || editor->isReadOnly()) return;
    int lineIndex = 0;
    int caret = 0;
    editor->getCursorPosition(&lineIndex, &caret);
    const QString line = EditorLine(*editor, lineIndex);
    if (line.trimmed().isEmpty()) return;
    // Gives the focus back to the editor after the message, so that typing can go on.
    const auto refuse = [this, editor](const char* message) {
        FWindow.User().ShowMessage(QString::fromLatin1(message));
        editor->setFocus();
    };
    // The lookup gets the line in upper case, so a directive typed in small letters is recognised
    // as well.
    const int directiveNumber = FWindow.Caret().DirectiveNumberOfLine(line.toUpper());
    if (directiveNumber == 0) return refuse("Unrecognized keyword");
    if (HasLabelFunction(line, true, deck->Run().Comments))
        return refuse("This feature is not supported if inline functions are present");
    if (FindAngleBracketField(line, 2, 4) >= 0) return refuse("This feature is not supported if frames are present");

    const QString commentMark = FWindow.Module().GetInlineCommentMark();
    const TDirectiveLineParts parts = SplitDirectiveLine(line, commentMark);
    TfrmWizKey wizard(&FWindow);
    ConnectWizardWindows(wizard);
    wizard.SetDirectiveNumber(directiveNumber);
    wizard.SetLineIndex(lineIndex);
    wizard.SetEditor(editor);
    wizard.SetEditorMode(true);
    wizard.SetDeck(deck);
    wizard.SetParameterText(parts.Parameters);
    wizard.SetInlineCommentMark(commentMark);
    // Runs when the wizard reports its line written: the card is rebuilt only with auto build on
    // and no quiet run.
    wizard.SetLineWritten([this] {
        if (FWindow.Switches().IsAutoBuild() && !FWindow.RunFlags().IsQuiet()) FWindow.actBuildCardExecute();
    });
    // Validation runs only while building is not enabled; otherwise the request does nothing.
    wizard.SetValidateFirst([this] {
        if (!FWindow.IsBuildEnabled()) FWindow.actValidateExecute();
    });
    wizard.BuildParameterForm();
    wizard.SetAutoPickRect(startPositionPicker);
    // The parameter is counted on the whole line, not on the split parts, because the caret column
    // refers to the whole line.
    wizard.SetCaretParameter(ParameterAtCaret(line, caret));
    wizard.SetInlineComment(parts.Comment);
    wizard.SetLeadingSpaces(parts.LeadingBlanks);
    wizard.SetTrailingSpaces(parts.TrailingBlanks);
    wizard.exec();
    deck->SetModified(true);
    FWindow.Controls().UpdateDeckActions(*deck);
}



void TDirectiveWizards::actNewWizardExecute() {
    // A false answer ends the command before the wizard opens, and the current script stays.
    if (!FWindow.ScriptFiles().AskSaveChanges(true, false)) return;
    // Carries the user's choice out of the block, at whose end the wizard is destroyed.
    bool openVisual = false;
    {
        TfrmWizNew wizard(NewDeckWizardCommands(), &FWindow);
        wizard.exec();
        if (wizard.IsConfirmed()) {
            FWindow.ScriptFiles().NewDeckFromLines(wizard.ScriptLines());
            openVisual = wizard.OpensVisual();
        }
    }
    if (openVisual) FWindow.actVisualExecute();
    FWindow.CardPanel().RefreshNavigation(false);
}

TWizNewCommands TDirectiveWizards::NewDeckWizardCommands() {
    TWizNewCommands commands;
    commands.User = &FWindow.User();
    // The current deck is looked up at each request, not when the commands are made. A current
    // deck must exist by then.
    commands.NewDirectiveLine = [this](int directiveNumber) { return WizardDirectiveLine(directiveNumber, *FWindow.CurrentDeck()); };
    commands.ModifyDirectiveLine = [this](int directiveNumber, const QString& name, const QString& parameters) {
        return WizardModifiedLine(directiveNumber, name, parameters, *FWindow.CurrentDeck());
    };
    // A pick that fails comes back as nullopt, which the wizard can tell apart from an empty text;
    // the link file and folder requests answer the same way.
    commands.PickColor = [this](const QString& colorText) -> std::optional<QString> {
        TResult<QString> picked = FWindow.Module().PickColor(colorText, FWindow.CurrentDeck());
        if (!picked) return std::nullopt;
        return picked.Value();
    };
    commands.OpenLinkFile = [this]() -> std::optional<QString> {
        TResult<QString> chosen = FWindow.Module().OpenLinkFileDialog();
        if (!chosen) return std::nullopt;
        return chosen.Value();
    };
    commands.BrowseImageFolder = [this](const QString& folder) -> std::optional<QString> {
        const QString chosen = QFileDialog::getExistingDirectory(&FWindow, QStringLiteral("Select images' directory"), folder);
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    };
    commands.CommentMark = FWindow.Module().GetCommentMark();
    commands.VisualOptions = FWindow.Module().GetVisualOptions();
    return commands;
}

// Works like WizardDirectiveLine, but starts from existing parameters and uses the name the caller
// passes instead of looking it up.
QString TDirectiveWizards::WizardModifiedLine(int directiveNumber, const QString& name, const QString& parameters, TDeck& deck) {
    TfrmWizKey wizard(&FWindow);
    wizard.SetDirectiveNumber(directiveNumber);
    wizard.SetDeck(&deck);
    wizard.SetParameterText(parameters);
    wizard.BuildParameterForm();
    wizard.SetCaretParameter(0);
    wizard.exec();
    if (wizard.ResultText().isEmpty()) return {};
    // The wizard's case choice applies to the name only; its result is joined as it is.
    return (wizard.IsUppercase() ? name : name.toLower()) + u'=' + wizard.ResultText();
}

}  // namespace tavomir
