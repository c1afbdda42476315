// The main window on the offscreen platform: a script opened, validated, built and saved, the
// busy state of a build, and the settings and scripts that come back at the next start.
#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <sys/stat.h>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "platform/SettingsFile.h"
#include "support/FifoReaders.h"
#include "support/FileOpens.h"
#include "support/RequiredTool.h"
#include "ui/MainWindowFixture.h"
#include "ui/ModalAnswer.h"
#include "ui/TScriptEditor.h"
#include "ui/TMainBuildProgress.h"
#include "ui/TMainRunFlags.h"
#include "ui/TLineCommands.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// The message window of the private fonts, each time it was shown: its title and the last text
// it showed before it went.
class TMessageWindowWatch : public QObject {
public:
    TMessageWindowWatch() { qApp->installEventFilter(this); }
    ~TMessageWindowWatch() override { qApp->removeEventFilter(this); }
    QStringList Shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWidget*>(watched);
        if (window == nullptr || window->objectName() != QStringLiteral("frmMessage")) return false;
        if (event->type() == QEvent::Hide) {
            const auto* label = window->findChild<QLabel*>(QStringLiteral("labMessage"));
            Shown.append(window->windowTitle() + u'|' + (label != nullptr ? label->text() : QString()));
        }
        return false;
    }
};

// With fonts in the data folder the window counts them while they load, and again at the end
// while they are unloaded.
TEST_F(MainWindowTest, PrivateFontsLoadAndUnloadUnderTheirMessageWindow) {
    const QString fontFile = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    TAVOMIR_REQUIRE_PACKAGE(QFile::exists(fontFile), "DejaVuSans.ttf", "fonts-dejavu-core");
    const QString copied = DataFolder() + QStringLiteral("fonts/TestSans.ttf");
    QDir().mkpath(DataFolder() + QStringLiteral("fonts"));
    QFile::remove(copied);
    ASSERT_TRUE(QFile::copy(fontFile, copied));
    TMessageWindowWatch watch;
    TfrmMain& window = StartWindow();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Font loaded <TestSans.ttf>"))) << window.LogText().toStdString();
    EXPECT_EQ(watch.Shown, QStringList({"Loading fonts...| 1/1 TestSans.ttf"}));
    EndWindow();
    EXPECT_EQ(watch.Shown, QStringList({"Loading fonts...| 1/1 TestSans.ttf", "Unloading fonts...| 1/1 TestSans.ttf"}));
    QFile::remove(copied);
}

TEST_F(MainWindowTest, AnOpenedScriptIsValidatedAndBuilt) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    EXPECT_EQ(window.CurrentEditor()->text(), QString::fromUtf8(FirstDeck));
    EXPECT_FALSE(window.Action("actBuild")->isEnabled());
    window.actValidateExecute();
    EXPECT_EQ(window.StatusText(), QStringLiteral("Deck valid"));
    EXPECT_TRUE(window.Action("actBuild")->isEnabled());
    window.actBuildExecute();
    const TDeck& deck = *window.CurrentDeck();
    EXPECT_TRUE(deck.Document().Built) << window.LogText().toStdString();
    EXPECT_EQ(const_cast<TDeck&>(deck).CardStore().GetRecordCount(), 10);
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Deck built")));
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 1);
}

TEST_F(MainWindowTest, AnEditThrowsAwayTheValidationAndASaveWritesTheEditorsText) {
    TfrmMain& window = StartWindow();
    const QString fileName = WriteScript("first.tvm");
    window.ScriptFiles().OpenScriptFile(fileName);
    window.actValidateExecute();
    window.CurrentEditor()->append(QStringLiteral("RECTANGLE=\"1\", 0, 0, 1, 1, #FF0000\n"));
    EXPECT_TRUE(window.CurrentDeck()->Document().Modified);
    EXPECT_FALSE(window.CurrentDeck()->Document().Valid);
    EXPECT_FALSE(window.Action("actBuild")->isEnabled());
    EXPECT_TRUE(window.Action("actSave")->isEnabled());
    ASSERT_TRUE(window.ScriptFiles().SaveScript());
    EXPECT_EQ(testing::ReadAll(fileName), QByteArray(FirstDeck) + "RECTANGLE=\"1\", 0, 0, 1, 1, #FF0000\n");
    EXPECT_FALSE(window.Action("actSave")->isEnabled());
    EXPECT_EQ(window.ScriptFiles().RecentFiles().Files().value(0), fileName);
}

