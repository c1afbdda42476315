// The Game Crafter window without a screen, against a server of the test's own: the login and
// its secrets, the account's lists, a new folder, the upload of a deck's files with its decks and
// cards, an error in the middle of an upload, deleting and downloading a deck, the settings file,
// and the main window's module entries.
#include "ui/TgcWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDirIterator>
#include <QImage>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/SettingsFile.h"
#include "support/TestFiles.h"
#include "ui/ModalAnswer.h"
#include "ui/TfrmModSGG.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// The file a multipart upload carries.
QImage UploadedImage(const QByteArray& request) {
    // Finds the header of the part named "file", then the blank line that ends the part's headers;
    // the 4 skips the two line breaks themselves. The data runs up to the line break and dashes
    // that begin the next boundary.
    const qsizetype part = request.indexOf("name=\"file\"");
    const qsizetype start = request.indexOf("\r\n\r\n", part) + 4;
    const qsizetype end = request.indexOf("\r\n--", start);
    // A request without the part or without a closing boundary gives a null image, whose size then
    // fails the caller's check. The image format is recognised from the data itself.
    return part < 0 || end < 0 ? QImage() : QImage::fromData(request.mid(start, end - start));
}

// The texts are returned in the order of the rows, so comparing them checks the sorting as well as
// the contents.
QStringList Items(const QComboBox* list) {
    QStringList items;
    for (int row = 0; row < list->count(); ++row) items.append(list->itemText(row));
    return items;
}

// Before the login only the login button works; logging out and uploading are disabled. The
// fixture's single DECK line, split at its bars, gives the two rows "Heroes" and "Pair".
TEST_F(TgcWindowTest, TheWindowStartsLoggedOutWithItsToolsPresent) {
    TfrmModTGC& dialog = OpenDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("The Game Crafter"));
    EXPECT_EQ(Child<QLabel>("lblSSL")->text(), QStringLiteral("SSL libraries are present"));
    EXPECT_EQ(Child<QLabel>("lblCurl")->text(), QStringLiteral("cURL executable is present"));
    EXPECT_FALSE(Child<QPushButton>("btnDownloadLibSLL")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("btnLogin")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("btnLogin")->isDefault());
    EXPECT_FALSE(Child<QPushButton>("btnLogout")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("btnUploadFiles")->isEnabled());
    EXPECT_EQ(Child<QComboBox>("cbCardType")->count(), 16);
    EXPECT_TRUE(Child<QRadioButton>("rbJpg")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("edtPrefix")->text(), QStringLiteral("Card"));
    auto* decks = Child<QListWidget>("clbDecks");
    ASSERT_EQ(decks->count(), 2);
    EXPECT_EQ(decks->item(0)->text(), QStringLiteral("Heroes"));
    EXPECT_EQ(decks->item(1)->text(), QStringLiteral("Pair"));
    EXPECT_EQ(decks->item(1)->checkState(), Qt::Checked);
}

