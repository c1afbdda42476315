// The Game Crafter's REST calls against a server of the test's own on 127.0.0.1: the login and
// its session, percent-encoded queries, every page of a list, masked debug lines, error replies
// and the multipart upload.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "support/LocalHttpServer.h"
#include "support/TestFiles.h"
#include "table/TTgcClient.h"

namespace tavomir {
namespace {

using testing::TLocalHttpServer;

// Wraps a JSON body in a reply with status 200, the form in which the test server keeps its
// answers.
QByteArray Ok(const QByteArray& json) { return TLocalHttpServer::Response(200, json); }

// Gives each test its own server, which answers by path from a fixed map. Derived fixtures pass
// further paths to the constructor, and the login and logout replies are added to them.
class TgcClientTest : public ::testing::Test {
protected:
    explicit TgcClientTest(QMap<QByteArray, QByteArray> extra = {}) : Server(Responses(std::move(extra))) {}

    // Static because it runs while Server is still being constructed. insert replaces an equal
    // key, so the two session replies win over entries of the same path in extra.
    static QMap<QByteArray, QByteArray> Responses(QMap<QByteArray, QByteArray> extra) {
        // The slash in the session id makes encoding visible: it stays a slash in the logout path
        // but has to become %2F in a query.
        extra.insert("/api/session", Ok(R"({"result":{"id":"S-1/x","user_id":"U7"}})"));
        extra.insert("/api/session/S-1/x", Ok(R"({"result":{"success":1}})"));
        return extra;
    }

    // The log is attached before the login so that the login's own lines are caught too. It
    // captures this, so the client must not outlive the fixture. EXPECT_TRUE is used because
    // ASSERT_TRUE can't stand in a function that returns a value.
    TTgcClient LoggedIn() {
        TTgcClient client(Server.Url(QStringLiteral("/api")), Server.Url({}));
        client.SetDebugLog([this](const QString& line) { Debug.append(line); });
        EXPECT_TRUE(client.Login(QStringLiteral("me"), QStringLiteral("pa ss"), QStringLiteral("KEY")).IsOk());
        return client;
    }

