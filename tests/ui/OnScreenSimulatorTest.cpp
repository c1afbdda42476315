// The simulator window on a real X server: after a run, the chart's bars are on the screen in
// the colour of their series. Run by CTest in a virtual X server; skipped on the offscreen
// platform.
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QGuiApplication>
#include <QScreen>
#include <QSpinBox>

#include "ui/ScreenCapture.h"
#include "ui/SimulatorWindowFixture.h"

namespace tavomir {
namespace {

using OnScreenTfrmSimulator = SimulatorWindowTest;

TEST_F(OnScreenTfrmSimulator, TheChartShowsTheBarsOfARun) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmSimulator& simulator = MakeSimulator();
    Window->actSimulatorExecute();
    simulator.showNormal();
    simulator.resize(1000, 700);
    ASSERT_TRUE(WaitUntilExposed(simulator));
    simulator.findChild<QSpinBox*>(QStringLiteral("speSamples"))->setValue(13000);
    simulator.findChild<QSpinBox*>(QStringLiteral("speHandSize"))->setValue(2);
    Settle(300);
    const auto chartOnScreen = [&] {
        const QImage screen = Rgb(simulator.screen()->grabWindow(simulator.winId()).toImage());
        const QRect chart(simulator.ChartView()->mapTo(&simulator, QPoint(0, 0)), simulator.ChartView()->size());
        return std::pair{screen, chart};
    };
    const auto [before, chartArea] = chartOnScreen();
    ASSERT_FALSE(before.isNull());

    simulator.btnRunClick();
    Settle(500);
    auto* bars = qobject_cast<QBarSeries*>(simulator.Chart()->series().value(0));
    ASSERT_NE(bars, nullptr);
    const QColor barColour = bars->barSets()[0]->color();
    const auto [after, sameArea] = chartOnScreen();
    // Two cards of 1 to 13 make 24 totals from 3 to 25, the highest bars near the middle.
    const int barPixels = PixelsNear(after, sameArea, barColour);
    EXPECT_LT(PixelsNear(before, chartArea, barColour), 50);
    EXPECT_GT(barPixels, sameArea.width() * sameArea.height() / 40) << barPixels;
    // The bars stand in the chart's plot, not over the log or the panel beside it.
    const QRect beside(sameArea.right() + 1, sameArea.top(), after.width() - sameArea.right() - 1, sameArea.height());
    EXPECT_LT(PixelsNear(after, beside, barColour), barPixels / 20);
    // The middle total (14) is the most frequent: its bar reaches higher than the lowest total's.
    const QRectF plot = simulator.Chart()->plotArea();
    const QPoint plotOrigin = simulator.ChartView()->mapTo(&simulator, plot.topLeft().toPoint());
    // The screen is captured by reference in its own name: the sanitizer build's clang cannot
    // capture a structured binding.
    const auto columnHeight = [&, &after = after](double share) {
        const int x = plotOrigin.x() + int(plot.width() * share);
        int height = 0;
        for (int y = plotOrigin.y(); y < plotOrigin.y() + int(plot.height()); ++y)
            height += PixelsNear(after, QRect(x - 1, y, 3, 1), barColour) > 0 ? 1 : 0;
        return height;
    };
    EXPECT_GT(columnHeight(0.5), columnHeight(0.02) + 20);
}

}  // namespace
}  // namespace tavomir
