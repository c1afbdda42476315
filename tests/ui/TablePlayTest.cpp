// Playing on the virtual table window with the mouse, without a screen: double clicks deal, a
// card dragged onto a taken frame goes back, a right click turns, a release with Ctrl gathers,
// the rubber band's handles, Delete's question and the corners of the tag display.
#include "ui/TableWindowFixture.h"

#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsView>
#include <QTest>
#include <QWheelEvent>

#include "deck/TDeck.h"

namespace tavomir {
namespace {

// Three frames in a row near the top of the canvas; the deck's cards are blocked on taken ones.
constexpr const char* FramedDeck =
    "CARDSIZE=6,9\nCANVASSIZE=10,8\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\nTAG=\"1-10\",GOLD,2\n"
    "<A1>=2,1,1,2\n<A2>=4,1,1,2\n<A3>=6,1,1,2\n"
    "DECK=1-10,Main,#FF0000,100,N,,100,400,,A?,MAX1->BLOCK\n";

class TablePlayTest : public TableWindowTest {
protected:
    TfrmTable& Play() {
        TfrmTable& table = ShowTable(true, FramedDeck);
        table.resize(1000, 800);
        table.PrepareTable();
        return table;
    }

    QWidget* Viewport(TfrmTable& table) const { return table.View()->viewport(); }

    static QPoint Centre(const TTableObject& object) { return TTableModel::CenterOf(object).toPoint(); }

    QPointF FrameCentre(TfrmTable& table, const QString& frame) {
        return table.Model().FrameCenter(Window->CurrentDeck()->ExpandFrameList(frame).first(), 0);
    }

    std::vector<TTableObject*> Cards(TfrmTable& table) const {
        std::vector<TTableObject*> cards;
        for (const auto& object : table.Model().Objects())
            if (object->IsCard()) cards.push_back(object.get());
        return cards;
    }

    // A click, then the second press as the view receives it: a double click.
    void DoubleClick(TfrmTable& table, QPoint at) {
        QTest::mouseClick(Viewport(table), Qt::LeftButton, {}, at);
        QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(at), Viewport(table)->mapToGlobal(QPointF(at)),
                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Viewport(table), &second);
        QTest::mouseRelease(Viewport(table), Qt::LeftButton, {}, at);
    }

