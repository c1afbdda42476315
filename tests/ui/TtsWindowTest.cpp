// The Tabletop Simulator dialog without a screen: its settings file, Execute and its log, the
// checks and the result of Generate, the two Browse buttons, and the main window's export menu.
#include "ui/TtsWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include "platform/FileOperations.h"
#include "platform/SettingsFile.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

using TJson = nlohmann::ordered_json;

// A failed open is only recorded, so the read still runs and gives no bytes; parsing those throws,
// which also fails the test. A broken save therefore never comes back as an empty result.
TJson ReadJson(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    return TJson::parse(bytes.begin(), bytes.end());
}

// Clicks as the user would, at the middle of the widget, so its page must be shown first. The
// assertion on a null button ends only this helper and the calling test runs on with the failure
// recorded.
void Click(QWidget* button) {
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

// A round trip: each edited value leaves the first dialog when it is destroyed and comes back in
// the second one.
TEST_F(TtsWindowTest, TheDialogKeepsItsSettingsInTheScriptsOwnFile) {
    TfrmModTTS& dialog = OpenDialog();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("TableTop Simulator - JSON file edit"));
    // An equal minimum and maximum size means that the user cannot resize the dialog.
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    auto* pages = Child<QTabWidget>("pcMain");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("Export decks"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("Duplicate objects"));
    // The defaults of a script without settings.
    EXPECT_EQ(Child<QLineEdit>("edtScale")->text(), QStringLiteral("1"));
    EXPECT_EQ(Child<QLineEdit>("edtPScale")->text(), QStringLiteral("1"));
    EXPECT_TRUE(Child<QRadioButton>("rgFormat0")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("rgPosition0")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>("chkRandomPos")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("rgObject0")->isChecked());

    Child<QLineEdit>("edtTTSfile")->setText(SaveFile);
    Child<QLineEdit>("edtFolder")->setText(QStringLiteral("/images"));
    Child<QLineEdit>("edtScale")->setText(QStringLiteral("2"));
    Child<QLineEdit>("edtPScale")->setText(QStringLiteral("1.5"));
    Child<QRadioButton>("rgFormat2")->setChecked(true);
    Child<QRadioButton>("rgPosition1")->setChecked(true);
    Child<QLineEdit>("edtImageFile")->setText(QStringLiteral("tile1.png"));
    Child<QLineEdit>("edtCurrNumber")->setText(QStringLiteral("1"));
    Child<QLineEdit>("edtMaxNumber")->setText(QStringLiteral("3"));
    Child<QCheckBox>("chkRandomPos")->setChecked(false);
    Child<QRadioButton>("rgObject1")->setChecked(true);
    // The old dialog is destroyed before the new one is constructed. That order matters, since the
    // settings are written by the first and read by the second.
    RemakeDialog();

    // The settings file takes its name from the script: heroes.tvm gives heroes_tabletop.ini in
    // the same folder.
    const QString ini = Folder.filePath(QStringLiteral("heroes_tabletop.ini"));
    // Radio groups are stored as the index of the chosen button, so rgFormat2 gives 2, and a
    // cleared check box as 0. The scales, the radio groups and the check box are set away from
    // their defaults, so a value that was not saved would show.
    const std::pair<const char*, QString> stored[] = {
        {"ttsfile", SaveFile},       {"ttsfolder", "/images"}, {"scale", "2"},     {"pscale", "1.5"},
        {"expformat", "2"},          {"expposition", "1"},     {"imagefile", "tile1.png"},
        {"currnumber", "1"},         {"maxnumber", "3"},       {"randompos", "0"}, {"object", "1"}};
    // The fallback "?" equals none of the expected values, so a key missing from the file fails
    // here instead of passing for a default.
    for (const auto& [key, value] : stored)
        EXPECT_EQ(ReadIniFileString(ini, QStringLiteral("main"), QString::fromLatin1(key), QStringLiteral("?")), value) << key;
    EXPECT_EQ(Child<QLineEdit>("edtTTSfile")->text(), SaveFile);
    EXPECT_EQ(Child<QLineEdit>("edtPScale")->text(), QStringLiteral("1.5"));
    EXPECT_TRUE(Child<QRadioButton>("rgFormat2")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("rgPosition1")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>("chkRandomPos")->isChecked());
    EXPECT_TRUE(Child<QRadioButton>("rgObject1")->isChecked());
}

TEST_F(TtsWindowTest, ExecuteWritesTheDecksAndTheLogSaysHowEachWent) {
    OpenDialog();
    Child<QLineEdit>("edtTTSfile")->setText(SaveFile);
    Child<QLineEdit>("edtFolder")->setText(Folder.path());
    ShowPage(0);
    auto* log = Child<QPlainTextEdit>("meLog");
    // This text has to be gone after the click, which shows that a run starts its log afresh
    // instead of adding to it.
    log->setPlainText(QStringLiteral("earlier"));
    Click(Child<QPushButton>("btnExport"));
    EXPECT_EQ(log->toPlainText(), QStringLiteral("Added deck Heroes in TTS file.\nAdded deck Villains in TTS file."));
    EXPECT_TRUE(log->isReadOnly());
    const TJson written = ReadJson(SaveFile);
    ASSERT_EQ(written["ObjectStates"].size(), 2U);
    // The ranges 1-3|4-5 pair up with the names Heroes|Villains, so the second deck holds cards 4
    // and 5 and has two entries here.
    EXPECT_EQ(written["ObjectStates"][1]["DeckIDs"], TJson::parse("[100, 200]"));
    // Card 6 lies in neither range, yet its picture is written as well.
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("card6.png"))));
    // The export leaves game.bak beside game.json.
    EXPECT_TRUE(QFile::exists(Folder.filePath(QStringLiteral("game.bak"))));

    // No file of this name was made. The run stops with one message, and the lines of the first
    // run are gone from the log.
    Child<QLineEdit>("edtTTSfile")->setText(Folder.filePath(QStringLiteral("other.json")));
    Click(Child<QPushButton>("btnExport"));
    EXPECT_EQ(log->toPlainText(), QStringLiteral("TTS file not found."));
}

