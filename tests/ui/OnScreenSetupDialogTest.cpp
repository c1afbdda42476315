// The configuration dialog on a real X server: its Editor tab shows each editor colour in its
// swatch. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTabWidget>

#include "ui/ScreenCapture.h"
#include "ui/SetupCommands.h"
#include "ui/TfrmSetup.h"

namespace tavomir {
namespace {

// Loads known colours into the dialog, brings the swatches' page to the front, then compares a
// capture of the X server's window with the expected colours, so a swatch that is set but never
// painted fails.
TEST(OnScreenSetupDialogTest, TheEditorTabShowsTheColoursInTheirSwatches) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmSetup dialog(nullptr, TSetupCommands{});
    TSetupValues values;
    values.Window.Colors.Structure = 0x00FF0000;  // blue, in the stored blue-green-red order
    values.Window.Colors.Keyword = 0x000000FF;    // red
    dialog.SetValues(values);
    auto* pages = dialog.findChild<QTabWidget*>(QStringLiteral("pcSetup"));
    ASSERT_NE(pages, nullptr);
    // Finds the page by its title, so reordering tabs does no harm; with no match the current page
    // stays and the assertion below stops the test.
    for (int page = 0; page < pages->count(); ++page)
        if (pages->tabText(page) == QStringLiteral("Editor")) pages->setCurrentIndex(page);
    ASSERT_EQ(pages->tabText(pages->currentIndex()), QStringLiteral("Editor"));
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(400);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("setup_editor_tab.png")));
    // The test never sets white for color_back, so that entry checks the default in TSetupValues.
    for (const auto& [name, colour] : {std::pair{"color_structure", QColor(Qt::blue)},
                                       {"color_keyword", QColor(Qt::red)},
                                       {"color_back", QColor(Qt::white)}}) {
        SCOPED_TRACE(name);
        auto* swatch = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        ASSERT_NE(swatch, nullptr);
        ASSERT_TRUE(swatch->isVisible());
        const QRect area(swatch->mapTo(&dialog, QPoint(0, 0)), swatch->size());
        // The two-pixel inset leaves the swatch's edge out, while the threshold uses the full
        // area: a 40 by 20 swatch has 36 * 16 = 576 pixels examined and needs more than 400.
        EXPECT_GT(PixelsNear(screen, area.adjusted(2, 2, -2, -2), colour), area.width() * area.height() / 2);
    }
}

}  // namespace
}  // namespace tavomir
