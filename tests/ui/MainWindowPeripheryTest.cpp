// The main window's commands around the script: the copy forms on the clipboard, the reference
// manual, the differences from the saved file, the status-bar click, "Tile windows", the
// downloaded copies deleted at exit and the settings the window keeps.
#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <functional>

#include "MainWindowFixture.h"
#include "OpenedUrls.h"
#include "ModalAnswer.h"
#include "deck/TDeck.h"
#include "support/LocalHttpServer.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmTable.h"
#include "ui/TCustomPanel.h"
#include "ui/TMainLinkWindow.h"
#include "ui/TSidePanels.h"
#include "ui/TPeripheryCommands.h"
#include "ui/TScriptFiles.h"

namespace tavomir {

// Takes the addresses the desktop would open, so that no mail program starts.

namespace {

// Each test reads the one clipboard the whole application shares, so what a test leaves there
// would be seen by the next unless it is cleared.
class MainWindowCopyTest : public MainWindowTest {
protected:
    void TearDown() override {
        // Cleared before the base class takes the window down, so a later copy that wrote nothing
        // cannot pass on text left from here.
        QGuiApplication::clipboard()->clear();
        MainWindowTest::TearDown();
    }
    static QString Clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(MainWindowCopyTest, CopyScriptTakesTheSelectionOrElseTheWholeText) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\nBORDER=NONE\n"));
    window.Action(QStringLiteral("actCopyAll"))->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("CARDSIZE=6,9\nBORDER=NONE\n"));
    window.CurrentEditor()->setSelection(1, 0, 1, 6);
    window.Action(QStringLiteral("actCopyAll"))->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("BORDER"));
}

TEST_F(MainWindowCopyTest, CopyToRedditIndentsEveryLineAndEndsItWithCrLf) {
    TfrmMain& window = StartWindow();
    // The text has no line break at its end, yet the expected copy ends with one: each line gets
    // four spaces before it and CR LF after it, the last line too.
    window.CurrentEditor()->setText(QStringLiteral("a\nb"));
    window.Action(QStringLiteral("actCopyToReddit"))->trigger();
    EXPECT_EQ(Clipboard(), QStringLiteral("    a\r\n    b\r\n"));
}

// The forms are the items of "Copy to...", in the order of the menu.
TEST_F(MainWindowCopyTest, CopyToMenuHoldsTheFiveForms) {
    TfrmMain& window = StartWindow();
    QMenu* menu = window.Action(QStringLiteral("actCopyTo"))->menu();
    ASSERT_NE(menu, nullptr);
    QStringList captions;
    for (const QAction* item : menu->actions()) captions.append(item->text());
    EXPECT_EQ(captions, QStringList({"BGG", "Reddit", "BGDF", "Discord", "Email"}));
}

// The menu opens below the button that shows "Copy to...", at its left edge.
TEST_F(MainWindowCopyTest, CopyToOpensItsMenuBelowItsButton) {
    TfrmMain& window = StartWindow();
    QAction* copyTo = window.Action(QStringLiteral("actCopyTo"));
    // The central widget owns the button and deletes it with the window, so the test must not
    // delete it.
    auto* button = new QToolButton(window.centralWidget());
    // Making the action the default also adds it to the button's own actions, which ties the two
    // together for a command that knows only the action.
    button->setDefaultAction(copyTo);
    button->setGeometry(20, 30, 80, 24);
    // On the screen, where the menu need not move to fit.
    window.move(window.screen()->availableGeometry().topLeft());
    window.show();
    // The menu is still open when trigger() returns, so the command must not block on it; a
    // blocking menu would hang the test here.
    copyTo->trigger();
    QMenu* menu = copyTo->menu();
    ASSERT_TRUE(menu->isVisible());
    // QRect's bottom is top + height - 1, so for a button 24 high bottomLeft() is (0, 23): the
    // menu's corner lies on the button's last pixel row, not on the row after it.
    EXPECT_EQ(menu->pos(), button->mapToGlobal(button->rect().bottomLeft()));
    menu->close();
}

