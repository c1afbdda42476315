// The log window of a deck: the filter of "Show only current card", its tabs, its placement and
// close button, and Zip.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "deck/TDeck.h"
#include "platform/ZipArchive.h"
#include "ui/CardStoreFixture.h"
#include "ui/LogTraceFilter.h"
#include "ui/MainWindowFixture.h"
#include "ui/TfrmLog.h"
#include "ui/TCardPanel.h"
#include "ui/TMainValidationSupport.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

TEST(LogTraceFilter, KeepsTheLinesThatBeginWithTheCardsNumber) {
    const QString trace = QStringLiteral(
        "1) A+1 ==> 2\n3) A+1 ==> 4\n13) A+1 ==> 14\n3)B ==> 5\n-3) C ==> 1\nno bracket 3\nx3) D\n3 E) ==> 1\n");
    struct TCase {
        int Card;
        QString Expected;
    } cases[] = {
        {3, QStringLiteral("3) A+1 ==> 4\n3)B ==> 5\n")},
        {13, QStringLiteral("13) A+1 ==> 14\n")},
        {1, QStringLiteral("1) A+1 ==> 2\n")},
        {7, QString()},
    };
    for (const TCase& test : cases) EXPECT_EQ(TraceLinesOfCard(trace, test.Card), test.Expected) << test.Card;
    EXPECT_EQ(TraceLinesOfCard(QString(), 3), QString());
}

QPlainTextEdit* Memo(TfrmLog& log, const char* name) { return log.findChild<QPlainTextEdit*>(QLatin1String(name)); }

class LogWindowTest : public MainWindowTest {
protected:
    TfrmLog& LogOf(TfrmMain& window) {
        auto* log = window.findChild<TfrmLog*>();
        EXPECT_NE(log, nullptr);
        return *log;
    }
};

const TTraceTexts Traces{QStringLiteral("1) A ==> 1\n3) A ==> 2\n13) A ==> 3\n"),
                         QStringLiteral("3) [x]=1 ==> 1 = 1 ==> TRUE\n4) [x]=1 ==> 2 = 1 ==> FALSE\n"),
                         QStringLiteral("LABELRANGE 1-13\n"),
                         QStringLiteral("#FF0000\n"),
                         QStringLiteral("KEY \"1-3\" (3)\n"),
                         QStringLiteral("/tmp/a.png (IMAGE - Line 2)\n")};

// With the preview on card 3 the counter and IF tabs list card 3 alone (not 13); the other tabs
// and the unchecked box show the texts whole.
TEST_F(LogWindowTest, ShowOnlyCurrentCardFiltersCounterAndIfToTheShownCard) {
    TfrmMain& window = StartWindow();
    TDeck& deck = *window.CurrentDeck();
    testing::FillCardStore(deck.CardStore(), 13, Qt::white);
    ASSERT_TRUE(deck.CardStore().LocateCard(3));
    deck.Windows()->ShowTraces(Traces);
    TfrmLog& log = LogOf(window);
    EXPECT_EQ(Memo(log, "memCounter")->toPlainText(), Traces.Counters);

    log.findChild<QCheckBox*>(QStringLiteral("chkCurrent"))->click();
    EXPECT_EQ(Memo(log, "memCounter")->toPlainText(), QStringLiteral("3) A ==> 2\n"));
    EXPECT_EQ(Memo(log, "memIf")->toPlainText(), QStringLiteral("3) [x]=1 ==> 1 = 1 ==> TRUE\n"));
    EXPECT_EQ(Memo(log, "memLabelRange")->toPlainText(), QStringLiteral("LABELRANGE 1-13\n"));
    EXPECT_EQ(Memo(log, "memFiles")->toPlainText(), QStringLiteral("/tmp/a.png (IMAGE - Line 2)\n"));

    deck.CardStore().LocateCard(13);
    window.CardPanel().RefreshNavigation(true);  // as every move of the card panel does
    EXPECT_EQ(Memo(log, "memCounter")->toPlainText(), QStringLiteral("13) A ==> 3\n"));
    log.findChild<QCheckBox*>(QStringLiteral("chkCurrent"))->click();
    EXPECT_EQ(Memo(log, "memIf")->toPlainText(), Traces.Conditions);

    const auto* tabs = log.findChild<QTabWidget*>(QStringLiteral("pcLog"));
    QStringList captions;
    for (int tab = 0; tab < tabs->count(); ++tab) captions.append(tabs->tabText(tab));
    EXPECT_EQ(captions, (QStringList{"COUNTER", "IF", "LABELRANGE", "COLORS", "HTMLKEY", "Files", "Seed numbers"}));
}

