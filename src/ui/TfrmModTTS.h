// TfrmModTTS: the dialog "TableTop Simulator - JSON file edit", which exports the script's decks
// into a Tabletop Simulator save and copies an object of a save many times.
#pragma once

#include <QDialog>

#include <vector>

#include "deck/host/ISharedDialogs.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace tavomir {

class IUserQuestions;
class TDMBase;
class TDeckSession;

class TfrmModTTS : public QDialog {
    Q_OBJECT
public:
    // Reads the settings file (FormCreate). The export runs on the deck of the session, which
    // writes the images of every card the save names.
    TfrmModTTS(TDeckSession& session, TDMBase& module, IUserQuestions& questions, QString iniFile,
               QWidget* parent = nullptr);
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

    TDeckSession& FSession;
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