// The script is written back in the single-byte encoding it was read in.
TEST_F(MainWindowTest, ASavedScriptKeepsItsEncoding) {
    TfrmMain& window = StartWindow();
    const QByteArray latin1 = QString::fromUtf8(FirstDeck).toLatin1();
    const QString fileName = WriteScript("latin.txt", latin1);
    window.ScriptFiles().OpenScriptFile(fileName);
    EXPECT_EQ(window.CurrentEditor()->text(), QString::fromUtf8(FirstDeck));
    window.CurrentEditor()->append(QStringLiteral("'\u00E9\n"));
    ASSERT_TRUE(window.ScriptFiles().SaveScript());
    EXPECT_EQ(testing::ReadAll(fileName), latin1 + "'\xE9\n");
}

// Without cards there is nothing to write; a built deck goes into the PDF the user names in the
// PDF dialog.
TEST_F(MainWindowTest, ThePdfOfABuiltDeckIsWrittenUnderTheChosenName) {
    TfrmMain& window = StartWindow();
    window.Module().SetPdfOpen(false);  // no viewer opens the PDF during the test
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    Dialogs.Choice = Folder.filePath("cards.pdf");
    window.actCreatePDFExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("No cards were created with this script.")));
    EXPECT_EQ(Dialogs.Shown, 0);
    window.actValidateExecute();
    window.actBuildExecute();
    EXPECT_TRUE(window.Action("actPrint")->isEnabled());
    AnswerNextModal<QDialog>([](QDialog& dialog) {
        dialog.findChild<QPushButton*>(QStringLiteral("btnBrowsePDF"))->click();
        dialog.findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
    });
    window.actCreatePDFExecute();
    EXPECT_TRUE(testing::ReadAll(Dialogs.Choice).startsWith("%PDF")) << window.LogText().toStdString();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("...<%1> saved.").arg(Dialogs.Choice)));
    EXPECT_EQ(window.Progress().SavedFiles(), QStringList{Dialogs.Choice});
}

// A build first saves the script; a script without a name asks for one, and no name means no
// build.
TEST_F(MainWindowTest, ABuildOfANeverSavedScriptWhoseSaveIsCancelledBuildsNothing) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText(QString::fromUtf8(FirstDeck));
    window.actValidateExecute();
    ASSERT_TRUE(window.CurrentDeck()->Document().Valid);
    window.actBuildExecute();
    EXPECT_EQ(Dialogs.Shown, 1);
    EXPECT_FALSE(window.CurrentDeck()->Document().Built);
    Dialogs.Choice = Folder.filePath("named");
    window.actBuildExecute();
    EXPECT_TRUE(window.CurrentDeck()->Document().Built);
    // The dialog adds the default extension to a name without one.
    EXPECT_EQ(window.CurrentDeck()->Document().FileName, Folder.filePath("named.txt"));
    EXPECT_EQ(testing::ReadAll(Folder.filePath("named.txt")), QByteArray(FirstDeck));
}

// A write that failed is reported as such, and the script still needs saving.
TEST_F(MainWindowTest, AFailedSaveIsLoggedAndTheScriptStaysModified) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    window.CurrentEditor()->append(QStringLiteral("'changed\n"));
    // A folder now stands where the script was: no file can replace it.
    QFile::remove(Folder.filePath("first.tvm"));
    ASSERT_TRUE(QDir().mkpath(Folder.filePath("first.tvm")));
    EXPECT_FALSE(window.ScriptFiles().SaveScript());
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Deck not saved <%1>").arg(Folder.filePath("first.tvm"))));
    EXPECT_TRUE(window.CurrentDeck()->Document().SaveNeeded);
    EXPECT_TRUE(window.Action("actSave")->isEnabled());
}