TEST_F(TgcWindowTest, LoginReadsTheListsAndKeepsThePasswordAndSessionSecret) {
    OpenDialog();
    LogIn();
    ASSERT_TRUE(Dialog->LoggedIn()) << LogText().toStdString();
    // RequestsTo wants a space or a question mark right after the path, so this does not count
    // requests to "/api/session/SESSION-4711".
    const QList<QByteArray> login = RequestsTo("POST /api/session");
    ASSERT_EQ(login.size(), 1);
    // In a multipart form a field's value follows its header after a blank line and is sent as it
    // is, so the password's space and dash must arrive unchanged.
    for (const char* field : {"name=\"username\"\r\n\r\nann\r\n", "name=\"password\"\r\n\r\npass WORD-77\r\n",
                              "name=\"api_key_id\"\r\n\r\nPUBLICKEY\r\n"})
        EXPECT_TRUE(login[0].contains(field)) << field;
    EXPECT_TRUE(LogText().contains(QStringLiteral("Logged in")));
    EXPECT_TRUE(Child<QPushButton>("btnUploadFiles")->isEnabled());
    // The root folder is listed first, as "/", and the account's own folders follow.
    EXPECT_EQ(Items(Child<QComboBox>("cbFolder")), (QStringList{QStringLiteral("/"), QStringLiteral("Cards")}));
    EXPECT_EQ(Items(Child<QComboBox>("cbDesigner")), QStringList{QStringLiteral("Ann")});

    Click("btnGetGames");
    // The server answers "Zed" before "Alpha", so this order shows that the list is sorted. The
    // first entry is then the chosen one, and the decks asked for below must be those of G1.
    EXPECT_EQ(Items(Child<QComboBox>("cbGame")), (QStringList{QStringLiteral("Alpha"), QStringLiteral("Zed")}));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Games found: 2")));
    Click("btnGetDecks");
    EXPECT_EQ(Items(Child<QComboBox>("cbDeck")), QStringList{QStringLiteral("Old deck")});
    EXPECT_TRUE(LogText().contains(QStringLiteral("Decks found: 1")));
    EXPECT_EQ(RequestsTo("GET /api/game/G1/decks").size(), 1);  // "Alpha", sorted first

    Click("btnLogout");
    EXPECT_FALSE(Dialog->LoggedIn());
    EXPECT_TRUE(LogText().contains(QStringLiteral("Logged out")));
    // Logging out must also end the session at the service, not only reset the window.
    EXPECT_EQ(RequestsTo("DELETE /api/session/SESSION-4711").size(), 1);
    Dialog.reset();  // writes the settings

    // Neither the settings nor any file of the data folder holds the password.
    const QByteArray settings = testing::ReadAll(IniFile);
    EXPECT_FALSE(settings.contains(Password));
    EXPECT_TRUE(settings.contains("apikey=PUBLICKEY"));
    const QFileDevice::Permissions permissions = QFile::permissions(IniFile);
    // In Qt's permission flags 0x0077 covers reading, writing and running for the group and for
    // others. Each of those bits must be clear, while the owner's bits are not looked at.
    EXPECT_EQ(permissions.toInt() & 0x0077, 0) << "the API key's file is the user's alone";
    // The program's data folder is searched too, with its subfolders, because the password could
    // also have ended up outside the window's own settings file.
    QDirIterator data(DataFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (data.hasNext()) EXPECT_FALSE(testing::ReadAll(data.next()).contains(Password)) << data.filePath().toStdString();
}

// The masked "session_id=***" must be present, which shows that requests were really logged.
// Without it, the two absences checked next would also hold for an empty log.
TEST_F(TgcWindowTest, TheDebugLogMasksTheSecrets) {
    OpenDialog();
    LogIn(true);
    ASSERT_TRUE(Dialog->LoggedIn());
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("session_id=***"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QString::fromLatin1(Password)));
    EXPECT_FALSE(log.contains(QString::fromLatin1(SessionId)));
}

// The service's answer to the login is replaced by a 401 with a message. The log must give both
// the window's own "Login error" and the service's reason, and uploading must stay disabled.
TEST_F(TgcWindowTest, AFailedLoginStaysLoggedOut) {
    OpenDialog({{"/api/session", testing::TLocalHttpServer::Response(401, R"({"error":{"message":"Wrong key"}})")}});
    LogIn();
    EXPECT_FALSE(Dialog->LoggedIn());
    EXPECT_TRUE(LogText().contains(QStringLiteral("Login error")));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Wrong key")));
    EXPECT_FALSE(Child<QPushButton>("btnUploadFiles")->isEnabled());
}

