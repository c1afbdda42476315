// The symbol dialog on a real X server: the grid and the large preview show the characters.
// Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>

#include "ui/ScreenCapture.h"
#include "ui/TfrmSymbol.h"

namespace tavomir {
namespace {

TEST(OnScreenSymbolDialogTest, ThePreviewAndTheGridShowCharacters) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmSymbol dialog(QStringLiteral("DejaVu Sans"), TSymbolStyle::Symbol);
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(400);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("symbol_dialog.png")));

    const auto inkIn = [&](QWidget& control, QRect area) {
        return PixelsNear(screen, area.translated(control.mapTo(&dialog, QPoint(0, 0))), Qt::black);
    };
    auto* preview = dialog.findChild<QLabel*>(QStringLiteral("labChar"));
    // The 85-pixel "A" leaves a good deal of ink.
    EXPECT_GT(inkIn(*preview, preview->rect()), 200);
    // The cell of "B" holds ink (the chosen "A" is drawn on the highlight); the blank's none.
    auto* grid = dialog.findChild<QTableWidget*>(QStringLiteral("stgSymbol"));
    const QRect cellB = grid->visualRect(grid->model()->index(2, 2)).translated(grid->viewport()->mapTo(grid, QPoint(0, 0)));
    const QRect cellBlank = grid->visualRect(grid->model()->index(0, 0)).translated(grid->viewport()->mapTo(grid, QPoint(0, 0)));
    EXPECT_GT(inkIn(*grid, cellB.adjusted(2, 2, -2, -2)), 5);
    EXPECT_EQ(inkIn(*grid, cellBlank.adjusted(2, 2, -2, -2)), 0);
}

}  // namespace
}  // namespace tavomir
