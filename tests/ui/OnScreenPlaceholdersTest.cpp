// The placeholders window on a real X server, read from the screen. Run by CTest in a virtual X
// server; skipped on the offscreen platform.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "deck/OutputImageServices.h"
#include "deck/TDeck.h"
#include "ui/ScreenCapture.h"
#include "ui/TfrmPlaceholders.h"

namespace tavomir {
namespace {

QImage GrabWindow(QWidget& window) { return Rgb(window.screen()->grabWindow(window.winId()).toImage()); }

QRect AreaIn(const QWidget& window, const QWidget& widget) { return {widget.mapTo(&window, QPoint(0, 0)), widget.size()}; }

// The list shows the two names in dark text; "All" empties it, and the screen shows a list
// without text.
TEST(OnScreenPlaceholders, TheListShowsTheNamesUntilAllTakesThem) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    TDeck deck;
    TfrmPlaceholders window(nullptr, nullptr);
    window.SetDeck(&deck);
    for (const char* name : {"dragon.png", "castle.png"}) {
        const QString fileName = folder.filePath(name);
        ASSERT_TRUE(CreatePlaceholderImage(fileName, true, QStringLiteral("#000000"), QStringLiteral("#FFCC00")));
        deck.AddPlaceholder(fileName);
        window.AddPlaceholder(fileName);
    }
    window.resize(300, 300);
    window.show();
    ASSERT_TRUE(WaitUntilExposed(window));
    Settle(300);
    auto* list = window.findChild<QListWidget*>(QStringLiteral("lboPlaceholders"));
    const QRect listArea = AreaIn(window, *list);
    const QImage filled = GrabWindow(window).copy(listArea);
    ASSERT_EQ(filled.size(), list->size());
    EXPECT_LE(DifferingPixels(filled, Rgb(list->grab().toImage())), 8);
    EXPECT_GT(PixelsNear(filled, filled.rect(), Qt::black), 60) << "two names in dark text";
    EXPECT_EQ(window.findChild<QPushButton*>(QStringLiteral("btnCreateAll"))->text(), "All");

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("btnCreateAll")), Qt::LeftButton);
    Settle(300);
    const QImage emptied = GrabWindow(window).copy(listArea);
    EXPECT_LT(PixelsNear(emptied, emptied.rect().adjusted(4, 4, -4, -4), Qt::black), 10);
    EXPECT_EQ(QImage(folder.filePath("dragon.png")).pixel(150, 150) & 0xFFFFFF, 0xFFFFFFu);
}

}  // namespace
}  // namespace tavomir
