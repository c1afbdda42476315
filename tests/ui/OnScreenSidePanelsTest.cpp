// The side panels on a real X server: a built deck's tag panel with its lists beside the editor,
// a hint strip above it and the search and replace bars under it, read from the screen. Run by CTest in a virtual X server; skipped on
// the offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "deck/TDeck.h"
#include "ui/BuiltInHints.h"
#include "ui/DataVersionTimes.h"
#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/THintStrips.h"
#include "ui/TScriptEditor.h"
#include "ui/TSearchBars.h"
#include "ui/TTagPanel.h"
#include "ui/TSidePanels.h"
#include "ui/TScriptSearch.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

using OnScreenSidePanels = MainWindowTest;

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect PlaceIn(const QWidget& window, const QWidget& widget) {
    return {widget.mapTo(&window, QPoint(0, 0)), widget.size()};
}

// The script's to-do comment and two versions fill the lists; the first showing brings hint 1.
TEST_F(OnScreenSidePanels, TheTagPanelShowsItsListsAHintStripSitsAboveTheEditorAndTheBarsUnderIt) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    window.ScriptFiles().OpenScriptFile(WriteScript("panels.tvm", QByteArray(FirstDeck) + ";TODO check the colours\n"));
    window.actValidateExecute();
    window.actBuildExecute();
    AddVersionAt(*window.CurrentDeck(), QStringLiteral("[A]=1|2"), QStringLiteral("09:15:00"));
    AddVersionAt(*window.CurrentDeck(), QStringLiteral("[A]=1|3"), QStringLiteral("09:20:00"));
    window.SidePanels().LoadVersionList();
    window.SidePanels().CheckVersionItem(1);
    window.showNormal();
    window.resize(1200, 760);
    ASSERT_TRUE(WaitUntilExposed(window));
    window.CurrentEditor()->setSelection(0, 0, 0, 4);
    window.Search().actSearchExecute();
    window.Search().actReplaceExecute();
    Settle(300);

    TTagPanel& panel = window.SidePanels().TagPanel();
    ASSERT_TRUE(panel.isVisible());
    ASSERT_EQ(window.HintStrips().ShownTexts(), QStringList{BuiltInHintText(1)});
    QPushButton* dismiss = window.HintStrips().DismissButton(0);
    ASSERT_NE(dismiss, nullptr);
    const QImage screen = GrabWindow(window);
    screen.save(QDir::current().filePath(QStringLiteral("side_panels.png")));

    // The strip lies above the script tabs, the tag panel right of the editor's column.
    const QRect strip = PlaceIn(window, *dismiss->parentWidget());
    const QRect tabs = PlaceIn(window, *window.CurrentEditor());
    EXPECT_LE(strip.bottom(), tabs.top());
    EXPECT_GE(PlaceIn(window, panel).left(), tabs.right());
    const QRect bars = PlaceIn(window, *window.Search().SearchBars().SearchBar()).united(PlaceIn(window, *window.Search().SearchBars().ReplaceBar()));
    ASSERT_TRUE(window.Search().SearchBars().ReplaceBar()->isVisible());
    EXPECT_GE(bars.top(), tabs.bottom());
    EXPECT_LE(DifferingPixels(screen.copy(bars), Rgb(window.grab(bars).toImage())), bars.width() * bars.height() / 50);
    // What the screen shows of each list is what the window paints there.
    for (const QWidget* list : {static_cast<QWidget*>(panel.TagList()), static_cast<QWidget*>(panel.TodoList()),
                                static_cast<QWidget*>(panel.VersionList())}) {
        ASSERT_GT(list->height(), 20) << list->objectName().toStdString();
        const QRect area = PlaceIn(window, *list);
        EXPECT_LE(DifferingPixels(screen.copy(area), Rgb(window.grab(area).toImage())), area.width() * area.height() / 50)
            << list->objectName().toStdString();
    }
    EXPECT_EQ(panel.TagList()->count(), 10);
    EXPECT_EQ(panel.TodoList()->count(), 1);
    EXPECT_EQ(window.SidePanels().CheckedVersionIndex(), 1);
    // The strip's bold lead shows dark pixels on the screen.
    EXPECT_GT(PixelsNear(screen, strip, QColor(Qt::black)), 30);

    // Selecting a tag line paints it in the highlight colour on the screen.
    const QImage before = GrabWindow(window).copy(PlaceIn(window, *panel.TagList()));
    panel.SelectTagIndex(2);
    Settle(200);
    EXPECT_GT(DifferingPixels(before, GrabWindow(window).copy(PlaceIn(window, *panel.TagList()))), 50);

    dismiss->click();
    Settle(200);
    EXPECT_TRUE(window.HintStrips().ShownTexts().isEmpty());
}

}  // namespace
}  // namespace tavomir
