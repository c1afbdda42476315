// A user's way onto the virtual table: a script whose TABLE line deals cards is built from the
// left bar, the table opens by itself, a double click on the deck deals a card and the mouse drags
// that card to a new place, where the table keeps it. "Tile windows" of the File menu puts the
// main window and the table side by side on the screen.
#include <QApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QScreen>

#include "ui/JourneyFixture.h"
#include "ui/TfrmTable.h"

namespace tavomir {
namespace {

using TableJourneyTest = JourneyTest;

TEST_F(TableJourneyTest, ABuildThatDealsOpensTheTableAndADraggedCardStaysWhereItIsDropped) {
    const QString script = WriteScript("table.tvm", "CARDS=10\nCARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\n"
                                                    "DECK=1-10,Main,#FF0000,300\nTABLE=1\n");
    StartWithScript(script);
    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    auto* table = qobject_cast<TfrmTable*>(Windows->Window(QStringLiteral("frmTable")));
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return table->isVisible(); }, 3000));
    ASSERT_TRUE(WaitUntilExposed(*table));
    table->activateWindow();
    Settle(300);
    QGraphicsView& view = *table->View();
    QWidget* viewport = view.viewport();
    ASSERT_FALSE(table->Model().Objects().empty());
    const TTableObject& deck = *table->Model().Objects()[0];
    ASSERT_TRUE(deck.IsDeck());
    const QPoint onDeck = view.mapFromScene(TTableModel::CenterOf(deck));
    ASSERT_TRUE(viewport->rect().contains(onDeck)) << onDeck.x() << "," << onDeck.y();

    // A double click on the deck: the first click, then the second press as the view gets it.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, onDeck);
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(onDeck), viewport->mapToGlobal(QPointF(onDeck)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &second);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, onDeck);
    Settle(200);
    TTableObject* card = nullptr;
    for (const auto& object : table->Model().Objects())
        if (object->IsCard()) card = object.get();
    ASSERT_NE(card, nullptr) << table->StatusText().toStdString();
    EXPECT_GE(card->CardNumber, 1);

    // Dragged by the mouse to free room of the table, right of and below where it was dealt.
    const QPointF dealtAt = card->Layer.Location.topLeft();
    const QPoint from = view.mapFromScene(TTableModel::CenterOf(*card));
    const QPoint to = from + QPoint(90, 60);
    ASSERT_TRUE(viewport->rect().contains(to));
    QTest::mousePress(viewport, Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport, from + QPoint(45, 30));
    QTest::mouseMove(viewport, to);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, to);
    Settle(200);
    EXPECT_EQ(card->Layer.Location.topLeft(), dealtAt + QPointF(90, 60));
    EXPECT_EQ(table->Selected(), card);
    table->hide();
}

// At 1024 x 768: without the table, the main window, maximised or not, gets a frame that fills the
// screen's work area. The table opened from its button under the card comes up maximised over the
// main window; back in the main window, "Tile windows" gives each of them half of the work area,
// side by side at its full height: the main window gets narrower than it may otherwise be rather
// than cover part of the table.
TEST_F(TableJourneyTest, TileWindowsPutsTheMainWindowAndTheTableSideBySideInTheWorkArea) {
    const QString script = WriteScript("tiles.tvm", "CARDS=10\nCARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\n"
                                                    "DECK=1-10,Main,#FF0000,300\n");
    TfrmMain& window = StartWithScript(script);
    const QRect area = window.screen()->availableGeometry();
    ASSERT_NO_FATAL_FAILURE(ChooseFromFileMenu(window, QStringLiteral("Tile windows")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownFrame(window) == area; }, 3000))
        << ShownFrame(window).x() << "," << ShownFrame(window).y() << " " << ShownFrame(window).width() << "x"
        << ShownFrame(window).height();
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isMaximized() && ShownFrame(window) == area; }, 3000));
    ASSERT_NO_FATAL_FAILURE(ChooseFromFileMenu(window, QStringLiteral("Tile windows")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isMaximized() && ShownFrame(window) == area; }, 3000))
        << ShownFrame(window).x() << "," << ShownFrame(window).y() << " " << ShownFrame(window).width() << "x"
        << ShownFrame(window).height();

    ASSERT_NO_FATAL_FAILURE(ValidateAndBuild());
    QWidget* table = nullptr;
    ASSERT_NO_FATAL_FAILURE(TileBesideTheTable(window, table));
    const int half = area.width() / 2;
    const QRect left(area.left(), area.top(), half, area.height());
    const QRect right(area.left() + half, area.top(), half, area.height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ShownFrame(window) == left && ShownFrame(*table) == right; }, 3000))
        << "main " << ShownFrame(window).x() << "," << ShownFrame(window).y() << " " << ShownFrame(window).width() << "x"
        << ShownFrame(window).height() << ", table " << ShownFrame(*table).x() << "," << ShownFrame(*table).y() << " "
        << ShownFrame(*table).width() << "x" << ShownFrame(*table).height();
    table->hide();
}

}  // namespace
}  // namespace tavomir
