// A user's way to the traces of a build: a deck whose counters and IF on a linked value the build
// works out for every card before its workers draw them; after Validate and Build from the left
// bar, the "Log" button opens the log window, and its IF tab shows each card's condition with its
// outcome, as drawing the cards one after the other gives them. The window's log list keeps its
// last line in view as lines come, long ones too.
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "ui/JourneyFixture.h"

namespace tavomir {
namespace {

using LogJourneyTest = JourneyTest;

TEST_F(LogJourneyTest, TheLogButtonShowsEachCardsConditionAfterABuildByWorkers) {
    const QString script = WriteScript("powers.tvm", "LINK=powers.csv\nCARDSIZE=6,9\n"
                                                     "COUNTER=1,A,1\nCOUNTER=2-{(Name)},A,{A+1}\n"
                                                     "RECTANGLE=1-{(Name)},0,0,6,9,#000000,#FFCC00\n"
                                                     "IF=[Power]>2\nCIRCLE=1-{(Name)},1,1,2,2,#000000,#FFFFFF\nENDIF\n");
    WriteScript("powers.csv", "Name,Power\nAlpha,1\nBeta,3\nGamma,5\nDelta,2\n");
    TfrmMain& window = StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    EXPECT_TRUE(window.LogText().contains(QStringLiteral("Cards drawn by "))) << window.LogText().toStdString();

    ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, "btnLog"));
    auto* log = window.findChild<QWidget*>(QStringLiteral("frmLog"));
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([log] { return log->isVisible(); }, 3000));
    ASSERT_TRUE(WaitUntilExposed(*log));
    auto* tabs = log->findChild<QTabWidget*>(QStringLiteral("pcLog"));
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    ASSERT_EQ(tabs->currentIndex(), 1);
    auto* conditions = log->findChild<QPlainTextEdit*>(QStringLiteral("memIf"));
    ASSERT_NE(conditions, nullptr);
    const QString text = conditions->toPlainText();
    for (const char* line : {"1) 1|3|5|2>2 ==> 1 > 2 ==> FALSE", "2) 1|3|5|2>2 ==> 3 > 2 ==> TRUE",
                             "3) 1|3|5|2>2 ==> 5 > 2 ==> TRUE", "4) 1|3|5|2>2 ==> 2 > 2 ==> FALSE"})
        // Once: the build's first pass over the cards keeps no trace of its own.
        EXPECT_EQ(text.count(QString::fromLatin1(line)), 1) << line << '\n' << text.toStdString();
    auto* counters = log->findChild<QPlainTextEdit*>(QStringLiteral("memCounter"));
    ASSERT_NE(counters, nullptr);
    EXPECT_TRUE(counters->toPlainText().contains(QStringLiteral("4) A ==> 4"))) << counters->toPlainText().toStdString();
    log->hide();
}

// A script of circle lines with parameters too few or too many, the first of them long: Validate warns of
// each, and the log list, whose long line brings its horizontal scroll bar, shows the last warning.
TEST_F(LogJourneyTest, TheLogListFollowsItsEndPastALongLine) {
    QByteArray lines = "CARDSIZE=6,9\nCIRCLE=1,2,3,4" + QByteArray(",9").repeated(200) + "\n";
    for (int line = 0; line < 30; ++line) lines += "CIRCLE=1,2,3,4," + QByteArray::number(line) + "\n";
    TfrmMain& window = StartWithScript(WriteScript("warnings.tvm", lines));
    auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("meLog"));
    ASSERT_NE(log, nullptr);
    ASSERT_NO_FATAL_FAILURE(Click<QAbstractButton>(window, "btnValidate"));
    ASSERT_TRUE(window.LogText().contains(QStringLiteral("CIRCLE=1,2,3,4,29"))) << window.LogText().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([log] { return log->horizontalScrollBar()->isVisible(); }, 2000));
    const QScrollBar* bar = log->verticalScrollBar();
    EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->maximum() > 0 && bar->value() == bar->maximum(); }, 2000))
        << bar->value() << " of " << bar->maximum();
}

}  // namespace
}  // namespace tavomir
