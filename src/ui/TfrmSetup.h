// TfrmSetup: the configuration dialog. It holds no settings of its own: it shows a TSetupValues
// on five tabs built from the tables of SetupPages and gives the edited value back.
#pragma once

#include <QDialog>

#include <map>

#include "ui/SetupCommands.h"
#include "ui/SetupPages.h"
#include "ui/TSetupValues.h"

class QButtonGroup;
class QTabWidget;

namespace tavomir {

class TfrmSetup : public QDialog {
    Q_OBJECT
public:
    TfrmSetup(QWidget* parent, TSetupCommands commands);

    void SetValues(const TSetupValues& values);
    // The values as the controls show them; what the dialog does not show stays as it was given.
    TSetupValues Values() const;
    // Set by OK; closing the window any other way leaves it off.
    bool IsConfirmed() const { return FConfirmed; }
    // The control of a key, or nullptr.
    QWidget* Control(const QString& key) const;
    QString InlineCommentCaption() const;

private:
    // TfrmSetup.cpp: the pages from the tables, and the controls' values.
    QWidget* BuildPage(const TSetupPage& page);
    QWidget* MakeControl(const TSetupRow& row, QWidget& page);
    QWidget* MakeChoice(const TSetupRow& row, QWidget& page);
    QWidget* MakeColor(const TSetupRow& row, QWidget& page);
    QString ControlText(const QString& key, TSetupControl control) const;
    void SetControlText(const QString& key, TSetupControl control, const QString& text);
    int ChosenItem(const QString& key) const;
    void SetChosenItem(const QString& key, int item);
    std::uint32_t SwatchColor(const QString& key) const;
    void SetSwatchColor(const QString& key, std::uint32_t color);
    QString PathText(const QString& key) const;
    void SetPathText(const QString& key, const QString& text);
    // TfrmSetup_Rules.cpp: what follows a change, and the buttons.
    void ConnectRules();
    void ConnectButtons();
    void UpdateCommentControls();
    void UpdateExtensionButton();
    void UpdateAutoSaveTabs();
    void btnOKClick();
    void ChooseColor(const QString& key);
    void BrowseProgram(const QString& key);
    void ReverseColors();
    void SetDefaultColors();
    void SetDefaultSizes();
    void ConvertComments(QChar from, QChar to);
    void EnableIE11();
    void VerifyIE11();
    void FindHeadlessChrome();
    void ResetHints();
    void TestKeys();
    void ShowMessage(const QString& text) const;

    TSetupCommands FCommands;
    TSetupValues FValues;
    QTabWidget* pcSetup = nullptr;
    std::map<QString, QWidget*> FControls;
    std::map<QString, QButtonGroup*> FChoices;
    std::map<QString, TSetupControl> FKinds;
    bool FConfirmed = false;
};

}  // namespace tavomir