// With "autosavetabs" every tab is saved before a build; after a save that did not happen the
// later tabs are not saved and nothing is built; the tab that was active is active again.
TEST_F(MainWindowTest, SavingEveryTabStopsAtTheFirstCancelledSaveAndBuildsNothing) {
    TfrmMain& window = StartWindow();
    window.Module().SetAutoSaveTabs(true);
    const QString first = WriteScript("first.tvm");
    const QString third = WriteScript("third.tvm");
    window.ScriptFiles().OpenScriptFile(first);
    window.actTabAddExecute();
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=5,5\n"));
    window.actTabAddExecute();
    window.ScriptFiles().OpenScriptFile(third);
    for (int index : {0, 2}) window.Editor(index)->append(QStringLiteral("'edited\n"));
    window.SelectDeckTab(0);
    window.actValidateExecute();
    ASSERT_TRUE(window.CurrentDeck()->Document().Valid);
    window.actBuildExecute();
    EXPECT_EQ(Dialogs.Shown, 1);
    EXPECT_TRUE(testing::ReadAll(first).endsWith("'edited\n"));
    EXPECT_FALSE(testing::ReadAll(third).endsWith("'edited\n"));
    EXPECT_EQ(window.CurrentDeck(), &window.Deck(0));
    EXPECT_FALSE(window.Deck(0).Document().Built);
}

// Scripts of the folder only, one a tab, in the order of their names whatever their case.
TEST_F(MainWindowTest, OpeningAFolderOpensItsScriptsInNameOrder) {
    WriteScript("b.txt", "CARDSIZE=2,2\n");
    WriteScript("A.tvm", "CARDSIZE=1,1\n");
    WriteScript("c.bmp", "BM");
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenAllScripts(Folder.path());
    ASSERT_EQ(window.DeckCount(), 2);
    EXPECT_EQ(window.Editor(0)->text(), QStringLiteral("CARDSIZE=1,1\n"));
    EXPECT_EQ(window.Editor(1)->text(), QStringLiteral("CARDSIZE=2,2\n"));
    EXPECT_EQ(window.ScriptFiles().RecentFiles().Files().value(0), Folder.path());
}

TEST_F(MainWindowTest, AMissingFileIsNamedInTheLogAndTheEditorKeepsItsText) {
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\n"));
    const QString missing = Folder.filePath("gone.tvm");
    window.ScriptFiles().OpenScriptFile(missing);
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("I can't find the deck file <%1>").arg(missing)));
    EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("CARDSIZE=6,9\n"));
}

// A sparse file of 2 GB, and a file that reports a size of 0 and reads on for gigabytes, are
// refused with the reason, as in batch mode.
TEST_F(MainWindowTest, AScriptTooLargeToReadIsRefusedWithTheReasonAndTheEditorKeepsItsText) {
    const QString sparse = Folder.filePath("huge.tvm");
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(qint64(2) << 30));
    }
    const QString endless = Folder.filePath("endless.tvm");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/pagemap"), endless));
    TfrmMain& window = StartWindow();
    for (const QString& script : {sparse, endless}) {
        window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\n"));
        window.ScriptFiles().OpenScriptFile(script);
        EXPECT_TRUE(window.LogText().contains(
            QStringLiteral("I can't load the deck file <%1>: larger than 67108864 bytes").arg(script)))
            << window.LogText().toStdString();
        EXPECT_EQ(window.CurrentEditor()->text(), QStringLiteral("CARDSIZE=6,9\n"));
    }
}

TEST_F(MainWindowTest, AnOpenedScriptReadsItsKeptHtmlMeasuresOnlyWhenStoreAdjustIsOn) {
    const QString script = WriteScript(QStringLiteral("measured.tvm"));
    testing::WriteFile(Folder.filePath("measured.precomp"), "<b>key</b>\n12.5\n3\n");
    for (const bool storeAdjust : {false, true}) {
        TfrmMain& window = StartWindow();
        window.Module().SetStoreAdjust(storeAdjust);
        window.ScriptFiles().OpenScriptFile(script);
        EXPECT_EQ(window.CurrentDeck()->HtmlPrecomputed().Count(), storeAdjust ? 1 : 0) << storeAdjust;
        EndWindow();
    }
}

