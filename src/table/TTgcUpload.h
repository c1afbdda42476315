// TTgcUpload: one upload of a deck's cards to The Game Crafter. The card images are written into
// a private folder of the upload's own and kept by card number with the id the service gave each
// file, so a card that could not be written shifts nothing, and a file shared by two decks is
// sent once.
#pragma once

#include <QColor>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/IVirtualTable.h"
#include "table/TTgcClient.h"
#include "table/TgcCardImages.h"

namespace tavomir {

class TDeck;

// The decks handed to the upload window: one per DECK line of the virtual table, or, without
// one, "Default" over every card, with no back card and a white border.
std::vector<TDeckTGC> TgcDecksOfTable(const std::vector<TDeckInfo>& records, int cardCount);
// The cards a deck sends: its range merged with its back range, and its back card.
QString TgcUploadRange(const TDeckTGC& deck);

class TTgcUpload {
public:
    using TLogLine = std::function<void(const QString&)>;

    TTgcUpload(TTgcClient& client, TLogLine log) : FClient(client), FLog(std::move(log)) {}
    ~TTgcUpload() { Clear(); }

    // Longer log lines naming the ids the service gave.
    void SetDebug(bool debug) { FDebug = debug; }

    // One file per built card in the type's size; the border colour of a card is the settings'
    // or, when asked, that of the last deck holding it. Fails when a file cannot be written.
    TFileResult SaveCardImages(TDeck& deck, const std::vector<TDeckTGC>& decks, const TTgcImageSettings& settings,
                               const TTgcCardType& type);
    // Sends every saved card of the range not sent yet into the folder; the service's complaint
    // when it refused one (and nothing further is sent), else empty.
    QString UploadDeckFiles(const QString& range, const QString& folderId);
    // The deck in the game with the back card's file as its back; its id, or why not.
    TTgcAnswer<QString> CreateDeck(const QString& gameId, const QString& name, int backCard, const QString& identity,
                                   bool proofed);
    // One card per card of the range, faces and backs the sent files; the first complaint.
    QString CreateDeckCards(const QString& range, const QString& backRange, const QString& deckId, bool proofed);
    // Deletes the saved files and forgets them with their ids.
    void Clear();

    QString SavedFile(int card) const;
    QString FileId(int card) const;
    int SavedCount() const { return int(FCards.size()); }

private:
    struct TCardFile {
        QString FileName;  // full path in the private folder
        QString FileId;    // empty until sent
    };
    TFileResult SaveCardImage(TDeck& deck, int card, const TTgcCardType& type, const TTgcImageSettings& settings,
                              const QColor& color);
    void Log(const QString& text) const {
        if (FLog) FLog(text);
    }

    TTgcClient& FClient;
    TLogLine FLog;
    bool FDebug = false;
    std::unique_ptr<QTemporaryDir> FFolder;
    std::map<int, TCardFile> FCards;
};

}  // namespace tavomir