    void Drag(TfrmTable& table, QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
        QTest::mousePress(Viewport(table), Qt::LeftButton, {}, from);
        QTest::mouseMove(Viewport(table), (from + to) / 2);
        QTest::mouseMove(Viewport(table), to);
        QTest::mouseRelease(Viewport(table), Qt::LeftButton, keys, to);
    }
};

// The first card dealt beside the deck snaps to the frame nearest to it; the second, blocked
// there, stays beside the deck. Dragged onto the taken frame it goes back; onto a free one it
// lands on its centre.
TEST_F(TablePlayTest, ACardDraggedOntoATakenFrameGoesBack) {
    TfrmTable& table = Play();
    TTableObject& deck = *table.Model().Objects()[0];
    table.Model().DealChosenCard(deck, QStringLiteral("00000001"), false);
    table.Model().DealChosenCard(deck, QStringLiteral("00000002"), false);
    const std::vector<TTableObject*> cards = Cards(table);
    ASSERT_EQ(cards.size(), 2U);
    const QPointF taken = TTableModel::CenterOf(*cards[0]);
    EXPECT_TRUE(TTableModel::SamePlace(taken, FrameCentre(table, QStringLiteral("A1"))));
    const QPointF start = cards[1]->Layer.Location.topLeft();
    EXPECT_FALSE(TTableModel::SamePlace(TTableModel::CenterOf(*cards[1]), taken));

    Drag(table, Centre(*cards[1]), taken.toPoint() + QPoint(3, 2));
    EXPECT_EQ(table.Selected(), cards[1]);
    EXPECT_EQ(cards[1]->Layer.Location.topLeft(), start);
    EXPECT_EQ(table.RubberBand()->rect(), cards[1]->Layer.Location);
    Drag(table, Centre(*cards[1]), FrameCentre(table, QStringLiteral("A3")).toPoint() + QPoint(15, -9));
    EXPECT_EQ(TTableModel::CenterOf(*cards[1]), FrameCentre(table, QStringLiteral("A3")));
    EXPECT_TRUE(TTableModel::SamePlace(TTableModel::CenterOf(*cards[0]), taken));
}

// A double click on the deck deals its top card, which snaps to the frame under the deck.
TEST_F(TablePlayTest, ADoubleClickOnTheDeckDealsACard) {
    TfrmTable& table = Play();
    const TTableObject& deck = *table.Model().Objects()[0];
    DoubleClick(table, Centre(deck));
    EXPECT_EQ(table.StatusText(), QStringLiteral("Main - This deck has 9 cards"));
    ASSERT_EQ(Cards(table).size(), 1U);
    EXPECT_EQ(Cards(table)[0]->CardNumber, 1);
    // Ins does the same; a double click with Ctrl only tells what the object is.
    QStringList told;
    table.SetTeller([&told](const QString& text) { told.append(text); });
    table.Action(QStringLiteral("actDblClick"))->trigger();
    EXPECT_EQ(Cards(table).size(), 2U);
    QMouseEvent withCtrl(QEvent::MouseButtonDblClick, QPointF(Centre(deck)), Viewport(table)->mapToGlobal(QPointF(Centre(deck))),
                         Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(Viewport(table), &withCtrl);
    EXPECT_EQ(told, QStringList{QStringLiteral("Main - This deck has 8 cards")});
    EXPECT_EQ(Cards(table).size(), 2U);
    EXPECT_TRUE(Cards(table)[1]->FaceUp);
    // With Shift at the press the card is dealt face down.
    QMouseEvent withShift(QEvent::MouseButtonDblClick, QPointF(Centre(deck)), Viewport(table)->mapToGlobal(QPointF(Centre(deck))),
                          Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(Viewport(table), &withShift);
    ASSERT_EQ(Cards(table).size(), 3U);
    EXPECT_FALSE(Cards(table)[2]->FaceUp);
}

// A right click on a card turns it a quarter, picture and place; the rubber band follows.
TEST_F(TablePlayTest, ARightClickTurnsTheCard) {
    TfrmTable& table = Play();
    const TTableObject& deck = *table.Model().Objects()[0];
    DoubleClick(table, Centre(deck));
    TTableObject& card = *Cards(table).at(0);
    const QSize size = card.Layer.Picture.size();
    QTest::mouseClick(Viewport(table), Qt::RightButton, {}, Centre(card));
    EXPECT_EQ(table.Selected(), &card);
    EXPECT_EQ(card.Rotation, 1);
    EXPECT_EQ(card.Layer.Picture.size(), size.transposed());
    ASSERT_NE(table.RubberBand(), nullptr);
    EXPECT_EQ(table.RubberBand()->rect(), card.Layer.Location);
}

// Releasing with Ctrl over the deck and the card lying on it gathers both into a discard deck.
TEST_F(TablePlayTest, ACtrlReleaseGathersADiscardDeck) {
    TfrmTable& table = Play();
    const TTableObject& deck = *table.Model().Objects()[0];
    DoubleClick(table, Centre(deck));
    TTableObject& card = *Cards(table).at(0);
    const QPoint onDeck = Centre(deck);
    Drag(table, Centre(card), onDeck);
    EXPECT_EQ(table.Selected(), &card);
    QTest::mousePress(Viewport(table), Qt::LeftButton, {}, onDeck);
    QTest::mouseRelease(Viewport(table), Qt::LeftButton, Qt::ControlModifier, onDeck);
    EXPECT_EQ(table.StatusText(), QStringLiteral("Created discard deck with 10 cards"));
    ASSERT_EQ(table.Model().Objects().size(), 1U);
    EXPECT_TRUE(table.Model().Objects()[0]->Discard);
    EXPECT_EQ(table.Selected(), nullptr);
    // Pressing the bare table clears the selection.
    QTest::mouseClick(Viewport(table), Qt::LeftButton, {}, QPoint(900, 700));
    EXPECT_EQ(table.Selected(), nullptr);
}

TEST_F(TablePlayTest, TheRubberBandShowsItsHandlesUnlessHidden) {
    TfrmTable& table = Play();
    const TTableObject& deck = *table.Model().Objects()[0];
    QTest::mouseClick(Viewport(table), Qt::LeftButton, {}, Centre(deck));
    ASSERT_NE(table.RubberBand(), nullptr);
    EXPECT_EQ(table.RubberBand()->childItems().size(), 9);
    table.findChild<QCheckBox*>(QStringLiteral("chkHideHandles"))->click();
    EXPECT_EQ(table.RubberBand()->childItems().size(), 1);
}

// Ctrl and dragging the right edge widens the object about its centre.
TEST_F(TablePlayTest, CtrlResizesAboutTheCentre) {
    TfrmTable& table = Play();
    TTableObject& deck = *table.Model().Objects()[0];
    QTest::mouseClick(Viewport(table), Qt::LeftButton, {}, Centre(deck));
    const QRectF before = deck.Layer.Location;
    const QPoint edge = QPointF(before.right(), before.center().y()).toPoint();
    QTest::mousePress(Viewport(table), Qt::LeftButton, {}, edge);
    QTest::mouseMove(Viewport(table), edge + QPoint(10, 0));
    QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(10, 0)), Viewport(table)->mapToGlobal(QPointF(edge + QPoint(10, 0))),
                     Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(Viewport(table), &move);
    QTest::mouseRelease(Viewport(table), Qt::LeftButton, {}, edge + QPoint(10, 0));
    EXPECT_NEAR(deck.Layer.Location.width(), before.width() + 20, 1);
    EXPECT_NEAR(deck.Layer.Location.center().x(), before.center().x(), 0.5);
}

// On a selected token the wheel steps its value (down adds one); with Ctrl it moves the layer.
TEST_F(TablePlayTest, TheWheelStepsATokenAndStacksWithCtrl) {
    TfrmTable& table = Play();
    TTokenObjectSpec spec;
    spec.Place = QRect(600, 600, 60, 40);
    spec.Formula = QStringLiteral("4");
    TTableObject& token = *table.Model().AddTokenObject(spec);
    TTableObject& below = *table.Model().AddTokenObject(spec);
    table.Model().SendToBack(below);
    const auto wheel = [&table](int steps, Qt::KeyboardModifiers keys) {
        QWheelEvent event(QPointF(630, 620), QPointF(630, 620), QPoint(), QPoint(0, 120 * steps), Qt::NoButton, keys,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(table.View()->viewport(), &event);
    };
    QTest::mouseClick(Viewport(table), Qt::LeftButton, {}, QPoint(630, 620));
    ASSERT_EQ(table.Selected(), &token);
    wheel(-1, Qt::NoModifier);
    wheel(-1, Qt::NoModifier);
    wheel(1, Qt::NoModifier);
    EXPECT_EQ(token.Value, 5);
    EXPECT_DOUBLE_EQ(table.Scale(), 1);
    EXPECT_EQ(table.Model().StackedFromTop().front(), &token);
    wheel(1, Qt::ControlModifier);
    EXPECT_EQ(table.Model().StackedFromTop().front(), table.Model().Objects()[0].get());
    EXPECT_EQ(table.Model().StackedFromTop()[1], &token);
}

TEST_F(TablePlayTest, DeleteAsksFirst) {
    TfrmTable& table = Play();
    table.actDeleteExecute();
    EXPECT_EQ(table.StatusText(), QStringLiteral("You must select an object"));
    QStringList asked;
    bool answer = false;
    table.SetAsker([&](const QString& question) {
        asked.append(question);
        return answer;
    });
    QTest::mouseClick(Viewport(table), Qt::LeftButton, {}, Centre(*table.Model().Objects()[0]));
    table.actDeleteExecute();
    EXPECT_EQ(asked, QStringList{QStringLiteral("Do you want to delete this object?")});
    EXPECT_EQ(table.Model().Objects().size(), 1U);
    answer = true;
    table.actDeleteExecute();
    EXPECT_EQ(table.StatusText(), QStringLiteral("Deck deleted"));
    EXPECT_TRUE(table.Model().Objects().empty());
}

// With "Show tags" the corner of the quarter holding a dealt card shows its tag's sum.
TEST_F(TablePlayTest, TheTimerWritesTheTagSumsInTheCorners) {
    TfrmTable& table = Play();
    table.findChild<QCheckBox*>(QStringLiteral("chkShowTags"))->setChecked(true);
    table.Model().DealChosenCard(*table.Model().Objects()[0], QStringLiteral("00000001"), false);
    table.tmrTableTimer();
    const QImage corner = table.CornerPicture(0);
    ASSERT_EQ(corner.size(), QSize(200, 200));
    EXPECT_EQ(qAlpha(corner.pixel(199, 199)), 1);
    int black = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 200; ++x) black += qAlpha(corner.pixel(x, y)) == 255 ? 1 : 0;
    EXPECT_GT(black, 20);
    EXPECT_EQ(table.Model().TagSums(table.View()->size())[0], QStringList{QStringLiteral("GOLD: 2")});
}

}  // namespace
}  // namespace tavomir
