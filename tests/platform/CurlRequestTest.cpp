// REST requests through libcurl against a server of the test's own on 127.0.0.1: methods, the
// multipart form with a file, replies with any status, and what is refused.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/CurlRequest.h"
#include "support/LocalHttpServer.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::TLocalHttpServer;

// A reply that arrives sets Ok whatever its status, while IsSuccess() also looks at the status:
// the 500 below gives Ok true, IsSuccess() false and still hands over its body "broken".
TEST(CurlRequest, MethodsAndRepliesOfAnyStatus) {
    TLocalHttpServer server({{"/api/list?page=1", TLocalHttpServer::Response(200, R"({"result":1})")},
                             {"/api/deck/7", TLocalHttpServer::Response(500, "broken")}});
    const THttpReply list = SendHttpRequest(QStringLiteral("GET"), server.Url(QStringLiteral("/api/list?page=1")));
    EXPECT_TRUE(list.IsSuccess());
    EXPECT_EQ(list.Body, QByteArray(R"({"result":1})"));
    const THttpReply removed = SendHttpRequest(QStringLiteral("DELETE"), server.Url(QStringLiteral("/api/deck/7")));
    EXPECT_TRUE(removed.Ok);
    EXPECT_FALSE(removed.IsSuccess());
    EXPECT_EQ(removed.Status, 500);
    EXPECT_EQ(removed.Body, QByteArray("broken"));
    // Asserted, since the index 1 below needs two entries. Requests are kept in order of arrival,
    // so that entry is the DELETE; the space after the 7 ends the path, so /api/deck/70 would not
    // match.
    ASSERT_EQ(server.Requests().size(), 2);
    EXPECT_TRUE(server.Requests()[1].startsWith("DELETE /api/deck/7 "));
}

TEST(CurlRequest, AFormGoesAsMultipartWithItsFile) {
    QTemporaryDir folder;
    const QString card = testing::WriteFile(folder.filePath(QStringLiteral("card 1.png")), "PNGBYTES");
    TLocalHttpServer server({{"/api/file", TLocalHttpServer::Response(200, R"({"result":{"id":"F1"}})")}});
    // A field holds a name, a value and a file path: the first sends its value and has no path,
    // the second leaves the value empty and sends the file's content.
    const THttpReply reply = SendHttpRequest(QStringLiteral("POST"), server.Url(QStringLiteral("/api/file")),
                                             {{QStringLiteral("name"), QStringLiteral("a \"b\" & c"), {}},
                                              {QStringLiteral("file"), {}, card}});
    ASSERT_TRUE(reply.IsSuccess()) << reply.ErrorText.toStdString();
    const QByteArray request = server.Requests().value(0);
    EXPECT_TRUE(request.startsWith("POST /api/file "));
    EXPECT_TRUE(request.contains("multipart/form-data"));
    // Quotes and ampersand arrive unescaped in the part's body. The empty line before them ends
    // the part's headers.
    EXPECT_TRUE(request.contains("name=\"name\"\r\n\r\na \"b\" & c\r\n"));
    EXPECT_TRUE(request.contains("PNGBYTES"));

    // An unreadable file fails the whole call before anything is sent, so the server's count stays
    // at the one request from above.
    const THttpReply missing = SendHttpRequest(QStringLiteral("POST"), server.Url(QStringLiteral("/api/file")),
                                               {{QStringLiteral("file"), {}, folder.filePath(QStringLiteral("none.png"))}});
    EXPECT_FALSE(missing.Ok);
    EXPECT_TRUE(missing.ErrorText.contains(QStringLiteral("none.png")));
    EXPECT_EQ(server.Requests().size(), 1);
}

TEST(CurlRequest, OnlyHttpAndHttpsAndNoReplyIsAnError) {
    const THttpReply file = SendHttpRequest(QStringLiteral("GET"), QStringLiteral("file:///etc/passwd"));
    EXPECT_FALSE(file.Ok);
    EXPECT_TRUE(file.Body.isEmpty());
    // Bounds the wait to 2 seconds where the connection to port 1 is not refused at once.
    TDownloadOptions quick;
    quick.ConnectTimeoutSeconds = 2;
    const THttpReply closed = SendHttpRequest(QStringLiteral("GET"), QStringLiteral("http://127.0.0.1:1/x"), {}, quick);
    EXPECT_FALSE(closed.Ok);
    // Status 0 means that no HTTP reply came, unlike the 500 above.
    EXPECT_EQ(closed.Status, 0);
    EXPECT_TRUE(closed.ErrorText.contains(QStringLiteral("127.0.0.1:1/x")));
}

}  // namespace
}  // namespace tavomir
