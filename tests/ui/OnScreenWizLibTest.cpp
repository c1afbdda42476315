// The library dialog on a real X server: the chosen entry's script shows in the memo. Skipped on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

#include "support/SettingsHome.h"
#include "ui/RecordingQuestions.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmWizLib.h"

namespace tavomir {
namespace {

class OnScreenWizLibTest : public SettingsHomeTest {};

TEST_F(OnScreenWizLibTest, TheChosenScriptShowsInTheMemo) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QFile file(DataFolder() + LibraryFileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("###LIBRARY=Shapes\nCARDS=4\nRECTANGLE=1-4,0,0,100%,100%,#FF0000\nCIRCLE=1-4,1,1,2,2,#0000FF\n");
    file.close();
    TRecordingQuestions questions;
    TfrmWizLib dialog(questions);
    auto* memo = dialog.findChild<QPlainTextEdit*>(QStringLiteral("memScript"));
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(300);
    const QRect memoArea = memo->viewport()->rect().translated(memo->viewport()->mapTo(&dialog, QPoint(0, 0)));
    const QImage empty = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    dialog.findChild<QListWidget*>(QStringLiteral("lboList"))->setCurrentRow(0);
    Settle(300);
    const QImage shown = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(shown.isNull());
    shown.save(QDir::current().filePath(QStringLiteral("wizlib_dialog.png")));
    // Three lines of script text appear in the memo where it was blank.
    EXPECT_LT(PixelsNear(empty, memoArea, Qt::black), 5);
    EXPECT_GT(PixelsNear(shown, memoArea, Qt::black), 100);
}

}  // namespace
}  // namespace tavomir
