// The game-icon dialog on a real X server: the names are listed and the preview shows the focused
// icon's glyph. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>

#include "ui/GameIconPackageFixture.h"
#include "ui/RecordingQuestions.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmGameIcons.h"

namespace tavomir {
namespace {

class OnScreenGameIconsTest : public GameIconPackageTest {};

TEST_F(OnScreenGameIconsTest, ThePreviewShowsTheFocusedIcon) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TAVOMIR_REQUIRE_PACKAGE(QFileInfo::exists(IconTestFontFile), "DejaVu Sans", "fonts-dejavu-core");
    InstallIconFont();
    TRecordingQuestions questions;
    TfrmGameIcons dialog(questions, {});
    ASSERT_TRUE(dialog.PrepareIconFont(QStringLiteral("game-icons-font"), false));
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("lboIconDesc"));
    list->setCurrentRow(0);
    dialog.move(0, 0);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(400);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("game_icons_dialog.png")));

    auto* preview = dialog.findChild<QLabel*>(QStringLiteral("htpSelected"));
    const QRect previewArea = preview->rect().translated(preview->mapTo(&dialog, QPoint(0, 0)));
    // The 128-pixel disc fills much of the preview in black.
    EXPECT_GT(PixelsNear(screen, previewArea, Qt::black), 3000);
    const QRect listArea = list->rect().translated(list->mapTo(&dialog, QPoint(0, 0)));
    // The names are written in the list.
    EXPECT_GT(PixelsNear(screen, listArea, Qt::black), 20);
}

}  // namespace
}  // namespace tavomir
