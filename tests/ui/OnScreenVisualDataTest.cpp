// The object properties dialog on a real X server: a screenshot shows the comment selected in the
// highlight colour, the group written in its box and "Locked" checked but greyed out. Skipped on the
// offscreen platform.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include "support/SettingsHome.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmVisualData.h"

namespace tavomir {
namespace {

class OnScreenVisualDataTest : public SettingsHomeTest {};

TEST_F(OnScreenVisualDataTest, TheSelectedCommentTheGroupAndAGreyedLockedShow) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmVisualData dialog;
    TObjectProperties properties;
    properties.GroupNames = {QStringLiteral("One")};
    properties.Comment = QStringLiteral("WWWWWWWW");
    properties.Group = QStringLiteral("One");
    properties.Locked = true;
    properties.LockedEnabled = false;
    dialog.Fill(properties);
    dialog.show();
    ASSERT_TRUE(WaitUntilExposed(dialog));
    Settle(400);
    const QImage screen = Rgb(dialog.screen()->grabWindow(dialog.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("visual_data.png")));
    EXPECT_EQ(screen.size(), QSize(522, 157) * dialog.devicePixelRatio());

    const auto placeOf = [&dialog](const QWidget* widget) { return QRect(widget->mapTo(&dialog, QPoint(0, 0)), widget->size()); };
    const auto* comment = dialog.findChild<QLineEdit*>(QStringLiteral("edtComment"));
    const QColor highlight = comment->palette().color(QPalette::Active, QPalette::Highlight);
    EXPECT_GT(PixelsNear(screen, placeOf(comment), highlight), 100);
    // The group's text is written in its box.
    const auto* group = dialog.findChild<QComboBox*>(QStringLiteral("cboGroup"));
    EXPECT_GT(PixelsNear(screen, placeOf(group), Qt::black), 10);
    // A greyed "Locked" shows no black caption: its caption is drawn in the disabled text colour.
    const auto* locked = dialog.findChild<QCheckBox*>(QStringLiteral("chkLocked"));
    const auto* snap = dialog.findChild<QCheckBox*>(QStringLiteral("chkSnap"));
    const QColor disabled = locked->palette().color(QPalette::Disabled, QPalette::WindowText);
    EXPECT_GT(PixelsNear(screen, placeOf(locked), disabled), 5);
    EXPECT_LT(PixelsNear(screen, placeOf(locked), Qt::black), PixelsNear(screen, placeOf(snap), Qt::black));
}

}  // namespace
}  // namespace tavomir
