// The main window's small commands, offscreen: the range boxes and "All deck", Validate+Build,
// the link-test switches, Go to card, the card image's double click and the version check
// against a server of the test's own.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "platform/SettingsFile.h"
#include "support/LocalHttpServer.h"
#include "ui/MainWindowFixture.h"
#include "ui/OpenedUrls.h"
#include "ui/ModalAnswer.h"
#include "ui/TCardImageView.h"
#include "ui/TScriptEditor.h"
#include "ui/LinkMenuEntries.h"
#include "ui/TfrmGotoCard.h"
#include "ui/TCardPanel.h"
#include "ui/TRunSwitches.h"
#include "ui/TPeripheryCommands.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

namespace {

using testing::TLocalHttpServer;

// Runs the main window's commands, by method call, action or mouse, and reads the outcome back
// from the current deck, the boxes, the log or the caption. A test starts its window first,
// because Box and the lookups search the window that the base fixture holds. The version tests
// write the local server's address to the settings before they start a window and run the check.
// Opened stands in for the browser and lists the addresses that the commands asked to open.
class MainWindowCommandsTest : public MainWindowTest {
protected:
    // The version file lies in the data folder, not in the temporary script folder, so one left by
    // an earlier test would still be there. It goes both before and after each test; removing a
    // file that does not exist only returns false, which is ignored here.
    void SetUp() override {
        MainWindowTest::SetUp();
        QFile::remove(VersionFile());
    }
    void TearDown() override {
        QFile::remove(VersionFile());
        MainWindowTest::TearDown();
    }
    TfrmMain& StartWithFirstDeck() {
        TfrmMain& window = StartWindow();
        window.ScriptFiles().OpenScriptFile(WriteScript(QStringLiteral("deck.tvm")));
        return window;
    }
    // The window must have been started and the name must match the box's object name. Otherwise
    // the result is null, and the tests use it without a check.
    QLineEdit* Box(const char* name) const { return Window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    static QString VersionFile() { return QDir(DataFolder()).filePath(QStringLiteral("Tavomir.ver")); }
    // The server's root goes in as the maker's site, while the tests serve the version at
    // /tavomir/tavomir.ver below it. A failed ASSERT in this helper marks the test as failed but
    // returns only from the helper.
    static void ServeFrom(const TLocalHttpServer& server) {
        ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("maker_site"), server.Url(QString())));
    }

    // No browser starts.
    TOpenedUrls Opened{QStringList{QStringLiteral("http"), QStringLiteral("https")}};
};

TEST_F(MainWindowCommandsTest, RangeBoxesTakeWholeNumbersAndCopyEachOtherOnDoubleClick) {
    TfrmMain& window = StartWindow();
    TDeck& deck = *window.CurrentDeck();
    EXPECT_EQ(Box("edtRangeStart")->toolTip(), QStringLiteral("Double click to copy to End"));
    EXPECT_EQ(Box("edtRangeEnd")->toolTip(), QStringLiteral("Double click to copy to Start"));
    // Each change of a box reaches the deck at once, with no Enter or change of focus in between.
    Box("edtRangeStart")->setText(QStringLiteral("3"));
    Box("edtRangeEnd")->setText(QStringLiteral("8"));
    EXPECT_EQ(deck.Cards().FirstCard, 3);
    EXPECT_EQ(deck.Cards().LastCard, 8);
    // Text that is no whole number leaves the deck's last good value, 3, in place.
    Box("edtRangeStart")->setText(QStringLiteral("x"));
    EXPECT_EQ(deck.Cards().FirstCard, 3);
    Box("edtRangeStart")->setText(QStringLiteral("4"));
    // The copy must reach the deck as well as the other box: End held 8, and after the double
    // click both the box and LastCard are 4.
    QTest::mouseDClick(Box("edtRangeStart"), Qt::LeftButton);
    EXPECT_EQ(Box("edtRangeEnd")->text(), QStringLiteral("4"));
    EXPECT_EQ(deck.Cards().LastCard, 4);
    Box("edtRangeEnd")->setText(QStringLiteral("6"));
    QTest::mouseDClick(Box("edtRangeEnd"), Qt::LeftButton);
    EXPECT_EQ(Box("edtRangeStart")->text(), QStringLiteral("6"));
}

