// TfrmModTGC: the session and the account's lists: login and logout, folders, designers, games
// and the decks of a game, a new folder, deleting a deck and fetching a deck's images.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QInputDialog>
#include <QLineEdit>

#include <algorithm>

#include "deck/TDeck.h"
#include "deck/host/WindowRoles.h"
#include "platform/SettingsFile.h"
#include "table/TgcDeckDownload.h"
#include "ui/TfrmModTGC.h"
#include "ui/TTgcWaitCursor.h"

namespace tavomir {

namespace {

// Names map back to ids by the last record with the name; without one, the first record's id.
template <typename TRecord>
QString IdOfName(const std::vector<TRecord>& records, const QString& name) {
    // With the records A (id 1), B (id 2) and A (id 3), the name A gives 3, an unknown C gives 1,
    // and an empty list gives an empty id.
    const auto found = std::find_if(records.rbegin(), records.rend(), [&](const TRecord& r) { return r.Name == name; });
    if (found != records.rend()) return found->Id;
    return records.empty() ? QString() : records.front().Id;
}

// Only the copied names are sorted; the records keep their order. A row number in a sorted list is
// therefore no index into the records, which is why ids are looked up by name.
template <typename TRecord>
void ShowNames(QComboBox* list, const std::vector<TRecord>& records, bool sorted) {
    QStringList names;
    for (const TRecord& record : records) names.append(record.Name);
    if (sorted) names.sort(Qt::CaseInsensitive);
    list->clear();
    list->addItems(names);
    list->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

// Stands in the first row of the folder list when the root's id is known. ChosenFolderId
// recognizes it by that position, not by its text.
const QString RootFolderEntry = QStringLiteral("/");

}  // namespace

void TfrmModTGC::LogError(const QString& reason) { AddLogLine(QStringLiteral("Error: ") + reason); }

void TfrmModTGC::btnLoginClick() {
    TTgcWaitCursor wait;
    const TTgcAnswer<bool> login = FClient.Login(edtUsername->text(), edtPassword->text(), edtApiKey->text());
    // Runs whether or not the login succeeded, so records of an earlier session are gone before
    // anything new is loaded, and a failed login leaves the session controls disabled.
    ClearSession();
    if (!login.IsOk()) {
        AddLogLine(QStringLiteral("Login error"));
        // The client may give this same text as its reason; the comparison avoids logging it
        // twice.
        if (login.Error != QStringLiteral("Login error")) LogError(login.Error);
        return;
    }
    SetLoggedIn(true);
    AddLogLine(QStringLiteral("Logged in"));
    // The root must be loaded before the folders, because LoadFolders adds the "/" entry only when
    // FRootFolderId is set. Games and decks are not loaded here; they wait for their buttons.
    LoadRootFolder();
    LoadFolders();
    LoadDesigners();
}

void TfrmModTGC::btnLogoutClick() {
    FClient.Logout();
    ClearSession();
    AddLogLine(QStringLiteral("Logged out"));
}

void TfrmModTGC::LoadRootFolder() {
    if (!LoggedIn()) return;
    const TTgcAnswer<QString> root = FClient.RootFolderId();
    if (!root.IsOk()) return LogError(root.Error);
    FRootFolderId = root.Value;
}

// Rebuilds the list only after a successful answer, so on an error the earlier folders and entries
// stay as they were. The first entry ends up selected, or none if the list is empty.
void TfrmModTGC::LoadFolders() {
    if (!LoggedIn()) return;
    const TTgcAnswer<std::vector<TTgcFolder>> folders = FClient.Folders();
    if (!folders.IsOk()) return LogError(folders.Error);
    FFolders = folders.Value;
    cbFolder->clear();
    if (!FRootFolderId.isEmpty()) cbFolder->addItem(RootFolderEntry);
    for (const TTgcFolder& folder : FFolders) cbFolder->addItem(folder.Name);
    cbFolder->setCurrentIndex(cbFolder->count() > 0 ? 0 : -1);
}

void TfrmModTGC::LoadDesigners() {
    if (!LoggedIn()) return;
    const TTgcAnswer<std::vector<TTgcNamed>> designers = FClient.Designers();
    if (!designers.IsOk()) return LogError(designers.Error);
    FDesigners = designers.Value;
    ShowNames(cbDesigner, FDesigners, false);
}

void TfrmModTGC::LoadGames(const QString& designerId) {
    if (!LoggedIn()) return;
    const TTgcAnswer<std::vector<TTgcNamed>> games = FClient.Games(designerId);
    if (games.IsOk()) {
        FGames = games.Value;
        ShowNames(cbGame, FGames, true);
    } else {
        LogError(games.Error);
    }
    AddLogLine(QStringLiteral("Games found: %1").arg(FGames.size()));
}

void TfrmModTGC::LoadDecks(const QString& gameId) {
    if (!LoggedIn()) return;
    // Cleared before the request, so a failure shows an empty list and not the decks of another
    // game. This also invalidates any pointer from ChosenRemoteDeck.
    FRemoteDecks.clear();
    const TTgcAnswer<std::vector<TTgcRemoteDeck>> decks = FClient.Decks(gameId);
    if (!decks.IsOk()) LogError(decks.Error);
    else FRemoteDecks = decks.Value;
    ShowNames(cbDeck, FRemoteDecks, true);
    AddLogLine(QStringLiteral("Decks found: %1").arg(FRemoteDecks.size()));
}

QString TfrmModTGC::ChosenFolderId() const {
    if (cbFolder->currentIndex() < 0) return {};
    // With "/", "Cards" and "Boards" listed, row 0 gives the root's id and row 2 looks up "Boards"
    // in FFolders. Without a root id, row 0 is an ordinary folder.
    if (!FRootFolderId.isEmpty() && cbFolder->currentIndex() == 0) return FRootFolderId;
    return IdOfName(FFolders, cbFolder->currentText());
}

QString TfrmModTGC::ChosenDesignerId() const { return IdOfName(FDesigners, cbDesigner->currentText()); }

// The check for no selection matters because IdOfName would otherwise answer with the first game's
// id, and btnGetDecksClick could not ask the user to choose.
QString TfrmModTGC::ChosenGameId() const {
    if (cbGame->currentIndex() < 0) return {};
    return IdOfName(FGames, cbGame->currentText());
}

// Points into FRemoteDecks, so the result holds only until LoadDecks or ClearSession changes that
// vector. Names resolve as in IdOfName: the last match wins, else the first record.
const TTgcRemoteDeck* TfrmModTGC::ChosenRemoteDeck() const {
    if (cbDeck->currentIndex() < 0 || FRemoteDecks.empty()) return nullptr;
    const QString name = cbDeck->currentText();
    const auto found = std::find_if(FRemoteDecks.rbegin(), FRemoteDecks.rend(),
                                    [&](const TTgcRemoteDeck& deck) { return deck.Name == name; });
    return found != FRemoteDecks.rend() ? &*found : &FRemoteDecks.front();
}

void TfrmModTGC::btnCreateFolderClick() {
    if (!LoggedIn()) return;
    bool confirmed = false;
    const QString name = QInputDialog::getText(this, windowTitle(), QStringLiteral("Input folder's name:"),
                                               QLineEdit::Normal, {}, &confirmed);
    // Cancelling and confirming an empty name both end here, before anything is sent. Otherwise
    // the new folder goes into the chosen one, and the list is read again to show it.
    if (!confirmed || name.isEmpty()) return;
    const TTgcAnswer<bool> created = FClient.CreateFolder(name, ChosenFolderId());
    if (!created.IsOk()) return LogError(created.Error);
    LoadFolders();
    AddLogLine(QStringLiteral("Created folder <%1>").arg(name));
}

void TfrmModTGC::btnGetGamesClick() {
    if (!LoggedIn()) return;
    TTgcWaitCursor wait;
    LoadGames(ChosenDesignerId());
}

void TfrmModTGC::btnGetDecksClick() {
    if (!LoggedIn()) return;
    const QString gameId = ChosenGameId();
    if (gameId.isEmpty()) return FQuestions.ShowMessage(QStringLiteral("You must select a game"));
    TTgcWaitCursor wait;
    LoadDecks(gameId);
}

void TfrmModTGC::btnDeleteDeckClick() {
    if (!LoggedIn()) return;
    const TTgcRemoteDeck* deck = ChosenRemoteDeck();
    if (deck == nullptr) return FQuestions.ShowMessage(QStringLiteral("You must select a deck"));
    if (!FQuestions.AskYesNo(QStringLiteral("Delete deck?"), false)) return;
    TTgcWaitCursor wait;
    const TTgcAnswer<bool> deleted = FClient.DeleteDeck(deck->Id);
    if (!deleted.IsOk()) return LogError(deleted.Error);
    // The record stays in FRemoteDecks until the next LoadDecks. With no row selected
    // ChosenRemoteDeck returns null, so another click asks for a deck.
    cbDeck->setCurrentIndex(-1);
    AddLogLine(QStringLiteral("Deck deleted"));
}

// The deck's own folder inside the script's work folder (the data folder for a script without
// one); the service's deck name becomes one safe folder name.
QString TfrmModTGC::DownloadFolderOf(const QString& deckName) const {
    QString base = FDeck.Document().WorkFolder;
    if (base.isEmpty()) base = DataFolder();
    return QDir(base).filePath(SafeTgcFileName(deckName, QStringLiteral("deck"))) + u'/';
}

void TfrmModTGC::btnDownloadDeckClick() {
    if (!LoggedIn()) return;
    const TTgcRemoteDeck* deck = ChosenRemoteDeck();
    if (deck == nullptr) return FQuestions.ShowMessage(QStringLiteral("You must select a deck"));
    const QString folder = DownloadFolderOf(deck->Name);
    // mkpath also succeeds when the folder already exists, so a deck can be downloaded again into
    // the same place.
    if (!QDir().mkpath(folder))
        return FQuestions.ShowMessage(QStringLiteral("Unable to create the folder <%1>").arg(folder));
    TTgcWaitCursor wait;
    // deck still points into FRemoteDecks here. The log lines process events but hold back user
    // input, so no click handled there can reload that vector. An empty result means there is no
    // error to log.
    const QString error = DownloadTgcDeckImages(FClient, deck->CardsPath, folder, [this](const QString& line) { AddLogLine(line); });
    if (!error.isEmpty()) LogError(error);
}

}  // namespace tavomir
