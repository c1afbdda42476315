// TfrmModTTS: the dialog "TableTop Simulator - JSON file edit", which exports the script's decks
// into a Tabletop Simulator save and copies an object of a save many times.
#pragma once

#include <QDialog>

#include <vector>

#include "deck/host/ISharedDialogs.h"
#include "engine/IVirtualTable.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tavomir {

class IUserQuestions;
class TDMBase;
class TDeck;
class TLog;

class TfrmModTTS : public QDialog {
    Q_OBJECT
public:
    // Reads the settings file (FormCreate); records are the script's DECK lines.
    TfrmModTTS(TDeck& deck, TLog& log, const std::vector<TDeckInfo>& records, TDMBase& module,
               IUserQuestions& questions, QString iniFile, QWidget* parent = nullptr);
    // Writes the settings file back (FormDestroy).
    ~TfrmModTTS() override;

    void btnExportClick();
    void btnGenerateClick();
    void btnBrowseTTSfileClick();
    void btnBrowseTTSFolderClick();
    void btnCloseClick() { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* CreateExportPage();
    QWidget* CreateDuplicatePage();
    void ReadSettings();
    void WriteSettings() const;
    int FormatIndex() const;

    TDeck& FDeck;
    TLog& FLog;
    const std::vector<TDeckInfo>& FRecords;
    TDMBase& FModule;
    IUserQuestions& FQuestions;
    QString FIniFile;
    TFileDialogState FOpenDialog;

    QLineEdit* edtTTSfile = nullptr;
    QTabWidget* pcMain = nullptr;
    QLineEdit* edtScale = nullptr;
    QLineEdit* edtPScale = nullptr;
    QLineEdit* edtFolder = nullptr;
    QRadioButton* rbPng = nullptr;
    QRadioButton* rbJpg = nullptr;
    QRadioButton* rbJpgAlt = nullptr;
    QRadioButton* rbLine = nullptr;
    QRadioButton* rbGrid = nullptr;
    QPlainTextEdit* meLog = nullptr;
    QLineEdit* edtImageFile = nullptr;
    QLineEdit* edtCurrNumber = nullptr;
    QLineEdit* edtMaxNumber = nullptr;
    QCheckBox* chkRandomPos = nullptr;
    QRadioButton* rbTile = nullptr;
    QRadioButton* rbCard = nullptr;
};

}  // namespace tavomir