// Validate+Build builds the whole deck; "All deck" then forgets the range the user typed.
TEST_F(MainWindowCommandsTest, ValidateBuildAndAllDeck) {
    TfrmMain& window = StartWithFirstDeck();
    EXPECT_EQ(window.Action(QStringLiteral("actValBuild"))->text(), QStringLiteral("Validate+B&uild"));
    window.actValBuildExecute();
    TDeck& deck = *window.CurrentDeck();
    ASSERT_TRUE(deck.Document().Built) << window.LogText().toStdString();
    EXPECT_EQ(deck.Cards().CardCount, 10);
    QTest::keyClicks(Box("edtRangeStart"), QStringLiteral("4"));
    Box("edtRangeEnd")->setText(QStringLiteral("5"));
    // Set directly, so that the 0 expected after "All deck" shows a reset and not a field that was
    // never filled.
    deck.Cards().ManualLastCard = 5;
    window.Action(QStringLiteral("actRangeAll"))->trigger();
    // The range comes from the deck's ten cards. The manual fields fall back to 0, which stands
    // for no typed range.
    EXPECT_EQ(Box("edtRangeStart")->text(), QStringLiteral("1"));
    EXPECT_EQ(Box("edtRangeEnd")->text(), QStringLiteral("10"));
    EXPECT_EQ(deck.Cards().ManualFirstCard, 0);
    EXPECT_EQ(deck.Cards().ManualLastCard, 0);
    EXPECT_EQ(window.Action(QStringLiteral("actRangeAll"))->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
}

// Each pass builds again, because the click before it has dropped both states. Without the fresh
// build the two EXPECT_FALSE lines would hold for the second switch whatever its click did.
TEST_F(MainWindowCommandsTest, ALinkSwitchMakesTheDeckNeitherValidNorBuilt) {
    TfrmMain& window = StartWithFirstDeck();
    for (const char* name : {"chkTestLink", "chkTestLinkDis"}) {
        SCOPED_TRACE(name);
        window.actValBuildExecute();
        ASSERT_TRUE(window.CurrentDeck()->Document().Built);
        auto* box = window.findChild<QCheckBox*>(QString::fromLatin1(name));
        EXPECT_FALSE(box->toolTip().isEmpty());
        box->click();
        EXPECT_FALSE(window.CurrentDeck()->Document().Valid);
        EXPECT_FALSE(window.CurrentDeck()->Document().Built);
        // The second click puts this switch back, so the next one is tried with the first as it
        // was.
        box->click();
    }
    window.Switches().SetTestLinkFirst(true);
    EXPECT_TRUE(window.Switches().IsTestLinkFirst());
    window.Switches().SetTestLinkDisabled(true);
    EXPECT_TRUE(window.Switches().IsTestLinkDisabled());
}

// The slider shows each card as it moves; Cancel goes back to the card shown before, "Go to
// card" stays on the one chosen.
TEST_F(MainWindowCommandsTest, GoToCardCancelledReturnsToTheRememberedCard) {
    TfrmMain& window = StartWithFirstDeck();
    window.actValBuildExecute();
    TDMData& store = window.CurrentDeck()->CardStore();
    // Card 3 has to be current before the dialog opens, since it is the card that Cancel must
    // return to.
    ASSERT_TRUE(store.LocateCard(3));
    EXPECT_TRUE(window.Action(QStringLiteral("actGotoCard"))->isEnabled());
    EXPECT_EQ(window.Action(QStringLiteral("actGotoCard"))->shortcut(), QKeySequence(Qt::Key_F6));
    int shownWhileMoving = 0;
    QString range;
    // The answer is set up before the command because a modal dialog holds the command until it
    // closes. The variables caught by reference are therefore still alive when the answer runs.
    AnswerNextModal<TfrmGotoCard>([&](TfrmGotoCard& dialog) {
        range = dialog.RangeText();
        dialog.findChild<QSlider*>(QStringLiteral("trbCard"))->setValue(7);
        // Read while the dialog is still open: moving the slider to 7 has already moved the deck's
        // card store, before any button is pressed.
        shownWhileMoving = store.GetCurrentCardNum();
        dialog.btnCancelClick();
    });
    window.CardPanel().actGotoCardExecute();
    EXPECT_EQ(range, QStringLiteral("Card 1-10"));
    EXPECT_EQ(shownWhileMoving, 7);
    EXPECT_EQ(store.GetCurrentCardNum(), 3);
    // The second round starts on card 3 again; the confirmed 5 must stay, where the cancelled 7
    // did not.
    AnswerNextModal<TfrmGotoCard>([](TfrmGotoCard& dialog) {
        dialog.findChild<QSlider*>(QStringLiteral("trbCard"))->setValue(5);
        dialog.btnConfirmClick();
    });
    window.CardPanel().actGotoCardExecute();
    EXPECT_EQ(store.GetCurrentCardNum(), 5);
}

// The first toggle calls the handler and the second sends a real double click to the image, so the
// connection is tested too. Two toggles must end at the starting state, whichever that is, and the
// button and the deck's PreviewVisible must agree after each.
TEST_F(MainWindowCommandsTest, DoubleClickOnTheCardTogglesThePreview) {
    TfrmMain& window = StartWithFirstDeck();
    auto* preview = window.findChild<QToolButton*>(QStringLiteral("btnCardPre"));
    const bool before = preview->isChecked();
    window.CardPanel().dbiCardDblClick();
    EXPECT_NE(preview->isChecked(), before);
    EXPECT_EQ(window.CurrentDeck()->Document().PreviewVisible, preview->isChecked());
    QTest::mouseDClick(window.CardPanel().CardImageView(), Qt::LeftButton);
    EXPECT_EQ(preview->isChecked(), before);
    EXPECT_EQ(window.CurrentDeck()->Document().PreviewVisible, before);
}

// A served 1.10 is newer than the program's 1.3 (as numbers, not as characters): the user is
// asked, and Yes opens the maker's site.
TEST_F(MainWindowCommandsTest, AServedNewerVersionAsksToGoToTheSite) {
    // The answer has a second line and CRLF line ends, yet the question shows just 1.10: the
    // version is the first line without its line end.
    TLocalHttpServer server({{"/tavomir/tavomir.ver", TLocalHttpServer::Response(200, "1.10\r\nnotes\r\n")}});
    ServeFrom(server);
    TfrmMain& window = StartWindow();
    // A fixed version keeps the outcome independent of the version the program was built with.
    window.Periphery().SetProgramVersionText(QStringLiteral("1.3"));
    window.show();
    QString question;
    AnswerNextModal<QMessageBox>([&question](QMessageBox& box) {
        question = box.text();
        box.button(QMessageBox::Yes)->click();
    });
    window.Periphery().CheckProgramVersion();
    EXPECT_EQ(question, QStringLiteral("A new version is available (1.10), do you want to go to the site?"));
    // Yes opens the site's root from the settings, not the address of the version file.
    ASSERT_EQ(Opened.Urls.size(), 1);
    EXPECT_EQ(Opened.Urls[0], QUrl(server.Url(QString())));
    // The check leaves its version file in the data folder, which is why the fixture clears it
    // around each test.
    EXPECT_TRUE(QFile::exists(VersionFile()));
}

// An equal version is up to date, and so is a served 1.9 against 1.10, since 9 is less than 10 as
// a number. The 404 carries 1.99 in its body, which must not be read as a version, and an empty
// answer with status 200 counts as a site that was not reached.
TEST_F(MainWindowCommandsTest, TheCaptionTellsAnUpToDateVersionAndASiteThatCouldNotBeReached) {
    const struct {
        QByteArray Response;
        const char* Version;
        const char* Caption;
    } cases[] = {
        {TLocalHttpServer::Response(200, "1.10\n"), "1.10", "Tavomir - Ver. 1.10 (this version is up-to-date)"},
        {TLocalHttpServer::Response(200, "1.9\n"), "1.10", "Tavomir - Ver. 1.10 (this version is up-to-date)"},
        {TLocalHttpServer::Response(404, "1.99\n"), "1.3", "Tavomir - Ver. 1.3 (unable to contact website)"},
        {TLocalHttpServer::Response(200, ""), "1.3", "Tavomir - Ver. 1.3 (unable to contact website)"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Caption);
        // Each case has its own server, so the address in the settings is written anew before the
        // window starts. EndWindow closes the window while that server still exists.
        TLocalHttpServer server({{"/tavomir/tavomir.ver", testCase.Response}});
        ServeFrom(server);
        TfrmMain& window = StartWindow();
        window.Periphery().SetProgramVersionText(QString::fromLatin1(testCase.Version));
        window.Periphery().CheckProgramVersion();
        EXPECT_EQ(window.windowTitle(), QString::fromLatin1(testCase.Caption));
        EXPECT_TRUE(Opened.Urls.isEmpty());
        EndWindow();
    }
}

// The Links menu on a script without a usable LINK line, on a missing file and on a sheet key:
// a message, a message naming the file, and the sheet's page in the browser.
TEST_F(MainWindowCommandsTest, TheLinksMenuReportsWhatItCannotOpenAndOpensASheetsPage) {
    TfrmMain& window = StartWindow();
    // There is a LINK line, but its value is a label that this script does not define, so no file
    // can be taken from it.
    window.ScriptFiles().OpenScriptFile(WriteScript(QStringLiteral("plain.tvm"), "CARDSIZE=6,9\nLINK=[file]\n"));
    window.actLinksExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("No link file in current script"))) << window.LogText().toStdString();
    // The entry holds a bare name, and the message gives it with the script's folder in front.
    window.OpenLinkedFile(TLinkMenuEntry{TLinkMenuEntry::TextFile, QStringLiteral("gone.csv"), {}, QStringLiteral("\",\"")});
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Link file <") + Folder.filePath(QStringLiteral("gone.csv")) +
                                          QStringLiteral("> not found")))
        << window.LogText().toStdString();
    window.OpenLinkedFile(TLinkMenuEntry{TLinkMenuEntry::SheetKey, QStringLiteral("1AbC_key-9"), {}, {}});
    // This key has slashes, dots and a question mark, which would change the path or start a query
    // in the address. It opens nothing, so the list below holds one address and not two.
    window.OpenLinkedFile(TLinkMenuEntry{TLinkMenuEntry::SheetKey, QStringLiteral("key/../x?y"), {}, {}});
    ASSERT_EQ(Opened.Urls.size(), 1);
    EXPECT_EQ(Opened.Urls[0].toString(), QStringLiteral("https://docs.google.com/spreadsheets/d/1AbC_key-9/edit?usp=sharing"));
}

}  // namespace
}  // namespace tavomir