TEST_F(MainWindowTest, TheBusyStateShowsCancelUnlessQuietAndSetsTheRunningFlag) {
    TfrmMain& window = StartWindow();
    auto* cancel = window.findChild<QPushButton*>(QStringLiteral("btnCancel"));
    auto* leftBar = window.findChild<QWidget*>(QStringLiteral("pnLeft"));
    ASSERT_NE(cancel, nullptr);
    window.Progress().SetBuildBusy(true, true);
    EXPECT_FALSE(cancel->isHidden());
    EXPECT_FALSE(leftBar->isEnabled());
    EXPECT_TRUE(window.Module().Running());
    window.actStopExecute();
    EXPECT_FALSE(window.Module().Running());
    window.Progress().SetBuildBusy(false, false);
    EXPECT_TRUE(cancel->isHidden());
    EXPECT_TRUE(leftBar->isEnabled());
    window.RunFlags().SetQuiet(true);
    window.Progress().SetBuildBusy(true, true);
    EXPECT_TRUE(cancel->isHidden());
    EXPECT_TRUE(window.Module().Running());
}

// Cancel, clicked while the build lets the window handle its events, stops it between cards.
TEST_F(MainWindowTest, CancelDuringABuildStopsIt) {
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    window.actValidateExecute();
    QTimer::singleShot(0, &window, [&window] { window.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); });
    window.actBuildExecute();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Deck interrupted"))) << window.LogText().toStdString();
    EXPECT_LT(window.CurrentDeck()->CardStore().GetRecordCount(), 10);
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isHidden());
    EXPECT_TRUE(window.findChild<QWidget*>(QStringLiteral("pnLeft"))->isEnabled());
}

TEST_F(MainWindowTest, TheCommentCommandsChangeTheSelectedLinesAndKeepThemSelected) {
    TfrmMain& window = StartWindow();
    TScriptEditor& editor = *window.CurrentEditor();
    editor.setText(QStringLiteral("CARDSIZE=6,9\nA=1\nB=2\nC=3\n"));
    editor.setSelection(1, 0, 3, 0);
    window.LineCommands().actCommentAddExecute();
    const QString mark = window.Module().GetCommentMark();
    EXPECT_EQ(editor.text(), QStringLiteral("CARDSIZE=6,9\n%1A=1\n%1B=2\nC=3\n").arg(mark));
    EXPECT_EQ(editor.selectedText(), QStringLiteral("%1A=1\n%1B=2\n").arg(mark));
    window.LineCommands().actCommentToggleExecute();
    EXPECT_EQ(editor.text(), QStringLiteral("CARDSIZE=6,9\nA=1\nB=2\nC=3\n"));
    editor.setCursorPosition(3, 1);
    window.LineCommands().actCommentToggleExecute();
    EXPECT_EQ(editor.text(), QStringLiteral("CARDSIZE=6,9\nA=1\nB=2\n%1C=3\n").arg(mark));
}

TEST_F(MainWindowTest, TheSettingsAndOpenScriptsComeBackAtTheNextStart) {
    const QString first = WriteScript("first.tvm");
    const QString second = WriteScript("second.tvm", "CARDSIZE=5,5\n");
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(first);
    window.actTabAddExecute();
    window.ScriptFiles().OpenScriptFile(second);
    window.actTabAddExecute();
    window.findChild<QWidget*>(QStringLiteral("chkAutoBuild"))->setProperty("checked", true);
    EndWindow();

    TfrmMain& again = StartWindow();
    ASSERT_EQ(again.DeckCount(), 3);
    EXPECT_EQ(again.CurrentDeck(), &again.Deck(0));
    EXPECT_EQ(again.Deck(0).Document().FileName, first);
    EXPECT_EQ(again.Editor(1)->text(), QStringLiteral("CARDSIZE=5,5\n"));
    EXPECT_TRUE(again.Editor(2)->text().isEmpty());
    EXPECT_FALSE(again.Deck(1).Document().Modified);
    EXPECT_TRUE(again.Settings().AutoBuild);
}

