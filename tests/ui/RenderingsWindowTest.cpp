// The RENDER list window on the offscreen platform: validation fills it with the named RENDER
// lines, a click chooses an entry's range and a double click validates and builds it.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "ui/MainWindowFixture.h"
#include "ui/TApplicationWindows.h"
#include "ui/TScriptEditor.h"
#include "ui/TfrmRenderings.h"
#include "ui/TRunSwitches.h"
#include "ui/TScriptFiles.h"

namespace tavomir {
namespace {

// Ten cards; BACKS without a range text, ODD after a RENDER line that set one.
constexpr const char* NamedRenders =
    "CARDSIZE=6,9\nRECTANGLE=\"1-10\", 1, 1, 2, 2, #00FF00\nRENDER=2, 4, backs\nRENDER=1, 10, , \"1-9\"\n"
    "RENDER=3, 9, odd\n";

// Runs the list window inside the full set of application windows. Started creates the windows,
// hands the module the fixture's dialogs and opens a script, so each test calls it first.
// Validating then fills the list, and a click or a double click carries an entry's range to the
// range boxes and the deck, where the tests read it back. The fixture owns the windows, and
// references taken from them end with TearDown.
class RenderingsWindowTest : public MainWindowTest {
protected:
    TfrmMain& Started(const QByteArray& script = NamedRenders) {
        Windows = std::make_unique<TApplicationWindows>();
        TfrmMain& window = Windows->Main();
        window.Module().SetDialogs(&Dialogs);
        window.ScriptFiles().OpenScriptFile(WriteScript("render.tvm", script));
        return window;
    }
    void TearDown() override {
        // The windows go before the base fixture cleans up; left to the member's destructor, they
        // would outlive that cleanup.
        Windows.reset();
        MainWindowTest::TearDown();
    }
    // Looked up by object name on each call and dereferenced unchecked, so it needs Started to
    // have run.
    QListWidget& List() const { return *Windows->Window("frmRenderings")->findChild<QListWidget*>("lboRenderings"); }
    QStringList Captions() const {
        QStringList captions;
        for (int row = 0; row < List().count(); ++row) captions.append(List().item(row)->text());
        return captions;
    }
    void ClickRow(int row) {
        QListWidget& list = List();
        // The fixed size also serves later clicks by plain coordinates, such as the one at y =
        // 190.
        list.resize(200, 200);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(row)).center());
    }
    std::unique_ptr<TApplicationWindows> Windows;
};

TEST_F(RenderingsWindowTest, ValidationListsTheNamedRangesAndSelectsTheLast) {
    TfrmMain& window = Started();
    auto* renderings = qobject_cast<TfrmRenderings*>(Windows->Window("frmRenderings"));
    ASSERT_NE(renderings, nullptr);
    EXPECT_EQ(renderings->windowTitle(), "Render");
    EXPECT_EQ(renderings->findChild<QLabel*>("labBottom")->text(), "Click: select range - Dbl click: build range");
    window.actValidateExecute();
    // The third RENDER line has no name, so it gets no row, but its range text "1-9" carries over
    // to ODD below it. BACKS stands above that line and shows none.
    EXPECT_EQ(Captions(), (QStringList{"BACKS (2, 4)", "ODD (3, 9) 1-9"}));
    EXPECT_EQ(List().currentRow(), 1);
    window.actValidateExecute();
    EXPECT_EQ(Captions().size(), 2) << "listed afresh";
}

TEST_F(RenderingsWindowTest, AClickPutsTheEntrysRangeIntoTheRangeBoxesAndTheDeck) {
    TfrmMain& window = Started();
    window.actValidateExecute();
    ClickRow(1);
    EXPECT_EQ(window.Switches().RangeStart(), "3");
    EXPECT_EQ(window.Switches().RangeEnd(), "9");
    EXPECT_EQ(window.CurrentDeck()->Cards().RenderRange, "1-9");
    // Going back to BACKS must also clear the "1-9" that the click on ODD left in the deck.
    ClickRow(0);
    EXPECT_EQ(window.Switches().RangeStart(), "2");
    EXPECT_EQ(window.Switches().RangeEnd(), "4");
    EXPECT_EQ(window.CurrentDeck()->Cards().RenderRange, "") << "no range text: every card of 2 to 4";

    // 7 is the start of neither entry (2 and 3), so a click that wrongly chose one would show.
    window.Switches().SetRangeStart("7");
    QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, QPoint(100, 190));
    EXPECT_EQ(window.Switches().RangeStart(), "7") << "a click below the entries changes nothing";
}

TEST_F(RenderingsWindowTest, ADoubleClickValidatesAndBuildsTheEntrysRange) {
    TfrmMain& window = Started();
    window.actValidateExecute();
    ClickRow(0);
    auto* renderings = qobject_cast<TfrmRenderings*>(Windows->Window("frmRenderings"));
    // The slot is called directly and works on the current row, which the click before it moved
    // from 1 to 0.
    renderings->lboRenderingsDblClick();
    TDeck& deck = *window.CurrentDeck();
    EXPECT_TRUE(deck.Document().Built) << window.LogText().toStdString();
    // Validation by itself selects the last row, 1, so row 0 here shows that the double-clicked
    // entry is selected again after the refill.
    EXPECT_EQ(List().currentRow(), 0);
    EXPECT_EQ(window.Switches().RangeStart(), "2");
    EXPECT_EQ(deck.CardStore().GetCurrentCardNum(), 2) << "the first card built is shown";
    EXPECT_TRUE(window.LogText().contains("Deck built")) << window.LogText().toStdString();
}

TEST_F(RenderingsWindowTest, ADoubleClickAfterTheLineWentValidatesButBuildsNothing) {
    TfrmMain& window = Started();
    window.actValidateExecute();
    ClickRow(0);
    // The new text has no RENDER line, yet the list keeps its old rows until the double click
    // validates again.
    window.CurrentEditor()->setText("CARDSIZE=6,9\nRECTANGLE=\"1-10\", 1, 1, 2, 2, #00FF00\n");
    qobject_cast<TfrmRenderings*>(Windows->Window("frmRenderings"))->lboRenderingsDblClick();
    EXPECT_TRUE(window.CurrentDeck()->Document().Valid);
    EXPECT_FALSE(window.CurrentDeck()->Document().Built);
    EXPECT_EQ(List().count(), 0);
}

}  // namespace
}  // namespace tavomir