TEST_F(TgcWindowTest, ANewFolderIsMadeInTheChosenOne) {
    OpenDialog();
    LogIn();
    // The answer is set up before the click, because the click does not return until the input
    // dialog closes. A dialog with another label is rejected, so no folder is requested and the
    // count below fails.
    AnswerNextModal<QInputDialog>([](QInputDialog& input) {
        if (input.labelText() != QStringLiteral("Input folder's name:")) return input.reject();
        input.setTextValue(QStringLiteral("New & shiny"));
        input.accept();
    });
    Click("btnCreateFolder");
    const QList<QByteArray> created = RequestsTo("POST /api/folder");
    ASSERT_EQ(created.size(), 1);
    // The ampersand must travel as %26; sent as it is, it would end the name field and start
    // another. The parent is ROOT because "/" is the folder chosen after the login.
    EXPECT_TRUE(created[0].contains("name=New%20%26%20shiny&user_id=U1&parent_id=ROOT"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Created folder <New & shiny>")));
}

// Deck "Heroes" is 1-10 with back card 11, deck "Pair" 3-4 with the same back: eleven files go
// up once each, each deck is made with card 11's file as its back, its cards with faces only.
TEST_F(TgcWindowTest, AnUploadSendsEachFileOnceAndMakesTheDecksAndCards) {
    OpenDialog();
    LogIn();
    // Making decks needs a game, and fetching the list chooses "Alpha", whose id G1 appears in the
    // deck request below.
    Click("btnGetGames");
    Click("btnUploadFiles");
    const QString log = LogText();
    EXPECT_TRUE(log.endsWith(QStringLiteral("Upload complete"))) << log.toStdString();
    // The count of saved cards covers all twelve of the script. Card 12 belongs to neither deck
    // and is no back, so it is not among the files sent.
    EXPECT_TRUE(log.contains(QStringLiteral("Card 12/12 saved")));
    const QList<QByteArray> files = RequestsTo("POST /api/file");
    ASSERT_EQ(files.size(), 11);
    // A file's name starts with the "Card" of the prefix field and ends with the card's number in
    // eight digits and the chosen format's extension. The files go up in card order, so index 10
    // is card 11, the shared back.
    EXPECT_TRUE(files[0].contains("name=\"name\"\r\n\r\nCardpkr00000001.jpg\r\n"));
    EXPECT_TRUE(files[10].contains("name=\"name\"\r\n\r\nCardpkr00000011.jpg\r\n"));
    EXPECT_TRUE(files[10].contains("name=\"folder_id\"\r\n\r\nROOT\r\n"));
    // The built card, green, in the poker card's pixels.
    const QImage sent = UploadedImage(files[0]);
    ASSERT_EQ(sent.size(), QSize(825, 1125));
    const QColor middle = sent.pixelColor(412, 562);
    // The picture was sent as a JPEG, which does not keep colours exactly, so the centre pixel is
    // checked against limits and not against pure #00FF00.
    EXPECT_TRUE(middle.green() > 200 && middle.red() < 60 && middle.blue() < 60) << middle.name().toStdString();
    const QList<QByteArray> decks = RequestsTo("POST /api/deck");
    ASSERT_EQ(decks.size(), 2);
    // FILE-9 is the id that the test's server gives for an uploaded file, so finding it here shows
    // that the answer to an upload is carried into the deck.
    EXPECT_TRUE(decks[0].contains("name=Heroes&identity=PokerDeck&game_id=G1&quantity=1&back_id=FILE-9"));
    const QList<QByteArray> cards = RequestsTo("POST /api/card");
    // Ten cards for "Heroes" and two for "Pair". Cards 3 and 4 are made once in each deck,
    // although their files were uploaded only once.
    ASSERT_EQ(cards.size(), 12);
    EXPECT_TRUE(cards[0].contains("name=Cardpkr00000001.jpg&deck_id=NEWDECK&quantity=1&face_id=FILE-9"));
    for (const QByteArray& card : cards) EXPECT_FALSE(card.contains("back_id")) << card.constData();
    EXPECT_TRUE(log.contains(QStringLiteral("Deck <Pair> created")));
    EXPECT_TRUE(log.contains(QStringLiteral("Card <Cardpkr00000004.jpg> created")));
}

// The service refuses the first card, after the files and the first deck have gone through. The
// upload must stop there: one card request, one deck request, and "Pair" never begun.
TEST_F(TgcWindowTest, AnErrorInTheMiddleIsReportedAndNeverCalledComplete) {
    OpenDialog({{"/api/card", testing::TLocalHttpServer::Response(400, R"({"error":{"message":"Card refused"}})")}});
    LogIn();
    Click("btnGetGames");
    Click("btnUploadFiles");
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Error: Card refused"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Upload complete")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("Upload NOT complete")));
    EXPECT_EQ(RequestsTo("POST /api/card").size(), 1);  // nothing more after the refusal
    EXPECT_EQ(RequestsTo("POST /api/deck").size(), 1);
}

// No games were fetched, so none is chosen. The message must come before anything is sent, so that
// no files are left at the service without a deck.
TEST_F(TgcWindowTest, UploadingIntoADeckNeedsAGame) {
    OpenDialog();
    LogIn();
    Click("btnUploadFiles");
    EXPECT_EQ(Questions.Messages, QStringList{QStringLiteral("You must select a game")});
    EXPECT_TRUE(RequestsTo("POST /api/file").isEmpty());
}

TEST_F(TgcWindowTest, DeletingADeckAsksFirst) {
    OpenDialog();
    LogIn();
    Click("btnDeleteDeck");
    EXPECT_EQ(Questions.Messages, QStringList{QStringLiteral("You must select a deck")});
    Click("btnGetGames");
    Click("btnGetDecks");
    // The answers are used up in order: the first click is refused and must send nothing, the
    // second is agreed to and deletes the deck.
    Questions.Answers = {TAnswer::No, TAnswer::Yes};
    Click("btnDeleteDeck");
    EXPECT_TRUE(RequestsTo("DELETE /api/deck/K1").isEmpty());
    Click("btnDeleteDeck");
    EXPECT_EQ(Questions.Questions, (QStringList{QStringLiteral("Delete deck?"), QStringLiteral("Delete deck?")}));
    EXPECT_EQ(RequestsTo("DELETE /api/deck/K1").size(), 1);
    // No deck stays chosen after the deletion, so another click cannot act on the deck that is
    // gone.
    EXPECT_EQ(Child<QComboBox>("cbDeck")->currentIndex(), -1);
    EXPECT_TRUE(LogText().contains(QStringLiteral("Deck deleted")));
}