// A settings file a byte under its bound takes no key more: every write of the window's end is
// refused, and each refusal goes to the log with its reason, where "writelog" keeps it; the file
// stays as it was.
TEST_F(MainWindowTest, SettingsWritesRefusedAtTheEndAreLogged) {
    const QByteArray head = "[mine]\nkeep=me\n; ";
    const QByteArray bytes = head + QByteArray(qsizetype(MaxIniFileSize - 1) - head.size() - 1, 'x') + '\n';
    testing::WriteFile(SettingsFileName(), bytes);
    ASSERT_TRUE(testing::DateFileBack(SettingsFileName()));  // read once, not once a key
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    window.Module().SetWriteLog(true);
    const QString logFile = window.Module().RunLogFileName();
    EndWindow();
    const QString log = QString::fromUtf8(testing::ReadAll(logFile));
    const QString reason = QStringLiteral(": Unable to write to %1: the file would be larger than %2 bytes")
                               .arg(SettingsFileName())
                               .arg(MaxIniFileSize);
    for (const char* what : {"Window placement", "Recent files", "Working session", "Window settings"})
        EXPECT_TRUE(log.contains(QLatin1String(what) + QStringLiteral(" not saved") + reason)) << what << "\n" << log.toStdString();
    EXPECT_TRUE(testing::ReadAll(SettingsFileName()) == bytes);
    QFile::remove(logFile);
}

// A FIFO where the settings file's lock file goes would block the window's close for ever: the
// writes of its end that take the lock are refused and logged with their reason, the FIFO is
// never opened, and the user's keys stay.
TEST_F(MainWindowTest, TheCloseRefusesALockFileThatIsAFifoWithoutOpeningIt) {
    const QByteArray bytes = "[mine]\nkeep=me\n";
    testing::WriteFile(SettingsFileName(), bytes);
    const QString lockName = SettingsFileName() + QStringLiteral(".lock");
    ASSERT_EQ(mkfifo(QFile::encodeName(lockName).constData(), 0600), 0);
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("first.tvm"));
    window.Module().SetWriteLog(true);
    const QString logFile = window.Module().RunLogFileName();
    EXPECT_FALSE(testing::OpensFifoToRead(lockName, [this] { EndWindow(); })) << "the lock file was opened to read";
    const QString log = QString::fromUtf8(testing::ReadAll(logFile));
    const QString reason = QStringLiteral(": Unable to write to %1: the lock file <%2> is not a regular file").arg(SettingsFileName(), lockName);
    for (const char* what : {"Recent files", "Working session", "Window settings"})
        EXPECT_TRUE(log.contains(QLatin1String(what) + QStringLiteral(" not saved") + reason)) << what << "\n" << log.toStdString();
    EXPECT_TRUE(testing::ReadAll(SettingsFileName()).startsWith(bytes));
    QFile::remove(logFile);
    QFile::remove(lockName);
}

// A script deleted since the last run leaves its tab empty; "/NOINISAVE" keeps the list.
TEST_F(MainWindowTest, AGoneScriptLeavesAnEmptyTabAndNoIniSaveKeepsTheList) {
    const QString first = WriteScript("first.tvm");
    const QString second = WriteScript("second.tvm");
    const QString third = WriteScript("third.tvm", "CARDSIZE=3,3\n");
    WriteLastWork({first, second, third});
    QFile::remove(second);
    TfrmMain& window = StartWindow();
    ASSERT_EQ(window.DeckCount(), 3);
    EXPECT_TRUE(window.Editor(1)->text().isEmpty());
    EXPECT_EQ(window.Editor(2)->text(), QStringLiteral("CARDSIZE=3,3\n"));
    window.Module().SetNoIniSave(true);
    EndWindow();
    EXPECT_EQ(ReadLastWork(), (QStringList{first, second, third}));
}

}  // namespace
}  // namespace tavomir
