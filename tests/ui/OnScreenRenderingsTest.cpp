// The RENDER list window on a real X server, read from the screen. Run by CTest in a virtual X
// server; skipped on the offscreen platform.
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TApplicationWindows.h"
#include "ui/TfrmRenderings.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

using OnScreenRenderings = MainWindowTest;

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// The two named ranges stand in the list as text, the last one selected in the highlight colour.
TEST_F(OnScreenRenderings, TheListShowsTheNamedRangesWithTheLastSelected) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TApplicationWindows windows;
    TfrmMain& window = windows.Main();
    window.Module().SetDialogs(&Dialogs);
    window.ScriptFiles().OpenScriptFile(WriteScript("render.tvm", "CARDSIZE=6,9\nRENDER=1, 5, fronts\nRENDER=6, 10, backs\n"));
    window.actValidateExecute();
    auto* renderings = qobject_cast<TfrmRenderings*>(windows.Window("frmRenderings"));
    ASSERT_NE(renderings, nullptr);
    renderings->resize(240, 220);
    renderings->show();
    ASSERT_TRUE(WaitUntilExposed(*renderings));
    Settle(300);
    auto* list = renderings->findChild<QListWidget*>("lboRenderings");
    ASSERT_EQ(list->count(), 2);
    const QImage screen = GrabWindow(*renderings);
    const QImage shownList = screen.copy(AreaIn(*renderings, *list));
    EXPECT_LE(DifferingPixels(shownList, Rgb(list->grab().toImage())), 8);
    const QRect first = list->visualItemRect(list->item(0)).translated(list->viewport()->mapTo(list, QPoint(0, 0)));
    const QRect second = list->visualItemRect(list->item(1)).translated(list->viewport()->mapTo(list, QPoint(0, 0)));
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_GT(PixelsNear(shownList, second, highlight), second.width() * second.height() / 3) << "selected";
    EXPECT_LT(PixelsNear(shownList, first, highlight), first.width() * first.height() / 10);
    EXPECT_GT(PixelsNear(shownList, first, Qt::black), 20) << "the caption's text";
    renderings->hide();
}

}  // namespace
}  // namespace tavomir
