// The card image as a tool: card pixels and positions under the mouse, the element lines found
// at a point (the hint lists them, Ctrl+click visits them in turn) and what Alt+click writes.
#include "ui/TCardElements.h"

#include <gtest/gtest.h>

#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "ui/CardPointPosition.h"

namespace tavomir {
namespace {

// A fresh deck: a 6 x 9 cm card at 300 DPI, measured in cm, ten cards.
class CardElementsTest : public ::testing::Test {
protected:
    // The pixel sizes are worked out again after the reset, before a test builds its elements or
    // calls At(), since At() converts with the deck's geometry.
    void SetUp() override {
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
        Deck.Cards().CardCount = 10;
    }
    // The card pixel of a position in cm.
    QPoint At(double x, double y) const {
        // Expected pixels come from the deck's own conversion, so the tests check which corner an
        // element gets, not the conversion itself.
        return {UnitToPixelX(Deck.Geometry(), Deck.CardState(), false, x),
                UnitToPixelY(Deck.Geometry(), Deck.CardState(), false, y)};
    }

    TDeck Deck;
};

TEST_F(CardElementsTest, ElementRectanglesFollowTheLineAndTheCard) {
    // Elements are asked for by their index in this list, counted from 0; the last argument is the
    // card whose elements are wanted, here card 1.
    const TCardElements elements(Deck,
                                 {"RECTANGLE=1-10, 1, 2, 3, 4, #FF0000", "' RECTANGLE=1-10, 1, 2, 3, 4, #FF0000",
                                  "TEXT=1-10, \"Hello\", 2, 2, 1, 1", "RECTANGLE=5, 1, 2, 3, 4, #FF0000",
                                  "FONT=Arial, 12, , #000000", "RECTANGLE=1-10, 1, 2", "CIRCLE=1-10, 1|3, 1, 1, 1, #000000"},
                                 1);
    const std::optional<QRect> rectangle = elements.ElementRect(0, TCardElements::TPurpose::Select);
    ASSERT_TRUE(rectangle);
    EXPECT_EQ(rectangle->topLeft(), At(1, 2));
    // The four numbers are left, top, width and height: 1 + 3 = 4 and 2 + 4 = 6. QRect's
    // bottomRight() lies inside the rectangle, so the pixel of the far edge still belongs to the
    // element.
    EXPECT_EQ(rectangle->bottomRight(), At(4, 6));
    EXPECT_FALSE(elements.ElementRect(1, TCardElements::TPurpose::Select)) << "a comment";
    const std::optional<QRect> text = elements.ElementRect(2, TCardElements::TPurpose::Select);
    ASSERT_TRUE(text) << "positions after the text parameter";
    EXPECT_EQ(text->topLeft(), At(2, 2));
    EXPECT_FALSE(elements.ElementRect(3, TCardElements::TPurpose::Select)) << "not on card 1";
    EXPECT_FALSE(elements.ElementRect(4, TCardElements::TPurpose::Select)) << "no visual tool placed by a rectangle";
    EXPECT_FALSE(elements.ElementRect(5, TCardElements::TPurpose::Select)) << "too few parameters";
    const std::optional<QRect> circle = elements.ElementRect(6, TCardElements::TPurpose::Select);
    ASSERT_TRUE(circle) << "a sequence gives the card's item";
    EXPECT_EQ(circle->left(), At(1, 1).x());
}

TEST_F(CardElementsTest, CtrlClickVisitsOverlappingElementsInTurn) {
    const QStringList lines = {"CARDSIZE=6,9", "RECTANGLE=1-10, 1, 1, 3, 3, #FF0000", "' a note",
                               "ELLIPSE=1-10, 2, 2, 3, 3, #00FF00", "RECTANGLE=1-10, 5, 8, 0.5, 0.5, #0000FF"};
    const TCardElements elements(Deck, lines, 1);
    const QPoint overlap = At(2.5, 2.5);
    EXPECT_EQ(elements.LineAtPoint(0, overlap), 1);
    EXPECT_EQ(elements.LineAtPoint(1, overlap), 3);
    EXPECT_EQ(elements.LineAtPoint(3, overlap), 1) << "wraps from the end to the start";
    EXPECT_EQ(elements.LineAtPoint(0, At(5.9, 0.1)), -1) << "no element there";
    EXPECT_EQ(elements.LineAtPoint(4, At(5.2, 8.2)), -1) << "the caret line itself is not visited";
}

TEST_F(CardElementsTest, HintListsTheLinesUnderThePointButNotFrameReferences) {
    const QStringList lines = {"RECTANGLE=1-10, 1, 1, 3, 3, #FF0000", "RECTANGLE=1-10, <box>, 1, 3, 3, #FF0000",
                               "RECTANGLE=1-10, [left], 1, 3, 3, #FF0000", "ELLIPSE=1-10, 0, 0, 6, 9, #00FF00"};
    const TCardElements elements(Deck, lines, 1);
    EXPECT_EQ(elements.HintText(At(2, 2), {2, 2, QString(), QString()}), "2.00,2.00\n1) Rectangle\n4) Ellipse");
    // The first line is the position handed in, not one worked out from the point: x = 5 of 6 cm
    // would be 83.33%. The ellipse counts by its bounding rectangle, as this point lies just
    // outside its curve.
    EXPECT_EQ(elements.HintText(At(5, 8), {50, 88.89, "%", "%"}), "50.00%,88.89%\n4) Ellipse");
    EXPECT_FALSE(elements.ElementRect(1, TCardElements::TPurpose::Hint)) << "frame reference";
    EXPECT_FALSE(elements.ElementRect(2, TCardElements::TPurpose::Hint)) << "label in brackets";
}

TEST(CardPointPosition, AltClickInTheMiddleOfTheCardWritesItsPosition) {
    // The point comes first, then the size of the picture it was made in: 100 of 200 and 150 of
    // 300 are both one half.
    const TImagePoint middle{{100, 150}, {200, 300}};
    // Half of 6 x 9 cm is 3 x 4.5 cm: unit 0 writes cm, unit 1 mm and unit 2 inches (3 / 2.54 =
    // 1.18).
    const struct {
        int Unit;
        bool Percent;
        const char* Text;
    } cases[] = {{1, false, "30.00,45.00"}, {1, true, "50.00%,50.00%"}, {0, false, "3.00,4.50"}, {2, false, "1.18,1.77"}};
    for (const auto& written : cases)
        EXPECT_EQ(CardPointScriptText(CardPointValue(middle, 6, 9, written.Unit, written.Percent)), written.Text)
            << written.Unit << written.Percent;
    // Half of 709 is 354.5, which becomes 354, and half of 1063 is 531.5, which becomes 532.
    // Below, 2.5 becomes 2 and 3.5 becomes 4.
    EXPECT_EQ(CardPixelAt(middle, {709, 1063}), QPoint(354, 532)) << "halves go to the even neighbour";
    EXPECT_EQ(CardPixelAt({{1, 1}, {2, 2}}, {5, 7}), QPoint(2, 4));
    EXPECT_EQ(CardPointScriptText(CardPointValue({{1, 1}, {0, 0}}, 6, 9, 1, false)), "0.00,0.00") << "no size, no division";
}

}  // namespace
}  // namespace tavomir
