// TTgcClient: the REST calls of an upload to The Game Crafter, each through libcurl in this
// process. Query values are percent-encoded, lists follow every page, the password and the
// session id never reach the debug lines, and an error reply is reported rather than taken for
// an empty answer.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

#include "platform/CurlRequest.h"

namespace tavomir {

struct TTgcFolder {
    QString Name;
    QString Id;
    QString UserId;
    QString ParentId;
};

struct TTgcNamed {
    QString Name;
    QString Id;
};

struct TTgcRemoteDeck {
    QString Name;
    QString Id;
    QString CardsPath;
};

struct TTgcRemoteCard {
    QString Name;
    QString Id;
    QString FaceId;
    QString BackId;
};

// A call's answer: its value, or why there is none.
template <typename T>
struct TTgcAnswer {
    T Value{};
    QString Error;
    bool IsOk() const { return Error.isEmpty(); }
};

class TTgcClient {
public:
    using TQuery = std::vector<std::pair<QString, QString>>;
    using TDebugLog = std::function<void(const QString&)>;

    // apiBase ends with "/api"; site is the same host without it.
    TTgcClient(QString apiBase, QString site);

    // Requests and replies go to the log when set ("Debug"), secrets masked.
    void SetDebugLog(TDebugLog log) { FDebugLog = std::move(log); }
    bool IsLoggedIn() const { return !FSessionId.isEmpty() && !FUserId.isEmpty(); }
    const QString& UserId() const { return FUserId; }

    TTgcAnswer<bool> Login(const QString& userName, const QString& password, const QString& apiKey);
    void Logout();

    TTgcAnswer<QString> RootFolderId();
    TTgcAnswer<std::vector<TTgcFolder>> Folders();
    TTgcAnswer<std::vector<TTgcNamed>> Designers();
    TTgcAnswer<std::vector<TTgcNamed>> Games(const QString& designerId);
    TTgcAnswer<std::vector<TTgcRemoteDeck>> Decks(const QString& gameId);
    TTgcAnswer<std::vector<TTgcNamed>> DeckCards(const QString& cardsPath);
    TTgcAnswer<TTgcRemoteCard> Card(const QString& cardId);
    TTgcAnswer<QString> FileUri(const QString& fileId);

    TTgcAnswer<bool> CreateFolder(const QString& name, const QString& parentId);
    TTgcAnswer<QString> CreateDeck(const QString& gameId, const QString& name, const QString& identity, bool proofed,
                                   const QString& backFileId);
    TTgcAnswer<bool> DeleteDeck(const QString& deckId);
    TTgcAnswer<QString> CreateCard(const QString& deckId, const QString& name, bool proofed, const QString& faceFileId,
                                   const QString& backFileId);
    TTgcAnswer<QString> UploadFile(const QString& folderId, const QString& name, const QString& fileName);

    // Whether the address is on the service's own host, where deck images may be fetched from.
    // The address a file's "file_uri" names ("//host/path"), with the site's scheme and the
    // session id; an address that already has a scheme is kept as it is.
    QString FileAddress(const QString& fileUri) const;
    bool IsServiceAddress(const QString& address) const;
    // The address with every query value percent-encoded, one page of at most 100 items asked
    // for; the session id is added when there is one.
    QString Address(const QString& base, const QString& path, TQuery query) const;
    // The address as a debug line shows it: the session id masked.
    QString MaskedAddress(QString address) const;

private:
    struct TReply {
        QByteArray Body;
        QString Error;
    };
    TReply Request(const QString& method, const QString& address, const std::vector<THttpFormField>& form = {});
    // Every page of a list; each item handed to the reader.
    template <typename T, typename TRead>
    TTgcAnswer<std::vector<T>> ReadList(const QString& base, const QString& path, TQuery query, TRead read);
    void Debug(const QString& text) const;

    QString FApiBase;
    QString FSite;
    QString FSessionId;
    QString FUserId;
    TDebugLog FDebugLog;
};

}  // namespace tavomir
