// The main window as the link pass's window: LINKAUTO switches its watch of linked files, which
// validates and builds the deck again once a linked file has changed, and the window's test
// modes of linking reach the pass.
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>

#include <functional>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/TLinkWatch.h"
#include "ui/TMainRunFlags.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

class LinkWatchTest : public MainWindowTest {
protected:
    static constexpr const char* ThreeRows = "Name\nAlpha\nBeta\nGamma\n";

    // A linked deck of one card per row; autoSwitch is the LINKAUTO value, none without a line.
    TfrmMain& OpenLinkedDeck(const QByteArray& autoSwitch) {
        WriteData(ThreeRows);
        QByteArray script = "LINK=cards.csv\n";
        if (!autoSwitch.isEmpty()) script += "LINKAUTO=" + autoSwitch + "\n";
        script += "CARDSIZE=2,2\nTEXT=1-{(Name)},[Name],0,0,2,2\n";
        TfrmMain& window = StartWindow();
        window.LinkWatch().SetInterval(10);
        window.ScriptFiles().OpenScriptFile(WriteScript("linked.tvm", script));
        return window;
    }
    // The file is written with a date clearly after the one the validation read.
    void WriteData(const QByteArray& rows, int secondsLater = 0) {
        const QString fileName = Folder.filePath("cards.csv");
        testing::WriteFile(fileName, rows);
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime));
    }
    int StoredCards() { return Window->CurrentDeck()->CardStore().GetRecordCount(); }
    // Runs the window's events until the condition holds or the time is up.
    static bool EventsUntil(const std::function<bool()>& condition, int milliseconds = 3000) {
        QElapsedTimer clock;
        clock.start();
        while (!condition() && clock.elapsed() < milliseconds) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return condition();
    }
};

TEST_F(LinkWatchTest, AChangedLinkedFileIsValidatedAndBuiltAgain) {
    TfrmMain& window = OpenLinkedDeck("ON");
    EXPECT_FALSE(window.LinkWatch().IsEnabled());
    window.actValidateExecute();
    ASSERT_TRUE(window.LinkWatch().IsEnabled()) << window.LogText().toStdString();
    window.actBuildExecute();
    ASSERT_EQ(StoredCards(), 3);
    // Unchanged files: the watch looks, and neither validates nor builds.
    EventsUntil([] { return false; }, 100);
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 1);
    WriteData("Name\nAlpha\nBeta\nGamma\nDelta\nEpsilon\n", 5);
    EXPECT_TRUE(EventsUntil([&] { return StoredCards() == 5; })) << window.LogText().toStdString();
    EXPECT_EQ(window.RunFlags().RunBuildCount(), 2);
    EXPECT_TRUE(window.LinkWatch().IsEnabled());
}

// A build in progress is left alone: the watch waits for the next look.
TEST_F(LinkWatchTest, TheWatchStartsNoRunWhileABuildRuns) {
    TfrmMain& window = OpenLinkedDeck("ON");
    window.actValidateExecute();
    window.actBuildExecute();
    window.Module().SetRunning(true);
    WriteData("Name\nAlpha\n", 5);
    EventsUntil([] { return false; }, 100);
    EXPECT_EQ(StoredCards(), 3);
    window.Module().SetRunning(false);
    EXPECT_TRUE(EventsUntil([&] { return StoredCards() == 1; })) << window.LogText().toStdString();
}

// The user's own validation of a script that says OFF, or says nothing, ends the watch.
TEST_F(LinkWatchTest, AValidationWithoutLinkautoOnEndsTheWatch) {
    for (const QByteArray& autoSwitch : {QByteArray("OFF"), QByteArray()}) {
        SCOPED_TRACE(autoSwitch.toStdString());
        TfrmMain& window = OpenLinkedDeck("ON");
        window.actValidateExecute();
        ASSERT_TRUE(window.LinkWatch().IsEnabled());
        window.ScriptFiles().OpenScriptFile(WriteScript("plain.tvm", "LINK=cards.csv\n" + (autoSwitch.isEmpty() ? QByteArray() : "LINKAUTO=" + autoSwitch + "\n") +
                                                           "CARDSIZE=2,2\nTEXT=1-{(Name)},[Name],0,0,2,2\n"));
        window.actValidateExecute();
        EXPECT_FALSE(window.LinkWatch().IsEnabled());
        EndWindow();
        QFile::remove(SettingsFileName());  // the check boxes are settings the next window reads
    }
}

// "Link first" reads only the first row of each linked file; "Link dis." makes one card.
TEST_F(LinkWatchTest, TheWindowsTestModesReachTheLinkPass) {
    const struct {
        const char* Box;
        int Cards;
    } cases[] = {{"chkTestLink", 1}, {"chkTestLinkDis", 1}, {nullptr, 3}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.Box ? testCase.Box : "none");
        TfrmMain& window = OpenLinkedDeck({});
        if (testCase.Box) window.findChild<QCheckBox*>(QString::fromLatin1(testCase.Box))->setChecked(true);
        window.actValidateExecute();
        window.actBuildExecute();
        EXPECT_EQ(StoredCards(), testCase.Cards) << window.LogText().toStdString();
        EndWindow();
        QFile::remove(SettingsFileName());  // the check boxes are settings the next window reads
    }
}

}  // namespace
}  // namespace tavomir
