// The deck comparison window: where its columns go, their zoom, and the navigators moving one
// column or, while "Linked" is checked, all of them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "ui/CardStoreFixture.h"
#include "ui/TfrmDeckCompare.h"

namespace tavomir {
namespace {

// Three card stores of five cards each become the columns of one comparison window. The tests find
// its widgets by object name and click them as a user would, then read the outcome back from the
// columns' geometry, the number labels and the stores. SetUp fills the window in store order, so
// column 0 shows the first store, and a test starts with every column on card 1.
class DeckCompareWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int deck = 1; deck <= 3; ++deck) {
            Stores.push_back(testing::FilledCardStore(deck, 5, Qt::gray));
            // 1.5 is height over width: a column 200 wide shows its card 300 high.
            Window.AddDeckColumn(*Stores.back(), 1.5);
        }
    }

    QString ShownNumber(int column) const {
        return Window.findChild<QLabel*>(QStringLiteral("dbtNum%1").arg(column))->text();
    }
    void ClickNavigator(int column, const QString& caption) {
        const QWidget* navigator = Window.findChild<QWidget*>(QStringLiteral("dbnCard%1").arg(column));
        for (QToolButton* button : navigator->findChildren<QToolButton*>())
            if (button->text() == caption) button->click();
    }

    // Declared before Window, so the window is destroyed first, while the stores its columns were
    // made from still exist.
    std::vector<std::unique_ptr<TDMData>> Stores;
    TfrmDeckCompare Window;
};

// Columns start 200 pixels apart, 300 high for a 2:3 card, the number and navigator below.
TEST_F(DeckCompareWindowTest, ColumnsStandSideBySideAndFollowAResizedColumn) {
    ASSERT_EQ(Window.ColumnCount(), 3);
    for (int column = 0; column < 3; ++column) {
        EXPECT_EQ(Window.Column(column).Left(), 200 * column);
        EXPECT_EQ(Window.Column(column).ImageWidth(), 200);
        EXPECT_EQ(Window.Column(column).ImageHeight(), 300);
        EXPECT_EQ(ShownNumber(column), QStringLiteral("1"));
    }
    const QWidget* navigator = Window.findChild<QWidget*>(QStringLiteral("dbnCard1"));
    // The second column starts at x 200; 317 leaves 17 pixels under the 300 high image for the
    // number.
    EXPECT_EQ(navigator->geometry(), QRect(200, 317, 200, 30));

    Window.ResizeColumn(0, 250, 375);
    EXPECT_EQ(Window.Column(1).Left(), 250);
    // 250 for the widened first column plus 200 for the second, which keeps its width.
    EXPECT_EQ(Window.Column(2).Left(), 450);
    EXPECT_EQ(Window.Column(1).ImageWidth(), 200);
}

// "+" then "-" gives every column back its size up to rounding, the later columns still
// joining the earlier ones.
TEST_F(DeckCompareWindowTest, ZoomingInAndOutReturnsTheColumnsToTheirSize) {
    Window.findChild<QPushButton*>(QStringLiteral("btnInc"))->click();
    EXPECT_EQ(Window.Column(0).ImageWidth(), 220);
    EXPECT_EQ(Window.Column(0).ImageHeight(), 330);
    // Two columns of 220 stand before it, so the zoom has to move the columns as well as enlarge
    // them.
    EXPECT_EQ(Window.Column(2).Left(), 440);
    Window.findChild<QPushButton*>(QStringLiteral("btnDec"))->click();
    for (int column = 0; column < 3; ++column) {
        EXPECT_NEAR(Window.Column(column).ImageWidth(), 200, 1);
        EXPECT_NEAR(Window.Column(column).ImageHeight(), 300, 1);
        if (column > 0)
            EXPECT_EQ(Window.Column(column).Left(), Window.Column(column - 1).Left() + Window.Column(column - 1).ImageWidth());
    }
}

TEST_F(DeckCompareWindowTest, LinkedNavigatorsMoveEveryColumnUnlinkedOnlyTheirOwn) {
    ClickNavigator(0, QStringLiteral(">"));
    EXPECT_EQ(ShownNumber(0), QStringLiteral("2"));
    EXPECT_EQ(ShownNumber(2), QStringLiteral("2"));
    // Read from the store, to show that the link moves the card itself and not just the label.
    EXPECT_EQ(Stores[1]->GetCardNum(), 2);

    Window.findChild<QCheckBox*>(QStringLiteral("chkLinked"))->setChecked(false);
    ClickNavigator(1, QStringLiteral(">|"));
    EXPECT_EQ(ShownNumber(0), QStringLiteral("2"));
    // The last of the five cards; the other two columns stay on the 2 that the linked move gave
    // them.
    EXPECT_EQ(ShownNumber(1), QStringLiteral("5"));
    EXPECT_EQ(ShownNumber(2), QStringLiteral("2"));
}

TEST_F(DeckCompareWindowTest, ClosingTellsTheMainWindowAndClearingRemovesTheColumns) {
    int closed = 0;
    Window.SetClosedHandler([&closed] { ++closed; });
    Window.show();
    Window.findChild<QPushButton*>(QStringLiteral("btnClose"))->click();
    EXPECT_EQ(closed, 1);
    Window.ClearColumns();
    EXPECT_EQ(Window.ColumnCount(), 0);
    // No event loop runs after ClearColumns, so the image label has to be gone at once.
    EXPECT_EQ(Window.findChild<QLabel*>(QStringLiteral("dbiCard0")), nullptr);
}

}  // namespace
}  // namespace tavomir