// The service names a card "../x.png": its files land inside the deck's folder, and a file on a
// host that is not the service's is not fetched.
TEST_F(TgcWindowTest, ADownloadedDeckStaysInsideItsFolderAndComesOnlyFromTheService) {
    OpenDialog();
    LogIn();
    Click("btnGetGames");
    Click("btnGetDecks");
    Click("btnDownloadDeck");
    // The deck's files go to a folder named after the deck. Taken literally, "../x.png" would land
    // one level up, directly in Folder, which is why that place is checked as well.
    const QDir deckFolder(Folder.filePath(QStringLiteral("Old deck")));
    EXPECT_EQ(testing::ReadAll(deckFolder.filePath(QStringLiteral("x.png"))), QByteArray("FACE-IMAGE"));
    // A back takes its card's name with "_back" before the extension, so it does not overwrite the
    // face. The second card has no back id, and its face is the one on the other host.
    EXPECT_EQ(testing::ReadAll(deckFolder.filePath(QStringLiteral("x_back.png"))), QByteArray("BACK-IMAGE"));
    EXPECT_FALSE(QFileInfo::exists(Folder.filePath(QStringLiteral("x.png"))));
    EXPECT_FALSE(QFileInfo::exists(deckFolder.filePath(QStringLiteral("y.png"))));
    const QString log = LogText();
    EXPECT_TRUE(log.contains(QStringLiteral("Card downloaded: x.png"))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Card downloaded: x_back.png")));
    EXPECT_TRUE(log.contains(QStringLiteral("Card NOT downloaded: y.png")));
    EXPECT_FALSE(log.contains(QString::fromLatin1(SessionId)));
}

TEST_F(TgcWindowTest, DeckNamesAndBorderAreChecked) {
    OpenDialog();
    LogIn();
    auto* decks = Child<QListWidget>("clbDecks");
    // Row -1 clears the current row, so the edit button has no deck to rename and must say so.
    decks->setCurrentRow(-1);
    Click("btnEditName");
    EXPECT_EQ(Questions.Messages.value(0), QStringLiteral("You must select a name"));
    decks->setCurrentRow(1);
    AnswerNextModal<QInputDialog>([](QInputDialog& input) {
        // The input dialog must open with the present name in it. Otherwise it is rejected, the
        // name stays "Pair", and the check below fails.
        if (input.textValue() != QStringLiteral("Pair")) return input.reject();
        input.setTextValue(QStringLiteral("Two cards"));
        input.accept();
    });
    Click("btnEditName");
    EXPECT_EQ(decks->item(1)->text(), QStringLiteral("Two cards"));

    Child<QLineEdit>("edtBorder")->setText(QStringLiteral("wide"));
    // Called directly, since setting the text from code does not move the focus out of the field.
    // The message is the second in the list, so the renaming before it raised none.
    Dialog->edtBorderExit();
    EXPECT_EQ(Questions.Messages.value(1), QStringLiteral("<wide> is not a valid border' size"));
}

TEST_F(TgcWindowTest, TheSettingsOutliveTheWindow) {
    OpenDialog();
    Child<QComboBox>("cbCardType")->setCurrentIndex(5);
    Child<QRadioButton>("rbPng")->setChecked(true);
    Child<QLineEdit>("edtBorder")->setText(QStringLiteral("0.1"));
    Child<QCheckBox>("chkBleed")->setChecked(true);
    Child<QCheckBox>("chkCreateDeck")->setChecked(false);
    Child<QLineEdit>("edtUsername")->setText(QStringLiteral("ann"));
    Child<QLineEdit>("edtPassword")->setText(QString::fromLatin1(Password));
    // The old window is destroyed first and writes its settings; the new one then reads them from
    // the same file. Everything comes back except the password, which the user has to type again.
    RemakeDialog();
    EXPECT_EQ(Child<QComboBox>("cbCardType")->currentIndex(), 5);
    EXPECT_TRUE(Child<QRadioButton>("rbPng")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("edtBorder")->text(), QStringLiteral("0.1"));
    EXPECT_TRUE(Child<QCheckBox>("chkBleed")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>("chkCreateDeck")->isChecked());
    EXPECT_EQ(Child<QLineEdit>("edtUsername")->text(), QStringLiteral("ann"));
    EXPECT_TRUE(Child<QLineEdit>("edtPassword")->text().isEmpty());
    EXPECT_FALSE(testing::ReadAll(IniFile).contains(Password));
    // The window also has a section of its own in the program's general settings file, apart from
    // the module's file that holds the fields above.
    EXPECT_TRUE(testing::ReadAll(SettingsFileName()).contains("[form_tgc]"));
}

TEST_F(TgcWindowTest, TheMainWindowOpensTheModules) {
    TfrmMain& window = StartWindow();
    QAction* exportAction = window.Action(QStringLiteral("actExport"));
    ASSERT_NE(exportAction, nullptr);
    ASSERT_NE(exportAction->menu(), nullptr);
    const QList<QAction*> entries = exportAction->menu()->actions();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], window.Action(QStringLiteral("actModSGG")));
    EXPECT_EQ(entries[1]->text(), QStringLiteral("Tabletop Simulator"));
    EXPECT_EQ(window.GetSggIniFileName(), DataFolder() + QStringLiteral("mod_SGG.ini"));

    bool screentopShown = false;
    // The flag is set only when the dialog really opens, so a trigger that does nothing fails the
    // test. Rejecting the dialog lets the trigger return.
    AnswerNextModal<TfrmModSGG>([&](TfrmModSGG& dialog) {
        screentopShown = true;
        dialog.reject();
    });
    window.Action(QStringLiteral("actModSGG"))->trigger();
    EXPECT_TRUE(screentopShown);

    QAction* upload = window.Action(QStringLiteral("actModTGC"));
    ASSERT_NE(upload, nullptr);
    // Uploading needs built cards, so the entry is disabled at the start and becomes available
    // only after the script has been validated and built.
    EXPECT_FALSE(upload->isEnabled());  // nothing built yet
    window.ScriptFiles().OpenScriptFile(WriteScript(QStringLiteral("plain.tvm"), FirstDeck));
    window.actValidateExecute();
    window.actBuildExecute();
    EXPECT_TRUE(upload->isEnabled());
    window.Module().SetIE11Asked(false);
    QStringList shownDecks;
    AnswerNextModal<TfrmModTGC>([&](TfrmModTGC& dialog) {
        auto* decks = dialog.findChild<QListWidget*>(QStringLiteral("clbDecks"));
        // If the list is not found the loop is skipped and shownDecks stays empty, as it does when
        // no window opens. In both cases the comparison after the trigger fails.
        for (int row = 0; decks != nullptr && row < decks->count(); ++row) shownDecks.append(decks->item(row)->text());
        dialog.reject();
    });
    upload->trigger();
    EXPECT_EQ(shownDecks, QStringList{QStringLiteral("Default")});
    // The window opens without a question about a browser emulation that nothing here reads.
    EXPECT_FALSE(window.Module().IE11Asked());
}

