// TfrmWizNew ("New deck wizard"): the pages that set up a new deck (page setup, images, texts,
// labels, an image folder, a linked file) or pick a print service's template, and the script
// lines they give.
#pragma once

#include <QDialog>
#include <QStringList>

#include <array>

#include "ui/WizNewCommands.h"
#include "visual/TNewDeckInputs.h"
#include "visual/TPrintServiceTemplates.h"

// The dialog gathers everything a new deck needs and leaves its outcome in FConfirmed, FOpenVisual
// and FScriptLines, which the caller reads once the window has closed. Both confirm buttons lead
// to ConfirmWizard: a chosen print service template gives the script lines directly, otherwise the
// inputs are checked and turned into a script. Steps outside the dialog, such as editing a
// directive, picking a color or browsing, go through the callbacks in FCommands. The image and
// text lists hold finished script lines as plain item texts.
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace tavomir {

class TfrmWizNew : public QDialog {
    Q_OBJECT
public:
    // The handlers test a callback before calling it, so one left unset in the commands only makes
    // its buttons do nothing.
    explicit TfrmWizNew(TWizNewCommands commands, QWidget* parent = nullptr);

    // What the caller reads after the dialog closed.
    bool IsConfirmed() const { return FConfirmed; }
    // Tells which of the two confirm buttons was used; reject clears it together with the
    // confirmed flag.
    bool OpensVisual() const { return FOpenVisual; }
    // Filled just before the dialog accepts. A failed check leaves it as it was and reject does
    // not empty it, so IsConfirmed has to be read first.
    const QStringList& ScriptLines() const { return FScriptLines; }

    // The inputs as the controls show them, and the controls set from inputs.
    TNewDeckInputs Inputs() const;
    void ShowInputs(const TNewDeckInputs& inputs);
    // The template combo of a service: "None" or one of its templates.
    QComboBox* TemplateCombo(TPrintService service) const;

    void btnConfirmClick();
    void btnConfirmVisualClick();
    void btnCancelClick();
    void btnAddImageClick();
    void btnModifyImageClick();
    void btnDelImageClick();
    void btnAddTextClick();
    void btnAddFontClick();
    void btnModifyTextClick();
    void btnDelTextClick();
    void btnBorderColClick();
    void btnBrowseImageDirClick();
    void btnBrowseLinkFileClick();
    // Overridden because Qt also calls it for Escape and for the window's close button, so those
    // ways out clear the result flags just as Cancel does.
    void reject() override;

private:
    QWidget* CreatePageSetup();
    QWidget* CreateImagePage();
    QWidget* CreateTextPage();
    QWidget* CreateMiscPage();
    QWidget* CreateButtonPanel();
    QPushButton* MakeButton(const char* name, const char* caption, void (TfrmWizNew::*handler)());
    QLineEdit* MakeEdit(const char* name);
    QCheckBox* MakeCheck(const char* name, const char* caption);
    QButtonGroup* MakeRadioGroup(const char* name, const char* caption, std::initializer_list<const char*> items);
    void UpdateEnabledStates();
    void ConfirmWizard(bool openVisual);
    // Returns true when a template supplied FScriptLines; the inputs are then neither checked nor
    // used for the script.
    bool ComposeFromTemplate();
    void ModifyListItem(QListWidget& list, bool imageList);
    static void DeleteListItem(QListWidget& list);
    void AddLine(QListWidget& list, int directiveNumber);

    TWizNewCommands FCommands;
    bool FConfirmed = false;
    bool FOpenVisual = false;
    QStringList FScriptLines;

    QTabWidget* pcWizard = nullptr;
    QButtonGroup* rgBorder = nullptr;
    QGroupBox* gbBorderColor = nullptr;
    QLineEdit* edBorderCol = nullptr;
    QPushButton* btnBorderCol = nullptr;
    QLineEdit* edBorderThi = nullptr;
    QLabel* labBorderThi = nullptr;
    QLineEdit* edCardW = nullptr;
    QLineEdit* edCardH = nullptr;
    QButtonGroup* rgPageSize = nullptr;
    QLineEdit* edWidth = nullptr;
    QLineEdit* edHeight = nullptr;
    QButtonGroup* rgOrientation = nullptr;
    QCheckBox* cbCenterPage = nullptr;
    QLineEdit* edLeft = nullptr;
    QLineEdit* edRight = nullptr;
    QLineEdit* edTop = nullptr;
    QLineEdit* edBottom = nullptr;
    QButtonGroup* rgUnits = nullptr;
    QButtonGroup* rgDPI = nullptr;
    QLineEdit* edCustDPI = nullptr;
    QLineEdit* edCardNumber = nullptr;
    QLineEdit* edGapH = nullptr;
    QLineEdit* edGapV = nullptr;
    QButtonGroup* rgBaseRange = nullptr;
    QLineEdit* edLinkFile = nullptr;
    QCheckBox* cbAutoLink = nullptr;
    QCheckBox* cbGridLink = nullptr;
    QCheckBox* cbFrames = nullptr;
    QListWidget* lbImages = nullptr;
    QListWidget* lbText = nullptr;
    QCheckBox* cbLabColor = nullptr;
    QCheckBox* cbLabGrid = nullptr;
    QLineEdit* edGridRow = nullptr;
    QLineEdit* edGridCol = nullptr;
    QCheckBox* cbGridVis = nullptr;
    QLineEdit* edPathImageDir = nullptr;
    QButtonGroup* rgImageName = nullptr;
    // Entry 0 of a combo is "None", so a template's own index is the combo index minus one.
    std::array<QComboBox*, 4> FTemplateCombos{};
};

}  // namespace tavomir
