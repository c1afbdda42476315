// The search and replace bars on a real X server: both shown under the editor, one directly
// above the other, as the screen itself shows them. Run by CTest in a virtual X server; skipped
// on the offscreen platform.
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>

#include "ui/MainWindowFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TScriptEditor.h"
#include "ui/TSearchBars.h"
#include "ui/TScriptSearch.h"

namespace tavomir {
namespace {

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

using OnScreenSearchBars = MainWindowTest;

TEST_F(OnScreenSearchBars, FindAndRplShowBothBarsUnderTheEditor) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmMain& window = StartWindow();
    window.CurrentEditor()->setText(QStringLiteral("CARDSIZE=6,9\nTEXT=1, \"card\", 0, 0, 6, 1\nTEXT=2, \"card\", 0, 1, 6, 1\n"));
    window.showNormal();
    window.resize(1100, 720);
    ASSERT_TRUE(WaitUntilExposed(window));
    window.CurrentEditor()->setSelection(1, 9, 1, 13);
    window.Search().actSearchExecute();
    window.Search().actReplaceExecute();
    window.Search().SearchBars().ReplaceEdit()->setText(QStringLiteral("tile"));
    window.Search().actSearch_NextExecute();
    Settle(400);

    TSearchBars& bars = window.Search().SearchBars();
    QWidget* search = bars.SearchBar();
    QWidget* replace = bars.ReplaceBar();
    ASSERT_TRUE(search->isVisible());
    ASSERT_TRUE(replace->isVisible());
    EXPECT_EQ(bars.StatusLabel()->text(), QString());
    const QRect searchArea = AreaIn(window, *search);
    const QRect replaceArea = AreaIn(window, *replace);
    const QRect editorArea = AreaIn(window, *window.findChild<QTabWidget*>(QStringLiteral("pcEdit")));
    // Under the editor, the replace bar directly under the search bar.
    EXPECT_GE(searchArea.top(), editorArea.bottom());
    EXPECT_LE(replaceArea.top() - searchArea.bottom(), 2);
    EXPECT_EQ(searchArea.left(), replaceArea.left());

    // What the screen shows there is what the bars draw, and it is not blank.
    const QImage screen = GrabWindow(window);
    const QRect bothBars = searchArea.united(replaceArea);
    const QImage shown = screen.copy(bothBars);
    EXPECT_LE(DifferingPixels(shown, Rgb(window.grab(bothBars).toImage())), 40);
    const QColor background = shown.pixelColor(1, 1);
    EXPECT_LT(PixelsNear(shown, shown.rect(), background), shown.width() * shown.height() * 95 / 100);
    screen.save(QDir::current().filePath(QStringLiteral("search_bars.png")));
}

}  // namespace
}  // namespace tavomir
