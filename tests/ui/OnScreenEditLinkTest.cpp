// TfrmEditLink on a real X server, read from the screen. Run by CTest in a virtual X server;
// skipped on the offscreen platform.
#include <QGuiApplication>
#include <QScreen>

#include "ui/LinkEditorFixture.h"
#include "ui/ScreenCapture.h"
#include "ui/TLinkGridView.h"
#include "ui/TfrmEditLink.h"

namespace tavomir {
namespace {

using OnScreenEditLink = LinkEditorTest;

// The grid on the screen shows the file's records as the grid draws them, and a record disabled
// through the window changes what the screen shows.
TEST_F(OnScreenEditLink, TheGridShowsTheRecordsOfTheFile) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QByteArray csv = "Name,count\n";
    for (int row = 1; row <= 12; ++row) csv += QByteArray("Card") + QByteArray::number(row) + ',' + QByteArray::number(row) + '\n';
    TfrmEditLink editor(Host);
    editor.SetPrompts(RecordingPrompts());
    ASSERT_TRUE(editor.LoadFile(AddFile(QStringLiteral("cards.csv"), csv)));
    editor.resize(800, 600);
    editor.show();
    ASSERT_TRUE(WaitUntilExposed(editor));
    Settle(300);
    EXPECT_EQ(editor.windowTitle(), QStringLiteral("Edit link file"));
    auto* grid = editor.findChild<TLinkGridView*>(QStringLiteral("grClient"));
    const QRect area(grid->mapTo(&editor, QPoint(0, 0)), grid->size());
    const auto grabGrid = [&] { return Rgb(editor.screen()->grabWindow(editor.winId()).toImage()).copy(area); };
    const QImage shown = grabGrid();
    ASSERT_EQ(shown.size(), grid->size());
    EXPECT_LE(DifferingPixels(shown, Rgb(grid->grab().toImage())), 8);
    // Twelve records of dark text on the grid's light ground.
    EXPECT_GT(PixelsNear(shown, shown.rect(), Qt::black), 300);

    editor.SelectCell(4, 0);
    editor.Action(QStringLiteral("actRowDisable"))->trigger();
    Settle(300);
    EXPECT_GT(DifferingPixels(shown, grabGrid()), 10);
    EXPECT_TRUE(Messages.isEmpty());
}

}  // namespace
}  // namespace tavomir
