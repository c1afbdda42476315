// A user's way through the windows of two decks, each in its tab: the card panel's "Card preview"
// and "Canv" buttons and the "Log" button show the windows of the deck in front, and another
// tab's deck keeps its windows out of sight until its tab comes back; a deck emptied in its tab
// (Open deck, New deck) leaves its preview without the old deck's card in the caption.
#include <QToolButton>

#include <functional>

#include "platform/SettingsFile.h"
#include "ui/JourneyFixture.h"
#include "ui/TDeckWindows.h"
#include "ui/TfrmCanvas.h"
#include "ui/TfrmLog.h"
#include "ui/TfrmReport.h"

namespace tavomir {
namespace {

class TabWindowsJourneyTest : public JourneyTest {
protected:
    static TDeckWindows& WindowsOf(const TDeck& deck) { return *dynamic_cast<TDeckWindows*>(deck.Windows()); }

    // The deck's windows on the screen, by the captions of their buttons.
    static QString ShownWindows(const TDeck& deck) {
        const TDeckWindows& windows = WindowsOf(deck);
        QStringList shown;
        if (windows.Preview()->isVisible()) shown << QStringLiteral("Card preview");
        if (windows.CanvasView()->isVisible()) shown << QStringLiteral("Canv");
        if (windows.LogWindow()->isVisible()) shown << QStringLiteral("Log");
        return shown.join(QStringLiteral(", "));
    }
    // The window buttons of the main window that are down, by their captions.
    static QString PressedButtons(const TfrmMain& window) {
        QStringList pressed;
        for (const char* name : {"btnCardPre", "btnCanvasPre", "btnLog"}) {
            const auto* button = window.findChild<QToolButton*>(QString::fromLatin1(name));
            if (button != nullptr && button->isChecked()) pressed << button->text();
        }
        return pressed.join(QStringLiteral(", "));
    }
    // The deck's windows shown as expected, once the window manager has mapped or unmapped them.
    static void ExpectShown(const TDeck& deck, const QString& expected) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return ShownWindows(deck) == expected; }, 3000))
            << "shown: " << ShownWindows(deck).toStdString() << ", expected: " << expected.toStdString();
    }
};

// The example deck built in the first tab with its three windows shown, then File > Add new tab:
// the new tab's empty deck shows none of them, and its buttons are up. Its own log, shown, is the only log on
// the screen. Each click on a tab brings back the windows of the deck in front, as its buttons say.
TEST_F(TabWindowsJourneyTest, EachTabShowsOnlyTheWindowsOfItsOwnDeck) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    TfrmMain& window = StartWithScript(ExampleScript());
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    const TDeck& first = *window.CurrentDeck();
    for (const char* button : {"btnCardPre", "btnCanvasPre", "btnLog"})
        ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, button));
    ExpectShown(first, QStringLiteral("Card preview, Canv, Log"));

    ASSERT_NO_FATAL_FAILURE(ChooseFromFileMenu(window, QStringLiteral("Add new tab")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.DeckCount() == 2 && window.Tabs().currentIndex() == 1; }, 3000));
    const TDeck& second = *window.CurrentDeck();
    ExpectShown(first, QString());
    EXPECT_EQ(PressedButtons(window).toStdString(), "");
    ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, "btnLog"));
    ExpectShown(second, QStringLiteral("Log"));
    ExpectShown(first, QString());

    ASSERT_NO_FATAL_FAILURE(ClickTab(window, 0));
    ExpectShown(first, QStringLiteral("Card preview, Canv, Log"));
    ExpectShown(second, QString());
    EXPECT_EQ(PressedButtons(window).toStdString(), "Card preview, Canv, Log");

    ASSERT_NO_FATAL_FAILURE(ClickTab(window, 1));
    ExpectShown(second, QStringLiteral("Log"));
    ExpectShown(first, QString());
    EXPECT_EQ(PressedButtons(window).toStdString(), "Log");
}

// The example deck built with its card preview shown, then its tab emptied: the preview, still
// shown, shows no card and names none, also once hidden and shown again by its button; after Open
// deck the new deck's build brings back a caption with that deck's card.
TEST_F(TabWindowsJourneyTest, AnEmptiedDecksPreviewNamesNoCardUntilTheNextBuild) {
    ASSERT_NO_FATAL_FAILURE(CopyExample());
    const QString firstDeck = Folder.filePath(QStringLiteral("first-deck.tvm"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOMIR_EXAMPLES "/first-deck.tvm"), firstDeck));
    const struct {
        const char* Name;
        std::function<void(TfrmMain&)> Empty;
        bool Opened;
    } cases[] = {
        {"Open deck",
         [&](TfrmMain& window) {
             Dialogs.Choice = firstDeck;
             Click<QAbstractButton>(window, "btnOpen");
         },
         true},
        {"New deck", [](TfrmMain& window) { Click<QAbstractButton>(window, "btnNew"); }, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        TfrmMain& window = StartWithScript(ExampleScript());
        ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
        ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, "btnCardPre"));
        TfrmReport& preview = *WindowsOf(*window.CurrentDeck()).Preview();
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview.isVisible(); }, 3000));
        ASSERT_TRUE(preview.windowTitle().startsWith(QStringLiteral("Card 744 x 1039"))) << preview.windowTitle().toStdString();

        ASSERT_NO_FATAL_FAILURE(each.Empty(window));
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !window.CurrentEditor()->text().contains(QStringLiteral("creatures.csv")); }, 5000));
        EXPECT_TRUE(preview.isVisible());
        EXPECT_EQ(preview.windowTitle().toStdString(), "Card preview");
        for (int click = 0; click < 2; ++click) ASSERT_NO_FATAL_FAILURE(Click<QToolButton>(window, "btnCardPre"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return preview.isVisible(); }, 3000));
        EXPECT_EQ(preview.windowTitle().toStdString(), "Card preview");

        if (each.Opened) {
            ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
            const TDeckGeometry& geometry = window.CurrentDeck()->Geometry();
            EXPECT_TRUE(preview.windowTitle().startsWith(
                QStringLiteral("Card %1 x %2").arg(geometry.CardPixelWidth).arg(geometry.CardPixelHeight)))
                << preview.windowTitle().toStdString();
        }
        // The next case starts without the preview this one leaves shown for the next start.
        Windows.reset();
        QFile::remove(SettingsFileName());
    }
}

}  // namespace
}  // namespace tavomir
