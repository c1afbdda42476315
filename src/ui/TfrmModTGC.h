// TfrmModTGC: the window "The Game Crafter", which logs in to the service, lists the account's
// folders, designers, games and decks, and uploads the built cards of the current deck as image
// files, making one deck of cards per DECK line in a game when asked.
#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "table/TTgcClient.h"
#include "table/TTgcSettings.h"
#include "table/TTgcUpload.h"
#include "table/TgcCardImages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace tavomir {

class IUserQuestions;
class TDMBase;
class TDeck;

class TfrmModTGC : public QDialog {
    Q_OBJECT
public:
    // Reads the settings file (FormCreate), whose "apibase" and "site" name the service.
    TfrmModTGC(TDeck& deck, TDMBase& module, IUserQuestions& questions, QString iniFile, QWidget* parent = nullptr);
    // Logs out when logged in and writes the settings file and the placement back (FormDestroy).
    ~TfrmModTGC() override;

    // A deck to upload, listed by name and checked.
    void AddDeck(const TDeckTGC& deck);

    void btnDownloadLibSLLClick();
    void btnDownloadExeCurlClick();
    void btnLoginClick();
    void btnLogoutClick();
    void btnHelpAPIKeyClick();
    void btnCreateFolderClick();
    void btnGetGamesClick();
    void btnGetDecksClick();
    void btnDeleteDeckClick();
    void btnDownloadDeckClick();
    void btnEditNameClick();
    void btnBorderColorClick();
    void btnUploadFilesClick();
    void edtBorderExit();

    // Appends each line of the text to the log and lets the window show it at once.
    void AddLogLine(const QString& text);
    bool LoggedIn() const { return FClient.IsLoggedIn(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Construction, by area.
    QWidget* CreateToolsBox();
    QWidget* CreateAccountBox();
    QWidget* CreateRemoteBox();
    QWidget* CreateUploadBox();
    QPushButton* MakeButton(const QString& name, const QString& caption, void (TfrmModTGC::*click)());
    void ShowSettings(const TTgcSettings& settings);
    TTgcSettings ShownSettings() const;
    void ShowToolState();

    // The session and the account's lists.
    void SetLoggedIn(bool loggedIn);
    void ClearSession();
    void LoadRootFolder();
    void LoadFolders();
    void LoadDesigners();
    void LoadGames(const QString& designerId);
    void LoadDecks(const QString& gameId);
    QString ChosenFolderId() const;
    QString ChosenDesignerId() const;
    QString ChosenGameId() const;
    const TTgcRemoteDeck* ChosenRemoteDeck() const;
    void LogError(const QString& reason);

    // The upload.
    TTgcImageSettings ImageSettings() const;
    bool UploadCheckedDecks(TTgcUpload& upload);
    QString DownloadFolderOf(const QString& deckName) const;

    TDeck& FDeck;
    TDMBase& FModule;
    IUserQuestions& FQuestions;
    QString FIniFile;
    TTgcSettings FSettings;
    TTgcClient FClient;
    QString FRootFolderId;
    std::vector<TTgcFolder> FFolders;
    std::vector<TTgcNamed> FDesigners;
    std::vector<TTgcNamed> FGames;
    std::vector<TTgcRemoteDeck> FRemoteDecks;
    std::vector<TDeckTGC> FDecks;

    QLabel* lblSSL = nullptr;
    QPushButton* btnDownloadLibSLL = nullptr;
    QLabel* lblCurl = nullptr;
    QPushButton* btnDownloadExeCurl = nullptr;
    QLineEdit* edtUsername = nullptr;
    QLineEdit* edtPassword = nullptr;
    QLineEdit* edtApiKey = nullptr;
    QPushButton* btnLogin = nullptr;
    QPushButton* btnLogout = nullptr;
    QComboBox* cbFolder = nullptr;
    QComboBox* cbDesigner = nullptr;
    QComboBox* cbGame = nullptr;
    QComboBox* cbDeck = nullptr;
    QComboBox* cbCardType = nullptr;
    QCheckBox* chkCreateDeck = nullptr;
    QCheckBox* chkProofed = nullptr;
    QListWidget* clbDecks = nullptr;
    QLineEdit* edtBorder = nullptr;
    QLineEdit* edtBorderColor = nullptr;
    QCheckBox* chkBorderColorDeck = nullptr;
    QCheckBox* chkBleed = nullptr;
    QLineEdit* edtPrefix = nullptr;
    QRadioButton* rbPng = nullptr;
    QRadioButton* rbJpg = nullptr;
    QCheckBox* chkDebug = nullptr;
    QPlainTextEdit* meLog = nullptr;
    // Enabled together with the session.
    std::vector<QWidget*> FSessionControls;
};

}  // namespace tavomir
