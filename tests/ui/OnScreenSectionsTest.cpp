// The sections window on a real X server, read from the screen. Run by CTest in a virtual X
// server; skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>

#include "ui/ScreenCapture.h"
#include "ui/SectionsWindowHosts.h"
#include "ui/TfrmSections.h"

namespace tavomir {
namespace {

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// The list shows the sections in dark text; "Disable all" takes the check marks away, and the
// screen shows fewer dark pixels in the list.
TEST(OnScreenSections, TheListShowsTheSectionsAndTheirCheckMarks) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    testing::TRecordingSectionsHost host;
    host.Lines = {"SECTION=Fronts,ON", "ENDSECTION", "SECTION=Backs,ON", "ENDSECTION"};
    TfrmSections window(&host, false);
    window.SetSectionChecked(window.AddSection(QStringLiteral("Fronts"), false, 1, false), true);
    window.SetSectionChecked(window.AddSection(QStringLiteral("Backs"), false, 1, false), true);
    window.resize(260, 320);
    window.show();
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("clbSections"));
    const QRect listArea = AreaIn(window, *list);
    const QImage checked = GrabWindow(window).copy(listArea);
    ASSERT_EQ(checked.size(), list->size());
    EXPECT_LE(DifferingPixels(checked, Rgb(list->grab().toImage())), 8);
    const int darkChecked = PixelsNear(checked, checked.rect(), Qt::black);
    EXPECT_GT(darkChecked, 60) << "two names in dark text";

    window.CheckAll(false);
    Settle(300);
    const QImage unchecked = GrabWindow(window).copy(listArea);
    EXPECT_GT(DifferingPixels(checked, unchecked), 10) << "the check marks went";
    EXPECT_EQ(host.Lines[0], "SECTION=Fronts,OFF");
}

}  // namespace
}  // namespace tavomir