TEST_F(MainWindowCopyTest, CopyToBggWritesTheColourOfTheSettings) {
    // Stored before the window starts, since the settings are read then. The number has red in its
    // lowest byte: 255 is 0x0000FF and comes out below as #FF0000.
    ASSERT_TRUE(WriteIniInteger(QStringLiteral("main"), QStringLiteral("color_copy_bgg"), 255));
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText(QStringLiteral("TEXT=1,<b>,0,0,1,1"));
    window.Action(QStringLiteral("actCopyToBGG"))->trigger();
    // The angle brackets of the script are escaped, so "<b>" arrives as text and not as markup,
    // while the square-bracket tags around it are left as tags.
    EXPECT_EQ(Clipboard(), QStringLiteral("[c][COLOR=#FF0000]TEXT=1,&lt;b&gt;,0,0,1,1[/COLOR][/c]"));
}

// The mail takes the whole script whatever is selected, and the expanded script of the last
// validation when its file is there.
TEST_F(MainWindowCopyTest, CopyToEmailOpensAMailLinkToTheSupportAddress) {
    ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("support_mail"), QStringLiteral("help@example.org")));
    TfrmMain& window = StartWindow();
    // In place before the command is triggered, because the link is opened during the trigger
    // itself.
    const TOpenedUrls opened(QStringLiteral("mailto"));
    // Both "%" and "#" have a meaning of their own in a URL, so the script reaches the mail whole
    // only if they are escaped, as %25 and %23.
    window.CurrentEditor()->setText(QStringLiteral("A=50%\nCOLOR=#FF0000"));
    // Only the "A" is selected; a command that honoured the selection, as actCopyAll does, would
    // lose the rest of the script.
    window.CurrentEditor()->setSelection(0, 0, 0, 1);
    const QString expanded = Folder.filePath(QStringLiteral("expanded.txt"));
    testing::WriteFile(expanded, "EXPANDED\n");
    // No validation runs in this test; the path is put straight into the document, where the
    // command looks for the expanded script.
    window.CurrentDeck()->Document().ThreadScriptFile = expanded;
    window.Action(QStringLiteral("actCopyToEmail"))->trigger();
    ASSERT_EQ(opened.Urls.size(), 1);
    const QUrl& link = opened.Urls.first();
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(link.path(), QStringLiteral("help@example.org"));
    // Compared in encoded form, because a decoded string would hide whether "%", "#" and the line
    // breaks were escaped.
    const QString body = link.toString(QUrl::FullyEncoded);
    EXPECT_TRUE(body.contains(QStringLiteral("subject=Question%20about%20Tavomir&body=Hi%20Zorvu,%20I%20have%20a%20question:"))) << body.toStdString();
    // Line breaks become CR LF (%0D%0A), also after the last script line, which had none. Checking
    // the end of the link shows that the expanded script comes last, after a second separator.
    EXPECT_TRUE(body.endsWith(QStringLiteral("====================%0D%0AA=50%25%0D%0ACOLOR=%23FF0000%0D%0A"
                                             "====================%0D%0AEXPANDED%0D%0A")))
        << body.toStdString();
}


class MainWindowPeripheryTest : public MainWindowTest {
protected:
    void TearDown() override {
        // The manual lies in the data folder and not in the test's own Folder, so it is removed by
        // hand; left there, it would keep a later test from seeing it as missing.
        QFile::remove(ManualFile());
        MainWindowTest::TearDown();
    }
    static QString ManualFile() { return DataFolder() + QStringLiteral("tavomir-manual.pdf"); }
    // The texts of the message boxes shown, each confirmed with Yes or OK.
    static void AnswerBoxes(QStringList& texts, int count) {
        // One call answers one box. The handler runs later, inside the command that opens the box,
        // and holds texts by reference, so the caller's list must live until that command has
        // returned.
        AnswerNextModal<QMessageBox>([&texts, count](QMessageBox& box) {
            texts.append(box.text());
            // The answer to the following box is armed before this one closes, since closing it
            // lets the command go on. With a count of 2 the question arms one more answer, and
            // that one, with a count of 1, arms none.
            if (count > 1) AnswerBoxes(texts, count - 1);
            // button() gives null when the box has no Yes, as with a plain message, which is then
            // accepted instead.
            QAbstractButton* yes = box.button(QMessageBox::Yes);
            if (yes != nullptr) yes->click();
            else box.accept();
        });
    }
    // Cleaned so that a trailing slash makes no difference: DataFolder() ends with one, as
    // ManualFile() appends the name directly, while the opened address may not.
    static QString LocalPath(const QUrl& url) { return QDir::cleanPath(url.toLocalFile()); }
};

