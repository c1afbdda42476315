// TfrmMain: the new-deck wizard, whose lines become the current deck's new script, and what the
// wizard asks of this window.
#include "ui/TfrmMain.h"

#include <QFileDialog>

#include <algorithm>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "ui/TCardPanel.h"
#include "ui/TMainUserQuestions.h"
#include "ui/TfrmWizKey.h"
#include "ui/TfrmWizNew.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

// The visual editor opens only after the wizard is gone, on the new script.
void TfrmMain::actNewWizardExecute() {
    // The question about unsaved changes comes before the wizard opens, so a false answer ends the
    // command with the current deck untouched.
    if (!AskSaveChanges(true, false)) return;
    // Declared outside the inner block, because it must outlive the wizard that block destroys.
    bool openVisual = false;
    {
        TfrmWizNew wizard(NewDeckWizardCommands(), this);
        wizard.exec();
        if (wizard.IsConfirmed()) {
            NewDeckFromLines(wizard.ScriptLines());
            openVisual = wizard.OpensVisual();
        }
    }
    if (openVisual) actVisualExecute();
    // Runs after a cancelled wizard too, not just after a new script.
    FCardPanel->RefreshNavigation(false);
}

TWizNewCommands TfrmMain::NewDeckWizardCommands() {
    TWizNewCommands commands;
    commands.User = FUser.get();
    // The lambdas ask for the current deck when the wizard calls them, not when this structure is
    // filled.
    commands.NewDirectiveLine = [this](int directiveNumber) { return WizardDirectiveLine(directiveNumber, *CurrentDeck()); };
    commands.ModifyDirectiveLine = [this](int directiveNumber, const QString& name, const QString& parameters) {
        return WizardModifiedLine(directiveNumber, name, parameters, *CurrentDeck());
    };
    commands.PickColor = [this](const QString& colorText) -> std::optional<QString> {
        TResult<QString> picked = FModule->PickColor(colorText, CurrentDeck());
        // A failed pick becomes an empty optional; its reason is dropped here.
        if (!picked) return std::nullopt;
        return picked.Value();
    };
    commands.OpenLinkFile = [this]() -> std::optional<QString> {
        TResult<QString> chosen = FModule->OpenLinkFileDialog();
        if (!chosen) return std::nullopt;
        return chosen.Value();
    };
    commands.BrowseImageFolder = [this](const QString& folder) -> std::optional<QString> {
        const QString chosen = QFileDialog::getExistingDirectory(this, QStringLiteral("Select images' directory"), folder);
        // Qt returns an empty string when the folder dialog is cancelled, which becomes an empty
        // optional.
        if (chosen.isEmpty()) return std::nullopt;
        return chosen;
    };
    commands.CommentMark = FModule->GetCommentMark();
    commands.VisualOptions = FModule->GetVisualOptions();
    return commands;
}

QString TfrmMain::WizardModifiedLine(int directiveNumber, const QString& name, const QString& parameters, TDeck& deck) {
    TfrmWizKey wizard(this);
    // Number, deck and parameter text go in before BuildParameterForm, and the caret parameter
    // after it.
    wizard.SetDirectiveNumber(directiveNumber);
    wizard.SetDeck(&deck);
    wizard.SetParameterText(parameters);
    wizard.BuildParameterForm();
    wizard.SetCaretParameter(0);
    wizard.exec();
    // No result text gives an empty string instead of a bare "name=".
    if (wizard.ResultText().isEmpty()) return {};
    // With name "ABC" and result "5" this gives "ABC=5", or "abc=5" when uppercase is off; the
    // uppercase case uses the name just as it was passed.
    return (wizard.IsUppercase() ? name : name.toLower()) + u'=' + wizard.ResultText();
}

}  // namespace tavomir
