// Every card starts from a fresh card state: what one card's lines set (FONTRANGE, ORIGIN,
// TRANSFORM, LIMIT) never reaches the next card.
#include <gtest/gtest.h>

#include "render/CardStateExecutors.h"
#include "render/ColorExecutors.h"
#include "render/ImageExecutors.h"
#include "render/LayerExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "text/TextExecutors.h"
#include "platform/SystemSettings.h"
#include "render/BuildTestDeck.h"
#include "TextTestFonts.h"

namespace tavomir {
namespace {

class CardStateTest : public TBuildTestDeck {
protected:
    static void SetUpTestSuite() { LoadTestFonts(); }
    ~CardStateTest() override { SetFontSmoothing(true); }
    CardStateTest() {
        DeckHeader = QStringLiteral("CARDSIZE=3,2\nDPI=100");
        RegisterCardStateExecutors(Executors);
        RegisterColorExecutors(Executors);
        RegisterImageExecutors(Executors);
        RegisterLayerExecutors(Executors);
        RegisterPenExecutors(Executors);
        RegisterShapeExecutors(Executors);
        RegisterTextExecutors(Executors);
    }

    // The last card of the deck: the first card's own lines come between the font and the
    // drawing lines that every card runs.
    QImage LastCard(int cards, const QStringList& firstCardLines) {
        QStringList lines{u"FONT=DejaVu Sans, 20, T, #000000"_qs};
        lines += firstCardLines;
        lines += {u"TEXT=\"1-2\", \"Ag\", 0.2, 0.2, 2, 1"_qs, u"RECTANGLE=1-2, 0.5, 1.2, 1, 0.5, #0000FF, #00FF00"_qs};
        Window.SetRangeStart(QStringLiteral("1"));
        Window.SetRangeEnd(QString::number(cards));
        return Build(lines, cards).copy();
    }
};

TEST_F(CardStateTest, TheSecondCardDrawsAsIfTheFirstHadChangedNothing) {
    const QStringList firstCardOnly{u"FONTRANGE=\"1\", DejaVu Sans, 30, VD, #FF0000"_qs, u"ORIGIN=1, 0.4, 0.3, 50"_qs,
                                    u"TRANSFORM=1, 10, 0, 90, 10, 100, 100, 0, 90"_qs, u"LIMIT=1, ON"_qs,
                                    u"CORRECTION=1, OFF"_qs};
    // The first card's lines do change the first card, so the comparison can see them.
    EXPECT_NE(LastCard(1, firstCardOnly), LastCard(1, {}));
    const QImage plain = LastCard(2, {});
    ASSERT_FALSE(plain.isNull());
    EXPECT_EQ(LastCard(2, firstCardOnly), plain);
}

}  // namespace
}  // namespace tavomir
