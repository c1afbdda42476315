// Playing on the virtual table on a real X server: three cards dealt by a double click lie beside
// the deck on the screen, and a corner shows the sum of their tags. Run by CTest in a virtual X
// server; skipped on the offscreen platform.
#include <QApplication>
#include <QCheckBox>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSpinBox>
#include <QTest>

#include "ui/ScreenCapture.h"
#include "ui/TableWindowFixture.h"

namespace tavomir {
namespace {

// Green cards in a red-backed deck of 300 pixels, each card worth 2 gold.
constexpr const char* GoldDeck = "CARDSIZE=6,9\nRECTANGLE=\"1-10\", 0, 0, 6, 9, #00FF00\nTAG=\"1-10\",GOLD,2\n"
                                 "DECK=1-10,Main,#FF0000,300\n";

using OnScreenTfrmTablePlay = TableWindowTest;

TEST_F(OnScreenTfrmTablePlay, ThreeDealtCardsLieBesideTheDeckAndACornerSumsTheirTags) {
    if (QGuiApplication::platformName() == u"offscreen") GTEST_SKIP() << "needs an X server";
    TfrmTable& table = ShowTable(false, GoldDeck);
    table.showNormal();
    table.resize(1000, 800);
    ASSERT_TRUE(WaitUntilExposed(table));
    Settle(300);
    table.PrepareTable();
    table.findChild<QSpinBox*>(QStringLiteral("speNumDraw"))->setValue(3);
    table.findChild<QCheckBox*>(QStringLiteral("chkRotate"))->setChecked(true);
    table.findChild<QCheckBox*>(QStringLiteral("chkShowTags"))->setChecked(true);
    QWidget* view = table.View()->viewport();
    const TTableObject& deck = *table.Model().Objects()[0];
    const QPoint centre = TTableModel::CenterOf(deck).toPoint();
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(centre), view->mapToGlobal(QPointF(centre)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view, &second);
    QTest::mouseRelease(view, Qt::LeftButton, {}, centre);
    table.tmrTableTimer();
    Settle(300);

    // Right, below and left of the deck, 20 pixels off, as the "Rotate" box turns the side on.
    const QRect deckPlace(deck.GetLeft(), deck.GetTop(), deck.GetWidth(), deck.GetHeight());
    const std::vector<QRect> beside = {
        QRect(deckPlace.right() + 1 + 20, deckPlace.top(), deckPlace.width(), deckPlace.height()),
        QRect(deckPlace.left(), deckPlace.bottom() + 1 + 20, deckPlace.width(), deckPlace.height()),
        QRect(deckPlace.left() - deckPlace.width() - 20, deckPlace.top(), deckPlace.width(), deckPlace.height())};
    std::vector<QRect> dealt;
    for (const auto& object : table.Model().Objects())
        if (object->IsCard()) dealt.emplace_back(object->GetLeft(), object->GetTop(), object->GetWidth(), object->GetHeight());
    ASSERT_EQ(dealt, beside);

    const QImage screen = Rgb(table.screen()->grabWindow(table.winId()).toImage());
    ASSERT_FALSE(screen.isNull());
    const auto onScreen = [&](const QRect& place) { return QRect(view->mapTo(&table, place.topLeft()), place.size()); };
    const int inner = (deckPlace.width() - 4) * (deckPlace.height() - 4);
    for (const QRect& card : beside) {
        const QRect visible = onScreen(card.adjusted(2, 2, -2, -2)).intersected(onScreen(QRect(QPoint(0, 0), view->size())));
        EXPECT_GT(PixelsNear(screen, visible, QColor(0, 255, 0)), visible.width() * visible.height() * 9 / 10);
        EXPECT_GT(visible.width() * visible.height(), inner / 4);
    }
    // The deck shows its red back and the tag sum stands in black in the top-left corner.
    EXPECT_GT(PixelsNear(screen, onScreen(deckPlace.adjusted(2, 2, -2, -2)), QColor(255, 0, 0)), inner * 9 / 10);
    EXPECT_GT(PixelsNear(screen, onScreen(QRect(0, 0, 200, 40)), QColor(0, 0, 0)), 20);
    if (HasFailure()) screen.save(QStringLiteral("ui_screen_table_failure.png"));
}

}  // namespace
}  // namespace tavomir