TEST_F(MainWindowPeripheryTest, ReferenceOpensTheManualOfTheDataFolder) {
    // With the file in place the command has nothing to ask; no answer is armed here, so a
    // question box would stay open and block the test.
    testing::WriteFile(ManualFile(), "%PDF-1.4\n");
    TfrmMain& window = StartWindow();
    const TOpenedUrls opened(QStringLiteral("file"));
    window.Action(QStringLiteral("actReference"))->trigger();
    ASSERT_EQ(opened.Urls.size(), 1);
    EXPECT_EQ(LocalPath(opened.Urls.first()), QDir::cleanPath(ManualFile()));
}

// A missing manual is fetched from the maker's site after the question, then opened; a site
// without it is named in the failure and nothing opens.
TEST_F(MainWindowPeripheryTest, ReferenceDownloadsAMissingManual) {
    // The server holds one path only, so the address under "/gone" has no manual and serves as the
    // failing download.
    const testing::TLocalHttpServer server(
        {{"/found/tavomir/tavomir-manual.pdf", testing::TLocalHttpServer::Response(200, "%PDF-1.4 manual")}});
    struct TCase {
        const char* Site;
        bool Fetched;
    };
    for (const TCase& site : {TCase{"/found", true}, TCase{"/gone", false}}) {
        // The first case leaves its downloaded manual behind; without this the second would open
        // that file and never ask.
        QFile::remove(ManualFile());
        // The site is read when the window starts, so each case writes it first and then starts a
        // window of its own.
        ASSERT_TRUE(WriteIniString(QStringLiteral("main"), QStringLiteral("maker_site"), server.Url(QString::fromLatin1(site.Site))));
        TfrmMain& window = StartWindow();
        // Shown so that the failure comes as a message box; a hidden window sends its messages to
        // the log, and the second box awaited below would not come.
        window.show();
        const TOpenedUrls opened(QStringLiteral("file"));
        QStringList boxes;
        // A successful download shows the question alone, a failed one the question and then the
        // error.
        AnswerBoxes(boxes, site.Fetched ? 1 : 2);
        // Question, download and opening are all done when trigger() returns, so the results can
        // be checked at once without waiting.
        window.Action(QStringLiteral("actReference"))->trigger();
        const QString address = server.Url(QString::fromLatin1(site.Site) + QStringLiteral("/tavomir/tavomir-manual.pdf"));
        QStringList expected{QStringLiteral("Reference file not found, do you want to download it?")};
        if (!site.Fetched) expected.append(QStringLiteral("Unable to download file from <%1>").arg(address));
        EXPECT_EQ(boxes, expected) << site.Site;
        // A failed download must leave no file, not even an empty one, or the next use would take
        // it for the manual.
        EXPECT_EQ(QFileInfo(ManualFile()).isFile(), site.Fetched) << site.Site;
        EXPECT_EQ(opened.Urls.size(), site.Fetched ? 1 : 0) << site.Site;
        // Ends the window inside the loop, so that the next round starts a new one with the other
        // site. The window reference must not be used after this.
        EndWindow();
    }
}

TEST_F(MainWindowPeripheryTest, ScriptDiffNamesAMissingScript) {
    TfrmMain& window = StartWindow();
    // The new tab has no file behind it, so there is nothing to compare with and the command only
    // logs the reason.
    window.Periphery().actScriptDiffExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Current script not saved.")));
    const QString script = WriteScript(QStringLiteral("gone.tvm"), "CARDSIZE=6,9\n");
    window.ScriptFiles().OpenScriptFile(script);
    // Deleted after opening, so the tab still knows its path but the file is gone, which gets a
    // different message from a script never saved.
    QFile::remove(script);
    window.Periphery().actScriptDiffExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Current script not found.")));
}

