// Image parameters that name a web address: downloaded once, found again in the folder under
// the address's own name (with the extension its content gave it), failures logged; the file an
// HTML image parameter names.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "deck/ImageAddresses.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "platform/PngWriter.h"
#include "support/LocalHttpServer.h"
#include "support/TRecordingLogView.h"
#include "support/TRecordingMainWindow.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using testing::TLocalHttpServer;
using testing::WriteFile;

// Sends image names through ResolveImageUrl and ResolveImagePath and checks the returned path, the
// files left in a temporary folder and the log lines. PngBytes supplies a real encoded picture,
// Response wraps it as an HTTP answer, and a local server hands it out under chosen paths. The
// fixture ties the log to a recording view, so that a test can read what was logged. Nothing here
// leaves the machine: the addresses on other hosts are only turned into names or returned
// unchanged.
QByteArray PngBytes() {
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    return EncodePng(picture, {}).File;
}

// Content-Length is counted from the body, so a client knows where the picture ends without
// waiting for the connection to close.
QByteArray Response(const QByteArray& body) {
    return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

class ImageAddressesTest : public ::testing::Test {
protected:
    ImageAddressesTest() { Log.SetLines(&View); }
    QString LogText() const { return View.Lines.join(u'\n'); }

    QTemporaryDir Folder;
    TRecordingMainWindow Window;
    TRecordingLogView View;
    // Declared last because it takes the address of Window here and of View in the constructor:
    // members are destroyed in reverse order, so the log goes before the objects it points to.
    TLog Log{&Window};
};

TEST_F(ImageAddressesTest, AddressIsDownloadedOnceAndFoundAgain) {
    // Held by pointer so that the server can be shut down halfway through the test while the
    // folder and the log live on.
    auto server = std::make_unique<TLocalHttpServer>(
        QMap<QByteArray, QByteArray>{{"/pics/orc.png?size=2", Response(PngBytes())}, {"/pics/troll", Response(PngBytes())}});
    const QString withQuery = server->Url("/pics/orc.png?size=2");
    const QString withoutExtension = server->Url("/pics/troll");
    const QString first = ResolveImageUrl(withQuery, "line 3", Folder.path(), Log);
    // The query is part of the file name, with its question mark turned into an underscore:
    // orc.png?size=2 ends as orc.png_size=2.
    EXPECT_TRUE(first.endsWith("orc.png_size=2")) << first.toStdString();
    EXPECT_TRUE(QFileInfo(first).isFile());
    const QString troll = ResolveImageUrl(withoutExtension, "line 4", Folder.path(), Log);
    EXPECT_TRUE(troll.endsWith("troll.png")) << troll.toStdString();  // named after its content
    EXPECT_TRUE(LogText().contains("Downloading image <")) << LogText().toStdString();

    server.reset();  // later builds find the files without the server
    EXPECT_EQ(ResolveImageUrl(withQuery, "line 3", Folder.path(), Log), first);
    // The address ends in troll but the stored file in troll.png, so the second lookup has to find
    // the file without knowing its extension.
    EXPECT_EQ(ResolveImageUrl(withoutExtension, "line 4", Folder.path(), Log), troll);
    EXPECT_TRUE(LogText().contains("Using downloaded image <" + troll + ">")) << LogText().toStdString();
}

TEST_F(ImageAddressesTest, AddressesEndingAlikeKeepFilesOfTheirOwn) {
    // Both addresses end in orc.png, so the stored name must depend on more than the last part of
    // the path.
    EXPECT_NE(DownloadedImageName("https://a.example/x/orc.png"), DownloadedImageName("https://b.example/y/orc.png"));
    EXPECT_TRUE(DownloadedImageName("https://a.example/x/orc.png").endsWith("_orc.png"));
}

TEST_F(ImageAddressesTest, FailedDownloadIsLoggedAndGivesNoFile) {
    TLocalHttpServer server({});
    const QString address = server.Url("/missing.png");
    EXPECT_EQ(ResolveImageUrl(address, "line 7", Folder.path(), Log), QString());
    EXPECT_TRUE(LogText().contains("Image not found <" + address + ">")) << LogText().toStdString();
    EXPECT_TRUE(QDir(Folder.path()).entryList(QDir::Files).isEmpty());  // no half file stays
}

TEST_F(ImageAddressesTest, NamesThatAreNoAddressComeBackUnchanged) {
    EXPECT_EQ(ResolveImageUrl("art/knight.png", "line 1", Folder.path(), Log), "art/knight.png");
    EXPECT_EQ(ResolveImageUrl("ftp://host/a.png", "line 1", Folder.path(), Log), "ftp://host/a.png");
    EXPECT_TRUE(View.Lines.isEmpty());
}

TEST_F(ImageAddressesTest, HtmlImageIsFoundInTheScriptFolderByItsBareName) {
    TDeck deck;
    deck.ResetDeckSettings();
    deck.Document().WorkFolder = Folder.path() + u'/';
    WriteFile(Folder.filePath("shield.png"), PngBytes());
    // The work folder has no missing/folder in it, so the match rests on shield.png alone. A name
    // found nowhere, such as other.png, comes back as it was given.
    EXPECT_EQ(ResolveImagePath(deck, deck.CardState(), "missing/folder/shield.png", 1, Log),
              Folder.path() + "/shield.png");
    EXPECT_EQ(ResolveImagePath(deck, deck.CardState(), "other.png", 1, Log), "other.png");
}

}  // namespace
}  // namespace tavomir
