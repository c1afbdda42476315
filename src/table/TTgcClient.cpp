// The REST calls of an upload to The Game Crafter.
#include "table/TTgcClient.h"

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

#include <nlohmann/json.hpp>

namespace tavomir {

namespace {

using TJson = nlohmann::json;

constexpr int ItemsPerPage = 100;
const QString Masked = QStringLiteral("***");

// Parses with exceptions turned off, so broken text comes back as a discarded value instead of a
// throw. Only an object at the top level is accepted, which lets callers look up members without
// checking the type again.
std::optional<TJson> ParsedReply(const QByteArray& body) {
    TJson json = TJson::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// A member as text: strings as they are, numbers written out, anything else empty.
QString Text(const TJson& object, const char* name) {
    // The check must come first: reading a missing key of a const JSON object with [] is undefined
    // behaviour. Because anything unsuitable gives an empty text, callers can pass whatever Result
    // returns.
    if (!object.is_object() || !object.contains(name)) return {};
    const TJson& value = object[name];
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    if (value.is_number_integer()) return QString::number(value.get<long long>());
    return {};
}

// Returns a reference into the reply, so the reply must outlive its use. Without a "result" member
// it refers to an empty object, which has to be static to live on after the return; Text then
// finds nothing in it.
const TJson& Result(const TJson& reply) {
    static const TJson none = TJson::object();
    return reply.contains("result") ? reply["result"] : none;
}

// Takes off one pair of quotes, and only if both ends have one. The size check keeps a single
// quote character from counting as both ends.
QString StripQuotes(QString text) {
    text = text.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"')) text = text.mid(1, text.size() - 2);
    return text;
}

// The session reply read line by line, as the service writes it pretty-printed: "id" and
// "user_id" lines.
std::pair<QString, QString> SessionFromLines(const QByteArray& body) {
    QString sessionId, userId;
    for (const QString& line : QString::fromUtf8(body).split(u'\n')) {
        // Splits at the first colon, so a value with further colons stays whole. A line such as
        // "id" : "A1", gives the key id and the value A1. A reply written on one line does not
        // match, as its key would begin with the brace.
        const qsizetype colon = line.indexOf(u':');
        if (colon < 0) continue;
        const QString key = StripQuotes(line.left(colon));
        QString value = line.mid(colon + 1);
        // The comma has to go before the quotes: with it the text would not end in a quote and
        // StripQuotes would leave it as it is. Only the first comma of the value is removed.
        if (const qsizetype comma = value.indexOf(u','); comma >= 0) value.remove(comma, 1);
        value = StripQuotes(value);
        if (key == u"id") sessionId = value;
        if (key == u"user_id") userId = value;
    }
    return {sessionId, userId};
}

}  // namespace

TTgcClient::TTgcClient(QString apiBase, QString site) : FApiBase(std::move(apiBase)), FSite(std::move(site)) {}

void TTgcClient::Debug(const QString& text) const {
    if (FDebugLog) FDebugLog(text);
}

// Works on its own copy of the query and puts the session id first, the caller's values next and
// the page size and time last. Names are joined as they are and only values are encoded, so "My
// Cards" becomes My%20Cards. The time in milliseconds makes addresses of the same call differ, so
// they are no use as keys.
QString TTgcClient::Address(const QString& base, const QString& path, TQuery query) const {
    if (!FSessionId.isEmpty()) query.insert(query.begin(), {QStringLiteral("session_id"), FSessionId});
    query.emplace_back(QStringLiteral("_items_per_page"), QString::number(ItemsPerPage));
    query.emplace_back(QStringLiteral("Timestamp"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    QStringList items;
    for (const auto& [name, value] : query)
        items.append(name + u'=' + QString::fromLatin1(QUrl::toPercentEncoding(value)));
    return base + path + u'?' + items.join(u'&');
}

QString TTgcClient::MaskedAddress(QString address) const {
    // Without this return the replace calls would search for an empty text, and Qt would then put
    // the mask between all the characters.
    if (FSessionId.isEmpty()) return address;
    // The id can appear in two spellings, encoded in an address and raw in a reply or a path, so
    // both are replaced. For an id that needs no encoding the first pass already finds them all.
    address.replace(QString::fromLatin1(QUrl::toPercentEncoding(FSessionId)), Masked);
    return address.replace(FSessionId, Masked);
}

// Compares the scheme and the host, the host without regard to case. An address starting with "//"
// has no scheme and is refused, so a "file_uri" must go through FileAddress first. The check for
// an empty host matters because two addresses without a host would otherwise compare as equal.
bool TTgcClient::IsServiceAddress(const QString& address) const {
    const QUrl url(address);
    const QUrl site(FSite);
    return (url.scheme() == u"https" || url.scheme() == site.scheme()) && !url.host().isEmpty() &&
           url.host().compare(site.host(), Qt::CaseInsensitive) == 0;
}

QString TTgcClient::FileAddress(const QString& fileUri) const {
    QString address = fileUri;
    if (address.startsWith(QStringLiteral("//"))) address.prepend(QUrl(FSite).scheme() + u':');
    address += address.contains(u'?') ? u'&' : u'?';
    return address + QStringLiteral("session_id=") + QString::fromLatin1(QUrl::toPercentEncoding(FSessionId));
}

// The one way out to the service for every call of this class. An empty Error in the reply means
// success, and callers test just that, so each failure path here has to supply some text.
TTgcClient::TReply TTgcClient::Request(const QString& method, const QString& address,
                                       const std::vector<THttpFormField>& form) {
    Debug(method + u' ' + MaskedAddress(address));
    const THttpReply reply = SendHttpRequest(method, address, form);
    if (!reply.Ok) return {{}, MaskedAddress(reply.ErrorText)};
    // The session reply names the new session: it is shown once the id is known and masked.
    if (!address.endsWith(QStringLiteral("/session"))) Debug(MaskedAddress(QString::fromUtf8(reply.Body)));
    // Looked at before the HTTP status, so that the service's own message is reported rather than
    // a bare status number. The mere presence of "error" counts, even with a null value, and an
    // empty message is replaced so that Error is never empty.
    if (const std::optional<TJson> json = ParsedReply(reply.Body); json && json->contains("error")) {
        const TJson& error = (*json)["error"];
        const QString message = error.is_object() ? Text(error, "message") : QString();
        return {{}, message.isEmpty() ? QStringLiteral("The service answered with an error") : message};
    }
    if (!reply.IsSuccess()) return {{}, QStringLiteral("The service answered with HTTP status %1").arg(reply.Status)};
    return {reply.Body, {}};
}

// Asks for page after page and gathers the items in the order received. A failure on any page
// discards what the earlier ones gave, so callers never take part of a list for the whole.
template <typename T, typename TRead>
TTgcAnswer<std::vector<T>> TTgcClient::ReadList(const QString& base, const QString& path, TQuery query, TRead read) {
    TTgcAnswer<std::vector<T>> answer;
    for (int page = 1;; ++page) {
        // A fresh copy for each page; adding to the query itself would pile up one page number per
        // round.
        TQuery pageQuery = query;
        pageQuery.emplace_back(QStringLiteral("_page_number"), QString::number(page));
        const TReply reply = Request(QStringLiteral("GET"), Address(base, path, pageQuery));
        if (!reply.Error.isEmpty()) return {{}, reply.Error};
        const std::optional<TJson> json = ParsedReply(reply.Body);
        if (!json) return {{}, QStringLiteral("The service's answer is no JSON")};
        const TJson& result = Result(*json);
        if (result.contains("items") && result["items"].is_array())
            for (const TJson& item : result["items"]) answer.Value.push_back(read(item));
        // The choice yields a copy, which the reference keeps alive to the end of the round.
        // Without paging data the total reads as 0.
        const TJson& paging = result.contains("paging") ? result["paging"] : TJson::object();
        const int totalPages = Text(paging, "total_pages").toInt();
        // The total is read anew from each page. With 3 pages the loop returns after page 3; with
        // a total of 0 it returns after page 1.
        if (page >= totalPages) return answer;
    }
}

TTgcAnswer<bool> TTgcClient::Login(const QString& userName, const QString& password, const QString& apiKey) {
    // The old session is ended while its id is still known, since Logout needs the id for its
    // address.
    if (IsLoggedIn()) Logout();
    Debug(QStringLiteral("Login request: username=%1 password=%2 api_key_id=%3").arg(userName, Masked, apiKey));
    FSessionId.clear();
    FUserId.clear();
    // The address is built without Address, and the user's data travel as form fields, so the
    // request line that Request logs does not contain them.
    const TReply reply = Request(QStringLiteral("POST"), FApiBase + QStringLiteral("/session"),
                                 {{QStringLiteral("username"), userName, {}},
                                  {QStringLiteral("password"), password, {}},
                                  {QStringLiteral("api_key_id"), apiKey, {}}});
    if (!reply.Error.isEmpty()) return {false, reply.Error};
    if (const std::optional<TJson> json = ParsedReply(reply.Body)) {
        FSessionId = Text(Result(*json), "id");
        FUserId = Text(Result(*json), "user_id");
    }
    // The line reader is a second try, used when the JSON gave no complete pair of ids. It
    // replaces both ids, including one that the JSON did give.
    if (!IsLoggedIn()) std::tie(FSessionId, FUserId) = SessionFromLines(reply.Body);
    // A session id without a user id, or the reverse, is a failed login. Clearing both keeps
    // Address from adding half a login to later calls.
    if (!IsLoggedIn()) {
        FSessionId.clear();
        FUserId.clear();
        Debug(QString::fromUtf8(reply.Body));
        return {false, QStringLiteral("Login error")};
    }
    // Request leaves this reply out of the log, so it is written here, now that FSessionId is set
    // and MaskedAddress can hide it.
    Debug(MaskedAddress(QString::fromUtf8(reply.Body)));
    return {true, {}};
}

// The request goes out before the ids are cleared, because the address and its masking need them.
// Its result is ignored: this object forgets the session even if the service could not be reached.
// Without a session nothing is sent, so a second call is harmless.
void TTgcClient::Logout() {
    if (!FSessionId.isEmpty()) (void)Request(QStringLiteral("DELETE"), FApiBase + QStringLiteral("/session/") + FSessionId);
    FSessionId.clear();
    FUserId.clear();
}

TTgcAnswer<QString> TTgcClient::RootFolderId() {
    const TReply reply = Request(QStringLiteral("GET"), Address(FApiBase, QStringLiteral("/user/") + FUserId,
                                                                {{QStringLiteral("include_relationships"), QStringLiteral("1")}}));
    if (!reply.Error.isEmpty()) return {{}, reply.Error};
    const std::optional<TJson> json = ParsedReply(reply.Body);
    // A reply that cannot be parsed, or has no such member, gives an empty id without an error;
    // callers have to look at the value as well as at IsOk.
    return {json ? Text(Result(*json), "root_folder_id") : QString(), {}};
}

TTgcAnswer<std::vector<TTgcFolder>> TTgcClient::Folders() {
    // The user id in the path comes from Login, so this call makes sense only while logged in. The
    // folders arrive as a flat list in which ParentId names the folder above.
    return ReadList<TTgcFolder>(FApiBase, QStringLiteral("/user/") + FUserId + QStringLiteral("/folders"), {},
                                [](const TJson& item) {
                                    return TTgcFolder{Text(item, "name"), Text(item, "id"), Text(item, "user_id"),
                                                      Text(item, "parent_id")};
                                });
}

namespace {
// An item without a name or an id still gives an entry, with empty text in that place.
TTgcNamed NamedItem(const TJson& item) { return {Text(item, "name"), Text(item, "id")}; }
}  // namespace

TTgcAnswer<std::vector<TTgcNamed>> TTgcClient::Designers() {
    return ReadList<TTgcNamed>(FApiBase, QStringLiteral("/user/") + FUserId + QStringLiteral("/designers"), {}, NamedItem);
}

TTgcAnswer<std::vector<TTgcNamed>> TTgcClient::Games(const QString& designerId) {
    return ReadList<TTgcNamed>(FApiBase, QStringLiteral("/designer/") + designerId + QStringLiteral("/games"), {},
                               NamedItem);
}

TTgcAnswer<std::vector<TTgcRemoteDeck>> TTgcClient::Decks(const QString& gameId) {
    // The "cards" relationship is kept as CardsPath, the path that DeckCards takes to list the
    // deck's cards. It is empty when the reply has no relationships.
    return ReadList<TTgcRemoteDeck>(
        FApiBase, QStringLiteral("/game/") + gameId + QStringLiteral("/decks"),
        {{QStringLiteral("include_relationships"), QStringLiteral("1")},
         {QStringLiteral("_include_relationships"), QStringLiteral("1")}},
        [](const TJson& item) {
            const TJson& relationships = item.contains("_relationships") ? item["_relationships"] : TJson::object();
            return TTgcRemoteDeck{Text(item, "name"), Text(item, "id"), Text(relationships, "cards")};
        });
}

TTgcAnswer<std::vector<TTgcNamed>> TTgcClient::DeckCards(const QString& cardsPath) {
    // The path is appended to the site and not to the API base, so one that already has the "/api"
    // part does not get it twice.
    return ReadList<TTgcNamed>(FSite, cardsPath, {}, NamedItem);
}

TTgcAnswer<TTgcRemoteCard> TTgcClient::Card(const QString& cardId) {
    const TReply reply = Request(QStringLiteral("GET"), Address(FApiBase, QStringLiteral("/card/") + cardId, {}));
    if (!reply.Error.isEmpty()) return {{}, reply.Error};
    const std::optional<TJson> json = ParsedReply(reply.Body);
    if (!json) return {{}, QStringLiteral("The service's answer is no JSON")};
    const TJson& result = Result(*json);
    // The id is the one asked for, not read back from the reply; the other members are empty where
    // the reply lacks them.
    return {{Text(result, "name"), cardId, Text(result, "face_id"), Text(result, "back_id")}, {}};
}

TTgcAnswer<QString> TTgcClient::FileUri(const QString& fileId) {
    const TReply reply = Request(QStringLiteral("GET"), Address(FApiBase, QStringLiteral("/file/") + fileId, {}));
    if (!reply.Error.isEmpty()) return {{}, reply.Error};
    const std::optional<TJson> json = ParsedReply(reply.Body);
    // The value goes to FileAddress to become a full address. As in RootFolderId, an empty value
    // can come without an error.
    return {json ? Text(Result(*json), "file_uri") : QString(), {}};
}

// All values travel in the query of the POST and no form is sent. The answer says only whether it
// worked; the new folder's id has to be found through Folders.
TTgcAnswer<bool> TTgcClient::CreateFolder(const QString& name, const QString& parentId) {
    const TReply reply = Request(QStringLiteral("POST"), Address(FApiBase, QStringLiteral("/folder"),
                                                                 {{QStringLiteral("name"), name},
                                                                  {QStringLiteral("user_id"), FUserId},
                                                                  {QStringLiteral("parent_id"), parentId}}));
    return {reply.Error.isEmpty(), reply.Error};
}

namespace {
// Shared by the calls that create something. An earlier error passes through unchanged, and a
// reply without an id becomes an error of its own, so a successful answer always has a usable id.
TTgcAnswer<QString> ResultId(const QByteArray& body, const QString& error) {
    if (!error.isEmpty()) return {{}, error};
    const std::optional<TJson> json = ParsedReply(body);
    const QString id = json ? Text(Result(*json), "id") : QString();
    return {id, id.isEmpty() ? QStringLiteral("The service's answer holds no id") : QString()};
}
}  // namespace

TTgcAnswer<QString> TTgcClient::CreateDeck(const QString& gameId, const QString& name, const QString& identity,
                                           bool proofed, const QString& backFileId) {
    TQuery query{{QStringLiteral("name"), name},
                 {QStringLiteral("identity"), identity},
                 {QStringLiteral("game_id"), gameId},
                 {QStringLiteral("quantity"), QStringLiteral("1")}};
    // Optional values are left out of the query instead of being sent as 0 or as empty text.
    if (proofed) query.emplace_back(QStringLiteral("has_proofed_back"), QStringLiteral("1"));
    if (!backFileId.isEmpty()) query.emplace_back(QStringLiteral("back_id"), backFileId);
    const TReply reply = Request(QStringLiteral("POST"), Address(FApiBase, QStringLiteral("/deck"), query));
    return ResultId(reply.Body, reply.Error);
}

TTgcAnswer<bool> TTgcClient::DeleteDeck(const QString& deckId) {
    const TReply reply = Request(QStringLiteral("DELETE"), Address(FApiBase, QStringLiteral("/deck/") + deckId, {}));
    return {reply.Error.isEmpty(), reply.Error};
}

TTgcAnswer<QString> TTgcClient::CreateCard(const QString& deckId, const QString& name, bool proofed,
                                           const QString& faceFileId, const QString& backFileId) {
    TQuery query{{QStringLiteral("name"), name}, {QStringLiteral("deck_id"), deckId}, {QStringLiteral("quantity"), QStringLiteral("1")}};
    if (proofed) {
        query.emplace_back(QStringLiteral("has_proofed_face"), QStringLiteral("1"));
        query.emplace_back(QStringLiteral("has_proofed_back"), QStringLiteral("1"));
    }
    query.emplace_back(QStringLiteral("face_id"), faceFileId);
    // The two values belong together: "back_from" is sent only when the card brings a back image
    // of its own.
    if (!backFileId.isEmpty()) {
        query.emplace_back(QStringLiteral("back_from"), QStringLiteral("Card"));
        query.emplace_back(QStringLiteral("back_id"), backFileId);
    }
    const TReply reply = Request(QStringLiteral("POST"), Address(FApiBase, QStringLiteral("/card"), query));
    return ResultId(reply.Body, reply.Error);
}

TTgcAnswer<QString> TTgcClient::UploadFile(const QString& folderId, const QString& name, const QString& fileName) {
    // The session id is sent as a form field, because this address is built without Address, which
    // would otherwise add it. The last field has no text and names the file to send.
    const TReply reply = Request(QStringLiteral("POST"), FApiBase + QStringLiteral("/file"),
                                 {{QStringLiteral("session_id"), FSessionId, {}},
                                  {QStringLiteral("name"), name, {}},
                                  {QStringLiteral("folder_id"), folderId, {}},
                                  {QStringLiteral("file"), {}, fileName}});
    // The id returned is the one FileUri looks up and CreateDeck and CreateCard take for their
    // images.
    TTgcAnswer<QString> id = ResultId(reply.Body, reply.Error);
    if (id.IsOk()) Debug(QStringLiteral("File uploaded: ") + id.Value);
    return id;
}

}  // namespace tavomir
