// Downloads from a server of the test's own on 127.0.0.1: success, error statuses, redirects,
// bodies cut short, refused addresses and Cancel.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <vector>

#include "platform/CurlDownload.h"
#include "support/LocalHttpServer.h"
#include "support/SettingsHome.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ReadAll;
using testing::TLocalHttpServer;

class CurlDownload : public ::testing::Test {
protected:
    CurlDownload()
        : Server({{"/ok", TLocalHttpServer::Response(200, "card data")},
                  {"/missing", TLocalHttpServer::Response(404, "<html>not here</html>")},
                  {"/broken", TLocalHttpServer::Response(500, "oops")},
                  {"/moved", TLocalHttpServer::Response(302, "", "Location: /ok\r\n")},
                  {"/to-ftp", TLocalHttpServer::Response(302, "", "Location: ftp://127.0.0.1/x\r\n")},
                  {"/short", "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\nonly ten b"},
                  {"/big", TLocalHttpServer::Response(200, QByteArray(300000, 'z'))}}) {}

    QString Target(const QString& name = "target.csv") const { return Folder.filePath(name); }

    TLocalHttpServer Server;
    QTemporaryDir Folder;
};

TEST(CurlDownloadAddresses, HttpAddressesAreToldApart) {
    EXPECT_TRUE(IsHttpUrl("http://example.org/a.csv"));
    EXPECT_TRUE(IsHttpUrl("HTTPS://x"));
    EXPECT_FALSE(IsHttpUrl("ftp://x"));
    EXPECT_FALSE(IsHttpUrl(" http://x"));
    EXPECT_FALSE(IsHttpUrl("C:/http://"));
}

TEST_F(CurlDownload, SuccessWritesTheBody) {
    TDownloadOptions options;
    options.UserAgent = "tavomir-test";
    const TDownloadResult result = DownloadToFile(Server.Url("/ok"), Target(), options);
    EXPECT_TRUE(result.Ok) << result.ErrorText.toStdString();
    EXPECT_EQ(result.HttpStatus, 200);
    EXPECT_EQ(ReadAll(Target()), "card data");
    ASSERT_FALSE(Server.Requests().isEmpty());
    EXPECT_TRUE(Server.Requests().first().contains("User-Agent: tavomir-test"));

    EXPECT_TRUE(DownloadToFile(Server.Url("/moved"), Target("moved.csv")).Ok);
    EXPECT_EQ(ReadAll(Target("moved.csv")), "card data");
    EXPECT_TRUE(DownloadToFile(Server.Url("/big"), Target("big.csv")).Ok);
    EXPECT_EQ(ReadAll(Target("big.csv")).size(), 300000);
}

TEST_F(CurlDownload, FailuresLeaveTheOldFileAlone) {
    {
        QFile old(Target());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old data");
    }
    const struct {
        const char* Path;
        long Status;
    } cases[] = {{"/missing", 404}, {"/broken", 500}, {"/short", 200}, {"/to-ftp", 302}};
    for (const auto& test : cases) {
        const TDownloadResult result = DownloadToFile(Server.Url(test.Path), Target());
        EXPECT_FALSE(result.Ok) << test.Path;
        EXPECT_EQ(result.HttpStatus, test.Status) << test.Path;
        EXPECT_TRUE(result.ErrorText.contains(Server.Url(test.Path))) << result.ErrorText.toStdString();
        EXPECT_EQ(ReadAll(Target()), "old data") << test.Path;
    }
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files), QStringList({"target.csv"}));  // no leftovers
}

TEST_F(CurlDownload, RefusedAddressesAndTargets) {
    for (const QString& address : {QString("ftp://127.0.0.1/x"), QString("file:///etc/hostname"),
                                   QString("no address"), QString("")}) {
        const TDownloadResult result = DownloadToFile(address, Target());
        EXPECT_FALSE(result.Ok) << address.toStdString();
        EXPECT_EQ(result.HttpStatus, 0);
    }
    EXPECT_FALSE(QFile::exists(Target()));
    EXPECT_FALSE(DownloadToFile(Server.Url("/ok"), Folder.filePath("no/such/folder/x.csv")).Ok);

    // A port nobody listens on: the server's own port once it has stopped.
    QString deadAddress;
    {
        TLocalHttpServer stopped({});
        deadAddress = stopped.Url("/ok");
    }
    EXPECT_FALSE(DownloadToFile(deadAddress, Target()).Ok);
}

// A server that sends a few bytes and then nothing more: the download stops at the low-speed
// limit and says it timed out, naming the address; the old file stays.
TEST(CurlDownloadTimeouts, SlowAndSilentServersTimeOut) {
    TLocalHttpServer server({{"/slow", "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nfour"}}, {"/slow"});
    QTemporaryDir folder;
    const QString target = testing::WriteFile(folder.filePath("slow.csv"), "old data");
    TDownloadOptions options;
    options.LowSpeedBytes = 1000;
    options.StallSeconds = 1;
    const TDownloadResult result = DownloadToFile(server.Url("/slow"), target, options);
    EXPECT_FALSE(result.Ok);
    EXPECT_EQ(result.ErrorText, QStringLiteral("Download failed <%1>: timed out: fewer than 1000 bytes a second for 1 seconds")
                                    .arg(server.Url("/slow")));
    EXPECT_EQ(ReadAll(target), "old data");
}

