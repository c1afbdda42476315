// TfrmModSGG: the dialog "Screentop - JSON creation", which writes the JSON of a deck's card
// variants or of anchors at its frames into a memo for the clipboard.
#pragma once

#include <QDialog>

#include "table/TSggSettings.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;

namespace tavomir {

class IUserQuestions;
class TDeck;
class TTableRecords;

class TfrmModSGG : public QDialog {
    Q_OBJECT
public:
    // Reads the settings file (FormCreate); records are the script's DECK lines as validation
    // handed them to the virtual table.
    TfrmModSGG(TDeck& deck, const TTableRecords& records, IUserQuestions& questions, QString iniFile,
               QWidget* parent = nullptr);
    // Writes the settings file back (FormDestroy).
    ~TfrmModSGG() override;

    void btnCreateClick();
    void btnDefaultClick();
    void btnTableReadClick();
    void btnCopyClick();
    void btnCloseClick() { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateVariantsPage();
    QWidget* CreateAnchorsPage();
    QLineEdit* AddRow(QGridLayout* grid, int row, const QString& caption, const QString& name, QWidget* page);
    bool OnVariantsPage() const;
    void ShowSettings(const TSggSettings& settings);
    TSggSettings ShownSettings() const;

    TDeck& FDeck;
    const TTableRecords& FRecords;
    IUserQuestions& FQuestions;
    QString FIniFile;

    QPlainTextEdit* meJson = nullptr;
    QTabWidget* pcMain = nullptr;
    // Variants
    QLineEdit* edtKindVar = nullptr;
    QComboBox* cbNameVar = nullptr;
    QLineEdit* edtFrontAsset = nullptr;
    QLineEdit* edtFrontRange = nullptr;
    QLineEdit* edtFrontOffset = nullptr;
    QLineEdit* edtBackAsset = nullptr;
    QLineEdit* edtBackRange = nullptr;
    QLineEdit* edtBackOffset = nullptr;
    // Anchors
    QLineEdit* edtKindAnc = nullptr;
    QLineEdit* edtNameAnc = nullptr;
    QLineEdit* edtCapacity = nullptr;
    QLineEdit* edtAutoRotate = nullptr;
    QLineEdit* edtSetContainer = nullptr;
    QLineEdit* edtSetTile = nullptr;
    QLabel* lblFrames = nullptr;
    QLineEdit* edtFrames = nullptr;
    QLineEdit* edtContWidth = nullptr;
    QLineEdit* edtContHeight = nullptr;
    QLineEdit* edtOffX = nullptr;
    QLineEdit* edtOffY = nullptr;
    QCheckBox* chkRelative = nullptr;
};

}  // namespace tavomir
