// The script list window on a real X server, read from the screen. Run by CTest in a virtual X
// server; skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTemporaryDir>

#include "support/TestFiles.h"
#include "ui/ScreenCapture.h"
#include "ui/SectionsWindowHosts.h"
#include "ui/TfrmScriptList.h"

namespace tavomir {
namespace {

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// An opened list shows its scripts in dark text and the list file as the caption; "New list"
// empties it.
TEST(OnScreenScriptList, AnOpenedListShowsItsScriptsUntilANewListEmptiesIt) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QTemporaryDir folder;
    testing::TRecordingScriptListHost host;
    host.FileAnswers.push_back(
        testing::WriteFile(folder.filePath(QStringLiteral("run.txt")), "first.tvm\nsecond.tvm\nthird.tvm\n"));
    TfrmScriptList window(&host, false);
    window.Action(QStringLiteral("actOpenList"))->trigger();
    window.resize(480, 360);
    window.show();
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    EXPECT_EQ(window.windowTitle(), folder.filePath(QStringLiteral("run.txt")));
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lbScript"));
    const QRect listArea = AreaIn(window, *list);
    const QImage filled = GrabWindow(window).copy(listArea);
    ASSERT_EQ(filled.size(), list->size());
    EXPECT_LE(DifferingPixels(filled, Rgb(list->grab().toImage())), 8);
    EXPECT_GT(PixelsNear(filled, filled.rect(), Qt::black), 90) << "three names in dark text";

    window.Action(QStringLiteral("actNewList"))->trigger();
    Settle(300);
    const QImage emptied = GrabWindow(window).copy(listArea);
    EXPECT_LT(PixelsNear(emptied, emptied.rect().adjusted(4, 4, -4, -4), Qt::black), 10);
    EXPECT_EQ(window.windowTitle(), "Script list");
}

}  // namespace
}  // namespace tavomir