// Bodies that never end, claim a gigabyte or trickle just above the low-speed limit: each stops
// at its cap with a reason naming the address, and the old file stays.
TEST(CurlDownloadCaps, EndlessLargeAndTricklingBodiesStopAtTheirCaps) {
    const QByteArray endless = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    TLocalHttpServer server({{"/huge", "HTTP/1.1 200 OK\r\nContent-Length: 1073741824\r\n\r\nstart"}}, {"/huge"},
                            {{"/endless", {endless, QByteArray(64 * 1024, 'e'), 0}},
                             {"/trickle", {endless, QByteArray(1000, 't'), 100}}});
    QTemporaryDir folder;
    const QString target = testing::WriteFile(folder.filePath("big.csv"), "old data");
    const struct {
        const char* Path;
        QString Reason;
    } cases[] = {{"/endless", "larger than the download limit of 1048576 bytes (setting \"download_max_mb\")"},
                 {"/trickle", "timed out: not complete within 3 seconds"},
                 // Last: the server holds this one's connection until it stops.
                 {"/huge", "larger than the download limit of 1048576 bytes (setting \"download_max_mb\")"}};
    for (const auto& test : cases) {
        TDownloadOptions options;
        options.MaxBytes = 1024 * 1024;
        options.LowSpeedBytes = 1000;
        options.StallSeconds = 2;
        options.TotalSeconds = 3;
        const TDownloadResult result = DownloadToFile(server.Url(test.Path), target, options);
        EXPECT_FALSE(result.Ok) << test.Path;
        EXPECT_EQ(result.ErrorText.toStdString(),
                  QStringLiteral("Download failed <%1>: %2").arg(server.Url(test.Path), test.Reason).toStdString());
        EXPECT_EQ(ReadAll(target), "old data") << test.Path;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"big.csv"}));
}

// A body of exactly the cap is whole; one byte more is refused, whether the server announces its
// length or only closes the connection at the end.
TEST(CurlDownloadCaps, ABodyOfTheCapArrivesAndOneByteMoreIsRefused) {
    constexpr qsizetype Cap = 1024 * 1024;
    const QByteArray closing = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    TLocalHttpServer server({{"/announced", TLocalHttpServer::Response(200, QByteArray(Cap, 'a'))},
                             {"/announced-over", TLocalHttpServer::Response(200, QByteArray(Cap + 1, 'a'))},
                             {"/closed", closing + QByteArray(Cap, 'c')},
                             {"/closed-over", closing + QByteArray(Cap + 1, 'c')}});
    QTemporaryDir folder;
    const struct {
        const char* Path;
        bool Ok;
    } cases[] = {{"/announced", true}, {"/announced-over", false}, {"/closed", true}, {"/closed-over", false}};
    for (const auto& test : cases) {
        const QString target = testing::WriteFile(folder.filePath("body.csv"), "old data");
        TDownloadOptions options;
        options.MaxBytes = Cap;
        const TDownloadResult result = DownloadToFile(server.Url(test.Path), target, options);
        EXPECT_EQ(result.Ok, test.Ok) << test.Path << ": " << result.ErrorText.toStdString();
        EXPECT_EQ(ReadAll(target).size(), test.Ok ? Cap : qsizetype(8)) << test.Path;
        if (!test.Ok) {
            EXPECT_TRUE(result.ErrorText.endsWith("larger than the download limit of 1048576 bytes (setting "
                                                  "\"download_max_mb\")"))
                << result.ErrorText.toStdString();
        }
    }
}

// Without a size of its own a download takes the setting, 256 MB when the file has none.
class CurlDownloadSetting : public SettingsHomeTest {};

TEST_F(CurlDownloadSetting, TheSizeCapComesFromTheSettings) {
    EXPECT_EQ(DownloadMaxBytesSetting(), 256LL * 1024 * 1024);
    WriteSettings("[main]\ndownload_max_mb=1\n");
    EXPECT_EQ(DownloadMaxBytesSetting(), 1024 * 1024);
    TLocalHttpServer server({}, {}, {{"/endless", {"HTTP/1.1 200 OK\r\n\r\n", QByteArray(64 * 1024, 'e'), 0}}});
    QTemporaryDir folder;
    const TDownloadResult result = DownloadToFile(server.Url("/endless"), folder.filePath("x.csv"));
    EXPECT_FALSE(result.Ok);
    EXPECT_TRUE(result.ErrorText.contains("download limit of 1048576 bytes")) << result.ErrorText.toStdString();
}

