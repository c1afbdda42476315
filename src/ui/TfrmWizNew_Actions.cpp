// TfrmWizNew: Confirm with a template or with the checked inputs, Cancel, the image and text
// lists with the directive wizard, and the pickers.
#include "ui/TfrmWizNew.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>

#include "deck/host/WindowRoles.h"
#include "visual/TNewDeckScript.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

// Button presses become either the dialog's result or a change to a list or field. Both confirm
// buttons share ConfirmWizard and differ only in the flag that FOpenVisual keeps. The list buttons
// share AddLine, ModifyListItem and DeleteListItem, with the directive wizard reached through
// callbacks that take a directive number and give back a whole line. An empty line or an unset
// optional means the user gave nothing, and the list or field then keeps its content.
void TfrmWizNew::btnConfirmClick() { ConfirmWizard(false); }

void TfrmWizNew::btnConfirmVisualClick() { ConfirmWizard(true); }

void TfrmWizNew::btnCancelClick() { reject(); }

void TfrmWizNew::reject() {
    // The flags are cleared before the base call, because that call emits the signals and ends
    // exec, after which the caller may read them.
    FConfirmed = false;
    FOpenVisual = false;
    QDialog::reject();
}

// The page setup is remembered even when a check then keeps the dialog open.
void TfrmWizNew::ConfirmWizard(bool openVisual) {
    // One local copy is saved, checked and built into the script. SaveSettings gets the values as
    // typed, before ValidateInputs has seen them.
    TNewDeckInputs inputs = Inputs();
    inputs.SaveSettings();
    FOpenVisual = openVisual;
    // With a template chosen this whole block is skipped, so a wrong page width, for example, does
    // not keep the dialog open.
    if (!ComposeFromTemplate()) {
        const QStringList messages = TNewDeckScript::ValidateInputs(inputs);
        // The checked fields show what the script gets.
        for (const auto& [edit, text] : {std::pair{edWidth, inputs.PageWidth}, {edHeight, inputs.PageHeight}, {edGapH, inputs.GapH},
                                         {edGapV, inputs.GapV}, {edCardW, inputs.CardWidth}, {edCardH, inputs.CardHeight},
                                         {edLeft, inputs.MarginLeft}, {edRight, inputs.MarginRight}, {edTop, inputs.MarginTop},
                                         {edBottom, inputs.MarginBottom}})
            edit->setText(text);
        // Any message means refusal: the dialog stays open, and FConfirmed and FScriptLines are
        // not touched. Without a User object the refusal shows no text.
        if (!messages.isEmpty()) {
            if (FCommands.User != nullptr)
                for (const QString& message : messages) FCommands.User->ShowMessage(message);
            return;
        }
        FScriptLines = TNewDeckScript::BuildScript(inputs, FCommands.VisualOptions);
    }
    FConfirmed = true;
    accept();
}

// The first service with a chosen template wins over every other input.
bool TfrmWizNew::ComposeFromTemplate() {
    for (const TPrintService service : PrintServices) {
        // The combo is used without a null test, so TemplateCombo must have one for each service
        // in PrintServices. An index of -1 (nothing selected) or 0 ("None") moves on to the next
        // service; index 3 asks for template 2.
        const int chosen = TemplateCombo(service)->currentIndex();
        if (chosen <= 0) continue;
        FScriptLines = TPrintServiceTemplates::ApplyCommentMarker(TPrintServiceTemplates::Lines(service, chosen - 1),
                                                                  FCommands.CommentMark);
        return true;
    }
    return false;
}

void TfrmWizNew::AddLine(QListWidget& list, int directiveNumber) {
    // An unset callback or an empty returned line adds nothing, so the list never gets a blank
    // item from here.
    if (!FCommands.NewDirectiveLine) return;
    const QString line = FCommands.NewDirectiveLine(directiveNumber);
    if (!line.isEmpty()) list.addItem(line);
}

void TfrmWizNew::btnAddImageClick() { AddLine(*lbImages, FindKeywordIndex(u"IMAGE")); }

void TfrmWizNew::btnAddTextClick() { AddLine(*lbText, FindKeywordIndex(u"TEXT")); }

void TfrmWizNew::btnAddFontClick() { AddLine(*lbText, FindKeywordIndex(u"FONT")); }

void TfrmWizNew::btnModifyImageClick() { ModifyListItem(*lbImages, true); }

void TfrmWizNew::btnModifyTextClick() { ModifyListItem(*lbText, false); }

// The image list holds IMAGE lines only; a text list line names its own directive.
void TfrmWizNew::ModifyListItem(QListWidget& list, bool imageList) {
    QListWidgetItem* item = list.currentItem();
    if (item == nullptr || !FCommands.ModifyDirectiveLine) return;
    const QString line = item->text();
    // The line splits at its first equals sign, so later ones stay in the parameters: "TEXT=1,a=b"
    // gives the name TEXT and the parameters "1,a=b". Without a sign the index is -1, left(-1)
    // returns the whole line as the name, and the parameters are empty.
    const qsizetype equals = line.indexOf(u'=');
    const QString name = imageList ? QStringLiteral("IMAGE") : line.left(equals).toUpper();
    const int directiveNumber = FindKeywordIndex(name);
    // Zero stands for a name that is no known directive; such a line stays as it is.
    if (directiveNumber == 0) return;
    const QString parameters = equals >= 0 ? line.mid(equals + 1) : QString();
    const QString modified = FCommands.ModifyDirectiveLine(directiveNumber, name, parameters);
    if (!modified.isEmpty()) item->setText(modified);
}

void TfrmWizNew::btnDelImageClick() { DeleteListItem(*lbImages); }

void TfrmWizNew::btnDelTextClick() { DeleteListItem(*lbText); }

// The item before the deleted one is selected, else the new first one.
void TfrmWizNew::DeleteListItem(QListWidget& list) {
    const int row = list.currentRow();
    if (row < 0) return;
    // takeItem hands the item over to the caller, so it has to be deleted here. All later rows
    // move up by one.
    delete list.takeItem(row);
    if (list.count() == 0) {
        list.setCurrentRow(-1);
        return;
    }
    // Deleting row 3 selects row 2; deleting row 0 selects the item that has just moved into row
    // 0.
    list.setCurrentRow(row > 0 ? row - 1 : 0);
}

void TfrmWizNew::btnBorderColClick() {
    if (!FCommands.PickColor) return;
    const std::optional<QString> color = FCommands.PickColor(edBorderCol->text());
    // Both an unset optional and an empty color text keep the old entry.
    if (color && !color->isEmpty()) edBorderCol->setText(*color);
}

void TfrmWizNew::btnBrowseImageDirClick() {
    if (!FCommands.BrowseImageFolder) return;
    // Unlike the color, a folder that is returned is taken as it is, even when its text is empty.
    if (const std::optional<QString> folder = FCommands.BrowseImageFolder(edPathImageDir->text())) edPathImageDir->setText(*folder);
}

void TfrmWizNew::btnBrowseLinkFileClick() {
    if (!FCommands.OpenLinkFile) return;
    const std::optional<QString> file = FCommands.OpenLinkFile();
    // Only a path to an existing file is taken; a folder or a missing file leaves the field
    // unchanged.
    if (file && QFileInfo(*file).isFile()) edLinkFile->setText(*file);
}

}  // namespace tavomir
