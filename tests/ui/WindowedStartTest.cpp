// The windows started with a script on the command line: the script is in the current tab once
// the start-up tick came, and the window stays open with it.
#include <gtest/gtest.h>

#include <QTest>

#include "deck/TDeck.h"
#include "ui/MainWindowFixture.h"
#include "ui/ProgramMain.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmMain.h"

namespace tavomir {
namespace {

using WindowedStartTest = MainWindowTest;

TEST_F(WindowedStartTest, TheScriptGoesIntoTheCurrentTabAndTheWindowStays) {
    const QString script = WriteScript(QStringLiteral("deck.tvm"));
    TfrmMain& window = StartWindow();
    LoadScriptAtStart(window, script);
    window.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.CurrentDeck()->Document().FileName == script; }, 5000));
    EXPECT_EQ(window.CurrentEditor()->text(), QString::fromUtf8(FirstDeck));
    EXPECT_EQ(window.DeckCount(), 1);  // the tab there was, no new one
    EXPECT_FALSE(window.CurrentDeck()->Document().Valid);  // loaded, not run
    EXPECT_TRUE(window.isVisible());
}

// A script named on the command line that is not there: the log says so, naming the file, and the
// window stays open with its empty tab.
TEST_F(WindowedStartTest, AMissingScriptIsNamedInTheLog) {
    const QString missing = Folder.filePath(QStringLiteral("missing.tvm"));
    TfrmMain& window = StartWindow();
    LoadScriptAtStart(window, QString(), {missing});
    window.show();
    const QString said = QStringLiteral("I can't find the deck file <%1>").arg(missing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.LogText().contains(said); }, 5000)) << window.LogText().toStdString();
    EXPECT_TRUE(window.CurrentDeck()->Document().FileName.isEmpty());
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace tavomir
