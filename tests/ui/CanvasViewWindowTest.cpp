// The canvas view on the offscreen platform: its size and caption, the real-time switch of the
// right button and the build that follows it, the clipboard copy of a click and the toggle of
// the main window.
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "ui/CardPreviewWindowFixture.h"
#include "ui/TCardImageView.h"
#include "ui/TMainBuildControls.h"

namespace tavomir {
namespace {

// A 2 x 2 cm canvas at 300 DPI, drawn with OVERSAMPLE 2.
constexpr const char* OversampledCanvas =
    "CARDSIZE=2,2\nCANVASSIZE=2,2\nDPI=300\nOVERSAMPLE=2\nRECTANGLE=\"1-3\", 0, 0, 1, 1, #00FF00\n";

using CanvasViewWindowTest = CardPreviewWindowTest;

TCardImageView* CanvasImage(TfrmCanvas& canvas) { return canvas.findChild<TCardImageView*>("imgCard"); }

TEST_F(CanvasViewWindowTest, TheCanvasCaptionNamesTheBitmapsPixelsAndZoomOneTheCanvasOwn) {
    TfrmMain& window = BuiltWindow(OversampledCanvas);
    TfrmCanvas& canvas = CanvasOf(window);
    canvas.SetStretch(false);
    canvas.SetZoom(1);
    canvas.ShowCanvas();
    EXPECT_EQ(canvas.windowTitle(), "Canvas 472 x 472");
    EXPECT_EQ(CanvasImage(canvas)->size(), QSize(236, 236));
    EXPECT_EQ(CanvasImage(canvas)->Image().size(), QSize(472, 472));
    canvas.SetZoom(3);
    EXPECT_EQ(CanvasImage(canvas)->size(), QSize(708, 708));
}

// The right button on the picture or beside it toggles real time, which the main window tells
// the build; a build in real time shows the canvas though the window is hidden.
TEST_F(CanvasViewWindowTest, TheRightButtonTogglesRealTimeAndTheBuildFollowsIt) {
    TfrmMain& window = OpenedWindow(OversampledCanvas);
    TfrmCanvas& canvas = CanvasOf(window);
    QTest::mouseClick(CanvasImage(canvas), Qt::RightButton);
    EXPECT_TRUE(canvas.IsRealTime());
    EXPECT_TRUE(canvas.windowTitle().endsWith(" (real-time)")) << canvas.windowTitle().toStdString();
    EXPECT_TRUE(window.BuildControls().IsCanvasRealTime(*window.CurrentDeck()));
    EXPECT_TRUE(CanvasImage(canvas)->Image().isNull());

    window.actValidateExecute();
    window.actBuildExecute();
    EXPECT_EQ(CanvasImage(canvas)->Image().size(), QSize(472, 472));
    EXPECT_EQ(canvas.windowTitle(), "Canvas 472 x 472 (real-time)");

    QTest::mouseClick(canvas.findChild<QScrollArea*>("sbCanvas")->viewport(), Qt::RightButton, {}, QPoint(300, 300));
    EXPECT_FALSE(canvas.IsRealTime());
    EXPECT_EQ(canvas.windowTitle(), "Canvas 472 x 472");
    EXPECT_FALSE(window.BuildControls().IsCanvasRealTime(*window.CurrentDeck()));
}

// The clipboard gets the canvas at the size of zoom 2, not at the size the fit gave it.
TEST_F(CanvasViewWindowTest, AClickWhileFittedCopiesTheCanvasAtItsZoomSize) {
    TfrmMain& window = BuiltWindow(OversampledCanvas);
    TfrmCanvas& canvas = CanvasOf(window);
    canvas.resize(200, 200);
    canvas.SetZoom(2);
    canvas.SetStretch(true);
    canvas.ShowCanvas();
    ASSERT_LT(CanvasImage(canvas)->width(), 472);
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(CanvasImage(canvas), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(canvas.IsStretched());
    EXPECT_EQ(canvas.findChild<QToolButton*>("btnStretch")->text(), "Actual size");
    const QImage copied = QGuiApplication::clipboard()->image();
    EXPECT_EQ(copied.size(), QSize(472, 472));
}

TEST_F(CanvasViewWindowTest, TheCanvasButtonShowsTheCanvasAndTheCloseButtonReleasesIt) {
    TfrmMain& window = BuiltWindow(OversampledCanvas);
    auto* toggle = window.findChild<QToolButton*>("btnCanvasPre");
    toggle->click();
    TfrmCanvas& canvas = CanvasOf(window);
    EXPECT_TRUE(canvas.isVisible());
    EXPECT_EQ(CanvasImage(canvas)->Image().size(), QSize(472, 472));
    canvas.close();
    EXPECT_FALSE(window.CurrentDeck()->Document().CanvasViewVisible);
    EXPECT_FALSE(toggle->isChecked());
}

}  // namespace
}  // namespace tavomir