TEST_F(LogWindowTest, SeedNumbersTabShowsTheMainWindowsSeedList) {
    TfrmMain& window = StartWindow();
    window.Validation().AddSeedEntry(42, QString(), false);
    window.Validation().AddSeedEntry(7, QStringLiteral("1-3"), true);
    TfrmLog& log = LogOf(window);
    log.RefreshTabs();
    EXPECT_EQ(Memo(log, "memSeed")->toPlainText(), QStringLiteral("SEED 42\nSEEDRANGE (1-3) 7"));
}

// Hidden and shown again through the "Log" button's road it comes back where it was; closed by
// the user it releases the button and the deck's flag.
TEST_F(LogWindowTest, KeepsItsPlaceWhenHiddenAndReleasesTheLogButtonWhenClosed) {
    TfrmMain& window = StartWindow();
    TDeck& deck = *window.CurrentDeck();
    auto* button = window.findChild<QToolButton*>(QStringLiteral("btnLog"));
    TfrmLog& log = LogOf(window);
    button->click();
    ASSERT_TRUE(log.isVisible());
    log.move(150, 90);
    const QPoint placed = log.pos();
    button->click();
    EXPECT_FALSE(log.isVisible());
    log.move(400, 300);
    button->click();
    EXPECT_EQ(log.pos(), placed);

    EXPECT_TRUE(button->isChecked());
    log.close();
    EXPECT_FALSE(button->isChecked());
    EXPECT_FALSE(deck.Document().LogVisible);
}

QStringList ZipEntries(const QString& zipName, const QString& folder) {
    QDir().mkpath(folder);
    const TFileResult extracted = ExtractZipEntries(zipName, folder);
    EXPECT_TRUE(extracted) << extracted.Reason().toStdString();
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void WriteImage(const QString& fileName) {
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(fileName));
}

// Zip on a script that uses two images (one recorded by its bare name, one in a subfolder): the
// archive holds the script and both images at its top level, and the script does not stay in
// the used files. A missing file is named and leaves the archive as it was.
TEST_F(LogWindowTest, ZipPacksTheScriptAndItsFilesBesideTheScript) {
    TfrmMain& window = StartWindow();
    const QString script = WriteScript(QStringLiteral("deck.tvm"));
    window.ScriptFiles().OpenScriptFile(script);
    TDeck& deck = *window.CurrentDeck();
    QDir(Folder.path()).mkpath(QStringLiteral("art"));
    WriteImage(Folder.filePath(QStringLiteral("front.png")));
    WriteImage(Folder.filePath(QStringLiteral("art/back.png")));
    deck.AddUsedFile(QStringLiteral("front.png"), QStringLiteral("IMAGE"), 2);
    deck.AddUsedFile(Folder.filePath(QStringLiteral("art/back.png")), QStringLiteral("IMAGE"), 3);

    TfrmLog& log = LogOf(window);
    log.findChild<QPushButton*>(QStringLiteral("btnZip"))->click();
    const QString zipName = Folder.filePath(QStringLiteral("deck.zip"));
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Zip file saved as <%1>").arg(zipName))) << window.LogText().toStdString();
    EXPECT_EQ(ZipEntries(zipName, Folder.filePath(QStringLiteral("out1"))),
              (QStringList{QStringLiteral("back.png"), QStringLiteral("deck.tvm"), QStringLiteral("front.png")}));
    ASSERT_EQ(deck.GetUsedFileCount(), 2);
    EXPECT_EQ(deck.GetUsedFile(0), QStringLiteral("front.png"));

    deck.AddUsedFile(Folder.filePath(QStringLiteral("gone.png")), QStringLiteral("IMAGE"), 4);
    log.btnZipClick();
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("the file <%1> is missing").arg(Folder.filePath(QStringLiteral("gone.png")))))
        << window.LogText().toStdString();
    EXPECT_EQ(ZipEntries(zipName, Folder.filePath(QStringLiteral("out2"))).size(), 3);
}

TEST_F(LogWindowTest, ZipOfAnUnsavedScriptAsksToSaveFirst) {
    TfrmMain& window = StartWindow();
    LogOf(window).btnZipClick();
    EXPECT_TRUE(window.LogText().contains(
        QStringLiteral("Before you can create the zip file you need to save the current script.")));
    EXPECT_TRUE(QDir(Folder.path()).entryList({QStringLiteral("*.zip")}).isEmpty());
}

}  // namespace
}  // namespace tavomir