// A setting of 0 or below is no way round the cap: it counts as 1 MB.
TEST_F(CurlDownloadSetting, ASettingOfZeroOrBelowCapsAtOneMegabyte) {
    TLocalHttpServer server({}, {}, {{"/endless", {"HTTP/1.1 200 OK\r\n\r\n", QByteArray(64 * 1024, 'e'), 0}}});
    QTemporaryDir folder;
    for (const char* setting : {"0", "-5"}) {
        WriteSettings(QByteArray("[main]\ndownload_max_mb=") + setting + "\n");
        ForgetFailedDownloads();
        EXPECT_EQ(DownloadMaxBytesSetting(), 1024 * 1024) << setting;
        const TDownloadResult result = DownloadToFile(server.Url("/endless"), folder.filePath("x.csv"));
        EXPECT_FALSE(result.Ok) << setting;
        EXPECT_TRUE(result.ErrorText.contains("download limit of 1048576 bytes")) << result.ErrorText.toStdString();
    }
}

// An address that failed is not asked again in the same run, so a picture on a dead server costs
// one wait, not one per card; a failure of the target or a Cancel is no fault of the address.
TEST_F(CurlDownload, AFailedAddressIsNotTriedAgainUntilTheNextRun) {
    ForgetFailedDownloads();
    const QString address = Server.Url("/missing");
    const TDownloadResult first = DownloadToFile(address, Target());
    ASSERT_FALSE(first.Ok);
    const qsizetype asked = Server.Requests().size();
    const TDownloadResult again = DownloadToFile(address, Target());
    EXPECT_FALSE(again.Ok);
    EXPECT_EQ(Server.Requests().size(), asked);
    EXPECT_TRUE(again.ErrorText.startsWith(first.ErrorText)) << again.ErrorText.toStdString();
    EXPECT_TRUE(again.ErrorText.contains("not tried again"));

    TDownloadOptions cancelled;
    cancelled.IsCancelled = [] { return true; };
    EXPECT_FALSE(DownloadToFile(Server.Url("/ok"), Target(), cancelled).Ok);
    EXPECT_FALSE(DownloadToFile(Server.Url("/ok"), Folder.filePath("no/such/folder/x.csv")).Ok);
    EXPECT_TRUE(DownloadToFile(Server.Url("/ok"), Target()).Ok);

    ForgetFailedDownloads();
    const qsizetype before = Server.Requests().size();
    EXPECT_FALSE(DownloadToFile(address, Target()).Ok);
    EXPECT_EQ(Server.Requests().size(), before + 1);
}

TEST_F(CurlDownload, CancelStopsTheTransfer) {
    TDownloadOptions options;
    options.IsCancelled = [] { return true; };
    const TDownloadResult result = DownloadToFile(Server.Url("/big"), Target(), options);
    EXPECT_FALSE(result.Ok);
    EXPECT_FALSE(QFile::exists(Target()));
}

// Environment variables set or removed for one test and put back afterwards.
class TScopedEnvironment {
public:
    TScopedEnvironment() = default;
    TScopedEnvironment(const TScopedEnvironment&) = delete;
    TScopedEnvironment& operator=(const TScopedEnvironment&) = delete;
    ~TScopedEnvironment() {
        for (auto saved = FSaved.rbegin(); saved != FSaved.rend(); ++saved) {
            if (saved->WasSet) qputenv(saved->Name, saved->Value);
            else qunsetenv(saved->Name);
        }
    }
    void Set(const char* name, const QByteArray& value) {
        Save(name);
        qputenv(name, value);
    }
    void Unset(const char* name) {
        Save(name);
        qunsetenv(name);
    }

private:
    struct TSaved {
        const char* Name;
        bool WasSet;
        QByteArray Value;
    };
    void Save(const char* name) { FSaved.push_back({name, qEnvironmentVariableIsSet(name), qgetenv(name)}); }
    std::vector<TSaved> FSaved;
};

// A proxy in the environment (here one that answers nobody) serves the world outside; this
// machine's own servers are reached directly, and the user's own no_proxy list still holds.
TEST_F(CurlDownload, LoopbackAddressesBypassTheProxy) {
    TScopedEnvironment environment;
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        environment.Set(name, "http://127.0.0.1:9");
    TDownloadOptions options;
    options.ConnectTimeoutSeconds = 5;
    const QString port = QString::number(QUrl(Server.Url("/ok")).port());
    for (const QByteArray& userList : {QByteArray(), QByteArray("example.invalid")}) {
        ForgetFailedDownloads();  // each proxy setting is a run of its own
        environment.Set("no_proxy", userList);
        environment.Unset("NO_PROXY");
        for (const QString& host : {QString("127.0.0.1"), QString("localhost")}) {
            const QString address = "http://" + host + ':' + port + "/ok";
            const TDownloadResult result = DownloadToFile(address, Target(), options);
            EXPECT_TRUE(result.Ok) << address.toStdString() << ": " << result.ErrorText.toStdString();
            EXPECT_EQ(ReadAll(Target()), "card data");
        }
        // Other hosts go to the proxy, unless the user's list names them.
        const TDownloadResult outside = DownloadToFile("http://example.invalid/ok", Target("outside.csv"), options);
        EXPECT_FALSE(outside.Ok);
        EXPECT_EQ(outside.ErrorText.contains("127.0.0.1 port 9"), userList.isEmpty()) << outside.ErrorText.toStdString();
    }
}

}  // namespace
}  // namespace tavomir
