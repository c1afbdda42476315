// The program's downloads: relative names in the data folder, failures reported as failures.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/Downloads.h"
#include "platform/SettingsFile.h"
#include "support/LocalHttpServer.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::ReadAll;
using testing::TLocalHttpServer;

TEST(Downloads, RelativeNamesLandInTheDataFolder) {
    TLocalHttpServer server({{"/Tavomir.ver", TLocalHttpServer::Response(200, "1.2.3")}});
    // The name is appended without a separator, so DataFolder() has to end with one.
    const QString inDataFolder = DataFolder() + "download-test.ver";
    // This folder outlives the test: a file left by an earlier run could pass for the new
    // download.
    QFile::remove(inDataFolder);
    EXPECT_TRUE(DownloadFile(server.Url("/Tavomir.ver"), "download-test.ver"));
    EXPECT_EQ(ReadAll(inDataFolder), "1.2.3");
    // Removed before the ASSERT below, which would leave the test early and the file behind.
    QFile::remove(inDataFolder);
    ASSERT_FALSE(server.Requests().isEmpty());
    EXPECT_TRUE(server.Requests().first().contains("User-Agent: test_platform"));
}

TEST(Downloads, AnErrorPageIsAFailure) {
    TLocalHttpServer server({{"/list.txt", TLocalHttpServer::Response(200, "a\nb\n")}});
    QTemporaryDir folder;
    const QString target = folder.filePath("list.txt");
    // The server has no entry for this path and answers 404; no target file may appear.
    const TFileResult notFound = DownloadFile(server.Url("/missing.txt"), target);
    EXPECT_FALSE(notFound);
    EXPECT_EQ(notFound.Reason(), "Download failed <" + server.Url("/missing.txt") + ">: HTTP status 404");
    EXPECT_FALSE(QFile::exists(target));
    // Both calls write the same target, so the second one also has to cope with a file already
    // there.
    EXPECT_TRUE(WinInetDownload(server.Url("/list.txt"), target));
    EXPECT_TRUE(CurlDownload(server.Url("/list.txt"), target));
    EXPECT_EQ(ReadAll(target), "a\nb\n");
    // The refused ftp address leaves the content of the earlier download in place.
    EXPECT_FALSE(CurlDownloadInDataFolder("ftp://127.0.0.1/list.txt", target));
    EXPECT_EQ(ReadAll(target), "a\nb\n");
}

TEST(Downloads, NothingIsFetchedToBeRun) {
    EXPECT_TRUE(HasCurl());
    EXPECT_TRUE(HasSslLibraries());
    EXPECT_TRUE(DownloadCurl());
    EXPECT_TRUE(DownloadSslLibraries());
    EXPECT_FALSE(IsRunningOnWine());
    // Chrome need not be installed: an empty path passes, but a path that is given must be
    // executable.
    const QString chrome = ChromeExePath();
    EXPECT_TRUE(chrome.isEmpty() || QFileInfo(chrome).isExecutable());
}

}  // namespace
}  // namespace tavomir