    TLocalHttpServer Server;
    QStringList Debug;
};

TEST_F(TgcClientTest, TheLoginKeepsItsSecretsOutOfTheDebugLines) {
    TTgcClient client = LoggedIn();
    EXPECT_TRUE(client.IsLoggedIn());
    EXPECT_EQ(client.UserId(), QStringLiteral("U7"));
    // value(0) gives an empty array when no request arrived, so the checks below fail instead of
    // reading out of range.
    const QByteArray login = Server.Requests().value(0);
    EXPECT_TRUE(login.contains("name=\"password\"\r\n\r\npa ss\r\n"));  // sent in the form, not the address
    EXPECT_TRUE(login.startsWith("POST /api/session "));
    (void)client.Folders();
    // The logout has to be the last call here, as the DELETE is looked for in the last request.
    client.Logout();
    EXPECT_FALSE(client.IsLoggedIn());
    EXPECT_TRUE(Server.Requests().last().startsWith("DELETE /api/session/S-1/x "));
    // Joined so that one search covers every line. Looking for "S-1" alone catches the session id
    // both as S-1/x and as S-1%2Fx.
    const QString lines = Debug.join(u'\n');
    EXPECT_FALSE(lines.contains(QStringLiteral("pa ss")));
    EXPECT_FALSE(lines.contains(QStringLiteral("S-1")));
    EXPECT_TRUE(lines.contains(QStringLiteral("session_id=***")));
}

TEST_F(TgcClientTest, AFailedLoginLeavesNoSession) {
    // Needs a server of its own, since the fixture's accepts every login. The error text must come
    // from the JSON body of the 401 reply.
    TLocalHttpServer refusing({{"/api/session", TLocalHttpServer::Response(401, R"({"error":{"message":"Bad key"}})")}});
    TTgcClient client(refusing.Url(QStringLiteral("/api")), refusing.Url({}));
    const TTgcAnswer<bool> login = client.Login(QStringLiteral("me"), QStringLiteral("x"), QStringLiteral("K"));
    EXPECT_FALSE(login.IsOk());
    EXPECT_EQ(login.Error, QStringLiteral("Bad key"));
    EXPECT_FALSE(client.IsLoggedIn());
}

// Adds a designers list that claims two pages, a games list under an encoded path and a deck call
// that fails with 500.
class TgcListTest : public TgcClientTest {
protected:
    TgcListTest()
        : TgcClientTest({{"/api/user/U7/designers",
                          Ok(R"({"result":{"items":[{"name":"Ann","id":"D1"}],"paging":{"total_pages":2}}})")},
                         {"/api/designer/D%201/games", Ok(R"({"result":{"items":[{"name":"G","id":3}]}})")},
                         {"/api/deck", TLocalHttpServer::Response(500, R"({"error":{"message":"No game"}})")}}) {}
};

TEST_F(TgcListTest, ListsFollowEveryPageAndQueriesAreEncoded) {
    TTgcClient client = LoggedIn();
    const TTgcAnswer<std::vector<TTgcNamed>> designers = client.Designers();
    ASSERT_TRUE(designers.IsOk());
    // The server picks its reply by path alone, so both pages bring the same single entry: 1 + 1 =
    // 2.
    EXPECT_EQ(designers.Value.size(), 2u);  // the second page answered too
    const QByteArray second = Server.Requests().last();
    EXPECT_TRUE(second.contains("_page_number=2"));
    EXPECT_TRUE(second.contains("_items_per_page=100"));
    EXPECT_TRUE(second.contains("session_id=S-1%2Fx"));

    // The space in "D 1" must be sent as %20, or the path would not match the reply set up for it.
    // The reply holds the id as the number 3, which is read as the text "3".
    const TTgcAnswer<std::vector<TTgcNamed>> games = client.Games(QStringLiteral("D 1"));
    ASSERT_TRUE(games.IsOk()) << games.Error.toStdString();
    ASSERT_EQ(games.Value.size(), 1u);
    EXPECT_EQ(games.Value[0].Id, QStringLiteral("3"));

    const TTgcAnswer<QString> deck =
        client.CreateDeck(QStringLiteral("3"), QStringLiteral("Heroes & Co"), QStringLiteral("PokerDeck"), true, {});
    // The refused call still reached the server, so its fields can be checked. An ampersand left
    // bare in "Heroes & Co" would end the name field early; the match also fixes the order of the
    // fields.
    EXPECT_EQ(deck.Error, QStringLiteral("No game"));
    EXPECT_TRUE(Server.Requests().last().contains("name=Heroes%20%26%20Co&identity=PokerDeck&game_id=3&quantity=1&has_proofed_back=1"));
}

TEST_F(TgcClientTest, AnUploadSendsTheFileAndReadsItsId) {
    QTemporaryDir folder;
    // WriteFile hands back the path it wrote, which the upload takes as its third argument, after
    // the folder id and the name to show.
    const QString card = testing::WriteFile(folder.filePath(QStringLiteral("Cardpkr00000001.png")), "CARD1");
    TLocalHttpServer files({{"/api/session", Ok(R"({"result":{"id":"S2","user_id":"U"}})")},
                            {"/api/file", Ok(R"({"result":{"id":"F9"}})")}});
    TTgcClient client(files.Url(QStringLiteral("/api")), files.Url({}));
    ASSERT_TRUE(client.Login(QStringLiteral("me"), QStringLiteral("p"), QStringLiteral("K")).IsOk());
    const TTgcAnswer<QString> id = client.UploadFile(QStringLiteral("FOLD"), QStringLiteral("Cardpkr00000001.png"), card);
    EXPECT_EQ(id.Value, QStringLiteral("F9"));
    // Copied before the failing upload below, so that last() is certain to be the request that
    // carried the file.
    const QByteArray upload = files.Requests().last();
    EXPECT_TRUE(upload.contains("name=\"folder_id\"\r\n\r\nFOLD\r\n"));
    EXPECT_TRUE(upload.contains("CARD1"));
    // A local file that can't be opened comes back as a failed answer.
    EXPECT_FALSE(client.UploadFile(QStringLiteral("FOLD"), QStringLiteral("x"), folder.filePath(QStringLiteral("none"))).IsOk());
}

TEST(TgcClientAddresses, OnlyTheServicesHostServesImages) {
    // Nothing is sent here: the addresses are only compared with the client's own. Another host
    // and a local file address are both refused.
    const TTgcClient client(QStringLiteral("https://www.example.com/api"), QStringLiteral("https://www.example.com"));
    EXPECT_TRUE(client.IsServiceAddress(QStringLiteral("https://www.example.com/files/a.png")));
    EXPECT_FALSE(client.IsServiceAddress(QStringLiteral("https://elsewhere.net/a.png")));
    EXPECT_FALSE(client.IsServiceAddress(QStringLiteral("file:///etc/passwd")));
}

}  // namespace
}  // namespace tavomir