TEST_F(MainWindowPeripheryTest, ScriptDiffLogsTheChangesBelowASeparator) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript(QStringLiteral("diff.tvm"), "CARDSIZE=6,9\nBORDER=NONE\n"));
    window.Periphery().actScriptDiffExecute();
    const QString separator(50, u'-');
    // Checking the end of the log makes earlier entries irrelevant and shows that nothing follows
    // the result.
    EXPECT_TRUE(window.LogText().endsWith(separator + QStringLiteral("\nNo differences."))) << window.LogText().toStdString();
    // Only the editor's text changes, the file stays as it was: the saved line is expected left of
    // the arrow and the edited one right of it, with lines counted from 1.
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\nBORDER=RECTANGLE\n"));
    window.Periphery().actScriptDiffExecute();
    EXPECT_TRUE(window.LogText().endsWith(separator + QStringLiteral("\nLine 2 modified: \"BORDER=NONE\" ==> \"BORDER=RECTANGLE\"")))
        << window.LogText().toStdString();
}

TEST_F(MainWindowPeripheryTest, StatusBarClickOpensTheScriptsFolder) {
    TfrmMain& window = StartWindow();
    window.show();
    const TOpenedUrls opened(QStringLiteral("file"));
    // No script has been opened yet, so this click falls back to the data folder; the second
    // click, after opening one, must give the script's own folder.
    QTest::mouseClick(window.statusBar(), Qt::LeftButton);
    window.ScriptFiles().OpenScriptFile(WriteScript(QStringLiteral("folder.tvm")));
    QTest::mouseClick(window.statusBar(), Qt::LeftButton);
    ASSERT_EQ(opened.Urls.size(), 2);
    EXPECT_EQ(LocalPath(opened.Urls.at(0)), QDir::cleanPath(DataFolder()));
    EXPECT_EQ(LocalPath(opened.Urls.at(1)), QDir::cleanPath(Folder.path()));
}

TEST_F(MainWindowPeripheryTest, TileWindowsSharesTheScreenWithTheShownTable) {
    TfrmMain& window = StartWindow();
    // Lifts the least size, which could otherwise keep the window from shrinking to the screen's
    // area and make the exact comparison fail.
    window.setMinimumSize(0, 0);
    window.show();
    const QRect area = window.screen()->availableGeometry();
    window.Action(QStringLiteral("actTileWindows"))->trigger();
    EXPECT_EQ(window.frameGeometry(), area);
    TfrmTable table(window.Engine());
    table.setMinimumSize(0, 0);
    // The window keeps a pointer to a table that lives on this test's stack, so the pointer has to
    // be taken back before the test ends.
    window.SetTableWindow(&table);
    table.show();
    window.Action(QStringLiteral("actTileWindows"))->trigger();
    // Integer division: both windows get the same half, and an odd width leaves one pixel column
    // unused at the right. A width of 801 would give 400 and 400.
    const int half = area.width() / 2;
    // The test screen's half is narrower than the window's least width and its layout, which give
    // way while the window is tiled: the two windows side by side, neither covering the other.
    EXPECT_EQ(window.frameGeometry(), QRect(area.left(), area.top(), half, area.height()));
    EXPECT_EQ(table.frameGeometry(), QRect(area.left() + half, area.top(), half, area.height()));
    // Tiled alone, the window fills the area again and may no longer be so narrow.
    table.hide();
    // The table is still set but hidden, so this shows that visibility decides whether the screen
    // is shared.
    window.Action(QStringLiteral("actTileWindows"))->trigger();
    EXPECT_EQ(window.frameGeometry(), area);
    // The test set the minimum to 0 at the start, so a value above half can only have been put
    // back by the window itself.
    EXPECT_GT(window.minimumWidth(), half);
    // The table is destroyed at the end of this function, before TearDown takes down the window,
    // which would otherwise hold a dangling pointer.
    window.SetTableWindow(nullptr);
}