// With two tabs validated, the export of the first tab writes the first tab's DECK lines, not
// those of the tab validated last.
TEST_F(TtsWindowTest, TheExportTakesTheCurrentTabsDecks) {
    OpenDialog();
    TfrmMain& window = *Window;
    RunSecondTabThenChooseTheFirst(window);
    // The dialog is given the session when it is constructed, so it has to be made again after the
    // tab was chosen.
    RemakeDialog();
    Child<QLineEdit>("edtTTSfile")->setText(SaveFile);
    Child<QLineEdit>("edtFolder")->setText(Folder.path());
    ShowPage(0);
    Click(Child<QPushButton>("btnExport"));
    EXPECT_EQ(Child<QPlainTextEdit>("meLog")->toPlainText(),
              QStringLiteral("Added deck Heroes in TTS file.\nAdded deck Villains in TTS file."));
    EXPECT_EQ(ReadJson(SaveFile)["ObjectStates"].size(), 2U);
}

// The rows share one file and run in order. The first four each carry a single bad input among
// good ones, so the message shows which check stopped them; the last row is valid and really
// generates.
TEST_F(TtsWindowTest, GenerateChecksItsInputsInTurnAndCountsTheCopies) {
    OpenDialog();
    const QString tiles = WriteScript("tiles.json", R"({"ObjectStates": [
      {"Name": "Custom_Tile", "Transform": {"posX": 1, "posZ": 2, "rotX": 0}, "CustomImage": {"ImageURL": "tile1.png"}}]})");
    struct TCase {
        QString File, Image, Current, Maximum, Message;
    };
    const TCase cases[] = {
        {Folder.filePath(QStringLiteral("none.json")), "tile1.png", "1", "3", "TTS file not found"},
        {tiles, "", "1", "3", "You must specify an image filename"},
        {tiles, "tile1.png", "one", "3", "Current number not valid"},
        {tiles, "tile1.png", "1", "", "Max number not valid"},
        {tiles, "tile1.png", "1", "3", "Operation complete, objects added: 2"},
    };
    // Generate is on the second page, and a click reaches the button only while that page is
    // shown.
    ShowPage(1);
    for (const TCase& each : cases) {
        Child<QLineEdit>("edtTTSfile")->setText(each.File);
        Child<QLineEdit>("edtImageFile")->setText(each.Image);
        Child<QLineEdit>("edtCurrNumber")->setText(each.Current);
        Child<QLineEdit>("edtMaxNumber")->setText(each.Maximum);
        Click(Child<QPushButton>("btnGenerate"));
        // The hidden main window logs its messages.
        EXPECT_TRUE(Window->LogText().endsWith(each.Message)) << each.Message.toStdString();
    }
    const TJson objects = ReadJson(tiles)["ObjectStates"];
    // One tile to start with plus two copies makes three, so the four refused rows added nothing
    // to the file.
    ASSERT_EQ(objects.size(), 3U);
    // Counting from 1 up to 3 gives the copies the numbers 2 and 3, and the number in the image
    // name follows: tile1.png becomes tile2.png and then tile3.png.
    EXPECT_EQ(objects[2]["CustomImage"]["ImageURL"], "tile3.png");
}

TEST_F(TtsWindowTest, TheBrowseButtonsFillTheirEdits) {
    OpenDialog();
    ShowPage(0);
    Dialogs.Choice = SaveFile;
    Click(Child<QPushButton>("btnBrowseTTSfile"));
    EXPECT_EQ(Dialogs.Shown, 1);
    EXPECT_EQ(Child<QLineEdit>("edtTTSfile")->text(), SaveFile);
    QString askedCaption;
    // Stands in for the folder dialog: it notes the caption it was called with and answers with
    // the test folder.
    SetFolderPrompt([&](const QString& caption, const QString&) -> std::optional<QString> {
        askedCaption = caption;
        return Folder.path();
    });
    Click(Child<QPushButton>("btnBrowseTTSFolder"));
    // The prompt holds references to locals of this test, so it must be taken out before they go.
    SetFolderPrompt(nullptr);
    EXPECT_EQ(askedCaption, QStringLiteral("Select a folder for the images"));
    EXPECT_EQ(Child<QLineEdit>("edtFolder")->text(), Folder.path());
}

TEST_F(TtsWindowTest, TheExportMenuOpensTheDialogModally) {
    TfrmMain& window = StartWindow();
    QAction* exportAction = window.Action(QStringLiteral("actExport"));
    ASSERT_NE(exportAction, nullptr);
    ASSERT_NE(exportAction->menu(), nullptr);
    QAction* entry = window.Action(QStringLiteral("actModTTS"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->text(), QStringLiteral("Tabletop Simulator"));
    EXPECT_TRUE(exportAction->menu()->actions().contains(entry));
    QString shownTitle;
    bool modal = false;
    // The timer is set before the entry is triggered because a modal dialog runs its own event
    // loop and the call returns only once it closes. The timer fires inside that loop, reads the
    // title and closes the dialog; without the close the test would hang. If no dialog came up,
    // the title stays empty and the check below fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            shownTitle = dialog->windowTitle();
            modal = dialog->isModal();
            dialog->close();
        }
    });
    entry->trigger();
    EXPECT_EQ(shownTitle, QStringLiteral("TableTop Simulator - JSON file edit"));
    EXPECT_TRUE(modal);
}

}  // namespace
}  // namespace tavomir