// With two tabs validated, the window opened from the first tab lists the first tab's decks, not
// those of the tab validated last.
TEST_F(TgcWindowTest, TheDeckListTakesTheCurrentTabsDecks) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(
        WriteScript(QStringLiteral("heroes.tvm"), "CARDS=6\nCARDSIZE=6,9\nRECTANGLE=\"1-6\", 0, 0, 6, 9, #00FF00\n"
                                                  "DECK=1-3|4-5, Heroes|Villains, #FFFFFF, 1, N, 6\n"));
    window.actValidateExecute();
    window.actBuildExecute();
    // Leaves the second tab as the last one run and the first as the current one, so the tab shown
    // and the tab last validated differ.
    RunSecondTabThenChooseTheFirst(window, true);
    QStringList shownDecks;
    AnswerNextModal<TfrmModTGC>([&](TfrmModTGC& dialog) {
        auto* decks = dialog.findChild<QListWidget*>(QStringLiteral("clbDecks"));
        for (int row = 0; decks != nullptr && row < decks->count(); ++row) shownDecks.append(decks->item(row)->text());
        dialog.reject();
    });
    window.Action(QStringLiteral("actModTGC"))->trigger();
    // The first tab's DECK line gives two decks, cards 1 to 3 and 4 to 5, and both names must
    // appear in that order with nothing from the second tab.
    EXPECT_EQ(shownDecks, (QStringList{QStringLiteral("Heroes"), QStringLiteral("Villains")}));
}

}  // namespace
}  // namespace tavomir
