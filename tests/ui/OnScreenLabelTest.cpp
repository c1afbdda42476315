// The label dialog on a real X server: the list shows the names and the memo the chosen value
// one item a line. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScreen>

#include "platform/SettingsFile.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmLabel.h"

namespace tavomir {
namespace {

TEST(OnScreenLabelTest, TheListAndTheValueShowAsAList) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QFile::remove(SettingsFileName());
    TfrmLabel dialog;
    dialog.LoadLabelList({"[colors]", "[size]"}, {"red|green|blue", "4"}, true, false);
    dialog.findChild<QCheckBox*>("chkList")->setChecked(true);
    dialog.SelectLabel("[colors]");
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(400);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("label_dialog.png")));
    EXPECT_EQ(dialog.windowTitle(), "Insert label (3)");

    auto* memo = dialog.findChild<QPlainTextEdit*>("memValue");
    const QRect memoArea = memo->viewport()->rect().translated(memo->viewport()->mapTo(&dialog, QPoint(0, 0)));
    // Three lines of text: ink in each of the first three line heights, none far below them.
    const int lineHeight = memo->fontMetrics().lineSpacing();
    for (int line = 0; line < 3; ++line) {
        const QRect band(memoArea.left(), memoArea.top() + 4 + line * lineHeight, memoArea.width(), lineHeight);
        EXPECT_GT(PixelsNear(screen, band, Qt::black), 5) << "line " << line;
    }
    const QRect below(memoArea.left(), memoArea.top() + 6 * lineHeight, memoArea.width(), 2 * lineHeight);
    EXPECT_EQ(PixelsNear(screen, below, Qt::black), 0);

    auto* list = dialog.findChild<QListWidget*>("lboLabels");
    const QRect sizeItem = list->visualItemRect(list->item(1)).translated(list->viewport()->mapTo(&dialog, QPoint(0, 0)));
    EXPECT_GT(PixelsNear(screen, sizeItem, Qt::black), 5);
}

}  // namespace
}  // namespace tavomir
