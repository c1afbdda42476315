// The visual editor's tool box and rulers on a real X server: a screenshot shows the rulers' black
// ticks and numbers along the top and the left of the white card, and the tool buttons with their
// glyphs beside their captions. Skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QToolButton>

#include "support/TestSettingsModule.h"
#include "ui/ScreenCapture.h"
#include "ui/VisualEditorFixture.h"
#include "ui/VisualToolGlyphs.h"

namespace tavomir {
namespace {

class OnScreenVisualPaletteTest : public VisualEditorTest {};

TEST_F(OnScreenVisualPaletteTest, TheRulersTicksAndNumbersAndTheToolGlyphsShow) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TTestSettings settings;
    TfrmVisual& window = Open(QString(), 3, QSize(1000, 760));
    window.SetToolGlyphs(VisualToolGlyphs());
    window.findChild<QCheckBox*>(QStringLiteral("chkRulerH"))->setChecked(true);
    window.findChild<QCheckBox*>(QStringLiteral("chkRulerV"))->setChecked(true);
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(400);
    const QImage screen = Rgb(window.screen()->grabWindow(window.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    screen.save(QDir::current().filePath(QStringLiteral("visual_palette.png")));

    const auto onScreen = [&](QPointF point) { return Viewport()->mapTo(&window, At(point)); };
    const TFloatRect area = window.State().CardArea();
    const int thickness = window.State().RulerHObject()->Layer()->Picture.height();
    const double perCm = (area.Right - area.Left) / 6;
    // The 1 cm tick of each ruler is black from the card's edge over half the ruler's thickness.
    const QPoint unitTickH = onScreen({perCm - 1, 2});
    EXPECT_GE(PixelsNear(screen, QRect(unitTickH.x() - 1, unitTickH.y(), 3, thickness / 2 - 4), Qt::black), thickness / 2 - 4);
    const QPoint unitTickV = onScreen({2, perCm - 1});
    EXPECT_GE(PixelsNear(screen, QRect(unitTickV.x(), unitTickV.y() - 1, thickness / 2 - 4, 3), Qt::black), thickness / 2 - 4);
    // The number 1 below the horizontal tick; the card stays white between the ticks lower down.
    EXPECT_GT(PixelsNear(screen, QRect(unitTickH + QPoint(-thickness / 20, thickness / 2), QSize(thickness / 2, thickness / 2)),
                         Qt::black), 4);
    const QPoint between = onScreen({perCm * 1.25, thickness * 0.6});
    EXPECT_EQ(PixelsNear(screen, QRect(between, QSize(4, 4)), Qt::black), 0);
    EXPECT_GT(PixelsNear(screen, QRect(onScreen({perCm * 2.3, perCm * 2.3}), QSize(20, 20)), Qt::white), 390);

    // The circle's button shows its glyph, a black outline on white, left of its caption.
    const QToolButton* circle = window.ToolPanel()->findChild<QToolButton*>(QStringLiteral("btnToolCircle"));
    ASSERT_NE(circle, nullptr);
    const QRect button(circle->mapTo(&window, QPoint(0, 0)), circle->size());
    const QRect glyph(button.left() + 2, button.center().y() - 12, 28, 24);
    EXPECT_GT(PixelsNear(screen, glyph, Qt::black), 20);
    EXPECT_GT(PixelsNear(screen, glyph, Qt::white), 100);
}

}  // namespace
}  // namespace tavomir