// Only files that existed were remembered; at exit they go, and other files stay.
TEST_F(MainWindowPeripheryTest, CachedDownloadsAreDeletedAtExit) {
    const QString cached = WriteScript(QStringLiteral("sheet.xlsx"), "bytes");
    const QString kept = WriteScript(QStringLiteral("kept.xlsx"), "bytes");
    TfrmMain& window = StartWindow();
    window.LinkWindow().AddExistingFile(cached);
    // Adding the same file again must not list it twice, as the single entry expected below shows.
    window.LinkWindow().AddExistingFile(cached);
    window.LinkWindow().AddExistingFile(Folder.filePath(QStringLiteral("never.xlsx")));
    EXPECT_EQ(window.LinkWindow().CachedFiles(), QStringList{QFileInfo(cached).absoluteFilePath()});
    // Ends the window here and not in TearDown, so that the deletion has happened before the files
    // are checked.
    EndWindow();
    EXPECT_FALSE(QFileInfo::exists(cached));
    // This file has the same folder and extension but was never added, so the deletion goes by the
    // remembered list and not by a pattern.
    EXPECT_TRUE(QFileInfo::exists(kept));
}

// Each setting of the table: its default from an empty settings file, and the value its setter
// gave written at exit and read at the next start.
TEST_F(MainWindowPeripheryTest, SettingsKeepTheirDefaultsAndComeBackAfterARestart) {
    // Values are held as text so that numbers, flags and paths fit one table. Stored differs from
    // Default in each row that has one; otherwise a setting that was never saved would pass.
    struct TSettingCase {
        const char* Key;
        // Null where the default is not checked, as for the Ghostscript and Chrome commands.
        const char* Default;
        const char* Stored;
        // Assigns the field directly, or goes through the window's or panel's own setter where the
        // row names one, such as SetPlace for the custom panel.
        std::function<void(TfrmMain&)> Set;
        std::function<QString(const TMainSettings&)> Read;
    };
    // The table's lambdas hold number and flag by reference, so the table must not outlive this
    // function.
    const auto number = [](int value) { return QString::number(value); };
    const auto flag = [](bool value) { return QString(value ? u'1' : u'0'); };
    const std::vector<TSettingCase> cases = {
        {"font_size", "10", "14", [](TfrmMain& w) { w.Settings().FontSize = 14; }, [&](const TMainSettings& s) { return number(s.FontSize); }},
        {"button_size", "8", "11", [](TfrmMain& w) { w.Settings().ButtonSize = 11; }, [&](const TMainSettings& s) { return number(s.ButtonSize); }},
        {"inkscape_exe", "", "/opt/ink", [](TfrmMain& w) { w.Settings().InkscapeExe = "/opt/ink"; }, [](const TMainSettings& s) { return s.InkscapeExe; }},
        {"inkscape_old", "0", "1", [](TfrmMain& w) { w.Settings().InkscapeOld = true; }, [&](const TMainSettings& s) { return flag(s.InkscapeOld); }},
        {"pdf_convert_exe", "", "/opt/gs", [](TfrmMain& w) { w.SetPdfConvertExe("/opt/gs"); }, [](const TMainSettings& s) { return s.PdfConvertExe; }},
        {"gscript_cmd", nullptr, "gs #IN#", [](TfrmMain& w) { w.Settings().GhostscriptCommand = "gs #IN#"; }, [](const TMainSettings& s) { return s.GhostscriptCommand; }},
        {"chrome_exe", nullptr, "/opt/chrome", [](TfrmMain& w) { w.Settings().ChromeExe = "/opt/chrome"; }, [](const TMainSettings& s) { return s.ChromeExe; }},
        {"chrome_cmd", nullptr, "chrome #IN#", [](TfrmMain& w) { w.Settings().ChromeCommand = "chrome #IN#"; }, [](const TMainSettings& s) { return s.ChromeCommand; }},
        {"editor_tab", "1", "0", [](TfrmMain& w) { w.Settings().EditorTab = false; }, [&](const TMainSettings& s) { return flag(s.EditorTab); }},
        {"spaces_tab", "4", "2", [](TfrmMain& w) { w.Settings().SpacesTab = 2; }, [&](const TMainSettings& s) { return number(s.SpacesTab); }},
        {"data_preview", "1", "0", [](TfrmMain& w) { w.Settings().DataPreview = false; }, [&](const TMainSettings& s) { return flag(s.DataPreview); }},
        {"font_autoload", "1", "0", [](TfrmMain& w) { w.Settings().FontAutoload = false; }, [&](const TMainSettings& s) { return flag(s.FontAutoload); }},
        {"new_tab_new_open", "0", "1", [](TfrmMain& w) { w.Settings().NewTabNewOpen = true; }, [&](const TMainSettings& s) { return flag(s.NewTabNewOpen); }},
        {"auto_counters", "0", "1", [](TfrmMain& w) { w.Settings().AutoCounters = true; }, [&](const TMainSettings& s) { return flag(s.AutoCounters); }},
        {"auto_complete", "1", "0", [](TfrmMain& w) { w.Settings().AutoComplete = false; }, [&](const TMainSettings& s) { return flag(s.AutoComplete); }},
        {"auto_closing", "1", "0", [](TfrmMain& w) { w.Settings().AutoClosing = false; }, [&](const TMainSettings& s) { return flag(s.AutoClosing); }},
        {"paste_mode_alt", "0", "1", [](TfrmMain& w) { w.Settings().PasteModeAlt = true; }, [&](const TMainSettings& s) { return flag(s.PasteModeAlt); }},
        {"right_click_alt", "0", "1", [](TfrmMain& w) { w.Settings().RightClickAlt = true; }, [&](const TMainSettings& s) { return flag(s.RightClickAlt); }},
        {"save_link_states", "0", "1", [](TfrmMain& w) { w.Settings().SaveLinkStates = true; }, [&](const TMainSettings& s) { return flag(s.SaveLinkStates); }},
        {"beep_build", "0", "1", [](TfrmMain& w) { w.Settings().BeepBuild = true; }, [&](const TMainSettings& s) { return flag(s.BeepBuild); }},
        {"just_one", "0", "1", [](TfrmMain& w) { w.Settings().JustOne = true; }, [&](const TMainSettings& s) { return flag(s.JustOne); }},
        {"keep_imagecreate", "0", "1", [](TfrmMain& w) { w.Settings().KeepImageCreate = true; }, [&](const TMainSettings& s) { return flag(s.KeepImageCreate); }},
        {"hints_enabled", "1", "0", [](TfrmMain& w) { w.Settings().HintsEnabled = false; }, [&](const TMainSettings& s) { return flag(s.HintsEnabled); }},
        {"custom_panel", "0", "2", [](TfrmMain& w) { w.CustomPanel().SetPlace(2); }, [&](const TMainSettings& s) { return number(s.CustomPanel); }},
        {"tag_panel", "1", "0", [](TfrmMain& w) { w.SidePanels().SetTagPanelPlace(0); }, [&](const TMainSettings& s) { return number(s.TagPanel); }},
    };
    // A copy, not a reference, because the setters below change the window's own settings.
    const TMainSettings defaults = StartWindow().Settings();
    for (const TSettingCase& setting : cases)
        if (setting.Default != nullptr) EXPECT_EQ(setting.Read(defaults), QString::fromUtf8(setting.Default)) << setting.Key;
    // All settings are changed in one session, so a single restart checks them together and also
    // shows any that overwrite each other.
    for (const TSettingCase& setting : cases) setting.Set(*Window);
    EndWindow();
    const TMainSettings restarted = StartWindow().Settings();
    for (const TSettingCase& setting : cases) {
        EXPECT_EQ(setting.Read(restarted), QString::fromUtf8(setting.Stored)) << setting.Key;
        // The value could be right and yet be kept under another name; an absent key reads as the
        // empty fallback and fails here.
        EXPECT_FALSE(ReadIniString(QStringLiteral("main"), QString::fromLatin1(setting.Key), QString()).isEmpty()) << setting.Key;
    }
}

}  // namespace
}  // namespace tavomir

