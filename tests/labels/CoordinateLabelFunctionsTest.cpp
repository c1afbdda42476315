// The label functions that read the card and its frames: COOFRAME, COOFRAMES, COOICON, MEASURE
// and TAGFRAME. The card is 60 x 90 mm at 10 pixels a millimetre.
#include <gtest/gtest.h>

#include <QPainter>

#include "labels/LabelFunctionFixture.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {
namespace {

// Evaluates the functions that look up frames, icon areas, pixels and frame tags on a card, after
// storing those things in the deck. Where the result depends on the deck's own geometry, the
// expected text comes from the deck, so the tests check how the arguments are read and passed on.
// Tags and icon areas stay in place between calls within a test, which makes the order of the
// calls matter.
class CoordinateLabelFunctionsTest : public LabelFunctionFixture {
protected:
    // The reset comes before the resolution and unit so that these two stay in force, and the
    // pixel sizes are worked out after both are set. At 254 dots per inch a millimetre is 254 /
    // 25.4 = 10 pixels.
    void SetUp() override {
        LabelFunctionFixture::SetUp();
        Deck.ResetDeckSettings();
        Deck.Geometry().Dpi = 254;
        Deck.Geometry().Unit = UNIT_MM;
        Deck.UpdatePixelSizes();
        Deck.ResetCounters();
    }

    // The third and fourth values are 3 and 4 for every frame, so frames differ only in name, left
    // and top.
    void StoreFrame(const char* name, const char* left, const char* top) {
        Deck.StoreFrame(QString::fromUtf8(name), QString::fromUtf8(left), QString::fromUtf8(top), QStringLiteral("3"),
                        QStringLiteral("4"), true, QString());
    }
};

// A pattern such as B* finds B1 and B2, and the number picks among them: 2 gives B2, while 3 finds
// nothing. A frame that isn't found gives -10 in each place, four of them, or two when an anchor
// point is asked for.
TEST_F(CoordinateLabelFunctionsTest, FrameCoordinatesComeUnquotedReadyToFillFourParameters) {
    StoreFrame("A1", "1", "2");
    StoreFrame("B1", "10", "20");
    StoreFrame("B2", "11", "21");
    const QString a1 = Deck.GetFrameCoords(1, QStringLiteral("<A1>"), false);
    const QString b1 = Deck.GetFrameCoords(1, QStringLiteral("<B1>"), false);
    const QString b2 = Deck.GetFrameCoords(1, QStringLiteral("<B2>"), false);
    ASSERT_EQ(a1.split(u',').size(), 4);
    ExpectResults({
        {"COOFRAME(<A1>)", a1},
        {"COOFRAME(<a1>)", a1},
        {"COOFRAME(<none>)", QStringLiteral("-10,-10,-10,-10")},
        {"COOFRAME(<none>, PCC)", QStringLiteral("-10,-10")},
        {"COOFRAME(<B*>)", b1},
        {"COOFRAMES(2, <B*>)", b2},
        {"COOFRAMES( 1 , <B*>)", b1},
        {"COOFRAMES(3, <B*>)", QStringLiteral("-10,-10,-10,-10")},
        {"COOFRAMES(<A1>, <B*>)", Deck.GetFrameCoords(1, QStringLiteral("<A1>,<B*>"), false)},
        {"COOFRAMES(2, <A1, pcc>)", QStringLiteral("-10,-10")},
        {"X=COOFRAME(<A1>),5", QStringLiteral("X=") + a1 + QStringLiteral(",5")},
    });
    // The reference keeps its own commas: a frame and an anchor point.
    const QString centre = Deck.GetFrameCoords(1, QStringLiteral("A1,PCC"), false);
    EXPECT_EQ(centre.split(u',').size(), 2);
    // Without this check a frame that wasn't found would give the same text on both sides of the
    // comparisons below, and they would pass.
    EXPECT_NE(centre, QStringLiteral("-10,-10"));
    EXPECT_EQ(EvaluateAlone(QStringLiteral("COOFRAME(a1, pcc)")), centre);
    EXPECT_EQ(EvaluateAlone(QStringLiteral("COOFRAME(<a1, pcc>)")), centre);
    EXPECT_EQ(EvaluateAlone(QStringLiteral("COOFRAMES(<A1>, pcc)")), Deck.GetFrameCoords(1, QStringLiteral("<A1>,PCC"), false))
        << "without a leading number the first argument is part of the reference";
    // With a leading number, what follows it is put together again as one reference, so the anchor
    // point still belongs to the frame.
    EXPECT_EQ(EvaluateAlone(QStringLiteral("COOFRAMES(1, a1, pcc)")), centre);
}

// The text given on failure differs by function: COOICON gives three commas, which keep four empty
// places, MEASURE gives its arguments run together, and the others give nothing.
TEST_F(CoordinateLabelFunctionsTest, WrongArgumentCountsGiveTheFunctionsOwnResult) {
    const QString syntax = QStringLiteral("Incorrect function  syntax <");
    ExpectError("COOFRAME()", QString(), syntax + QStringLiteral("COOFRAME(frame)> : "));
    ExpectError("COOFRAMES(<A1>)", QString(), syntax + QStringLiteral("COOFRAMES(number, frame)> : <A1>"));
    ExpectError("COOICON()", QStringLiteral(",,,"), syntax + QStringLiteral("COOICON(key{, type, width, height, index})> : "));
    ExpectError("COOICON(a, CC, 1, 2, 3, 4)", QStringLiteral(",,,"),
                syntax + QStringLiteral("COOICON(key{, type, width, height, index})> : a, CC, 1, 2, 3, 4"));
    ExpectError("MEASURE(1, 2)", QStringLiteral("12"), syntax + QStringLiteral("MEASURE(pos x, pos y, direction)> : 1, 2"));
    ExpectError("TAGFRAME()", QString(), syntax + QStringLiteral("TAGFRAME(frame{, tag})> : "));
    ExpectError("TAGFRAME(<A*>, a, b)", QString(), syntax + QStringLiteral("TAGFRAME(frame{, tag})> : <A*>, a, b"));
}

TEST_F(CoordinateLabelFunctionsTest, IconAreasTakeTheTypeWidthHeightAndInstance) {
    EXPECT_EQ(EvaluateAlone(QStringLiteral("COOICON(coin)")), QStringLiteral("-999,-999,0.0000001,0.0000001"))
        << "no icon drawn yet";
    // Two areas under one key let the instance number matter. The key is stored in capitals while
    // the calls write it in small letters.
    Deck.Icons().AddIconArea(QStringLiteral("COIN"), {100, 200, 300, 400});
    Deck.Icons().AddIconArea(QStringLiteral("COIN"), {400, 500, 500, 600});
    const TPixelToUnit toUnit = [&](int pixels, bool vertical) {
        return vertical ? Deck.PixelToUnitY(pixels) : Deck.PixelToUnitX(pixels);
    };
    // Height comes before width here, but COOICON takes the width first: its arguments 50, 20
    // match the box arguments 20, 50. A width alone serves as the height too.
    const auto box = [&](const char* type, int instance, const char* height, const char* width) {
        return Deck.Icons().IconBoxPoint(QStringLiteral("coin"), QString::fromUtf8(type), instance,
                                         QString::fromUtf8(height), QString::fromUtf8(width), toUnit);
    };
    // If the box ignored its type, instance and size, the comparisons below would prove nothing.
    ASSERT_NE(box("", 0, "100", "100"), box("CC", 2, "20", "50"));
    ExpectResults({
        {"COOICON(coin)", box("", 0, "100", "100")},
        {"COOICON(coin, otl)", box("OTL", 0, "100", "100")},
        {"COOICON(coin, CC, 50)", box("CC", 0, "50", "50")},
        {"COOICON(coin, CC, 50, 20, 2)", box("CC", 2, "20", "50")},
        {"COOICON(coin, PBC, 100, 100, x)", box("PBC", 0, "100", "100")},
    });
    // An unknown type is reported, yet the line stays valid and gets the whole box.
    EXPECT_EQ(EvaluateAlone(QStringLiteral("COOICON(coin, XX)")), box("", 0, "100", "100"));
    EXPECT_TRUE(Engine.Valid());
    // Comparing the whole list shows that exactly one message was written; the 7 in front is the
    // line reference.
    EXPECT_EQ(NewLogLines(), QStringList(QStringLiteral(
                                 "7: Incorrect function  syntax <COOICON(key{, type, width, height, index})> : coin, XX")));
}

TEST_F(CoordinateLabelFunctionsTest, MeasureReachesTheFirstOtherColourOrTheEdge) {
    // The bitmaps are made anew before the reference to the card's image is taken, since that
    // image is both painted and measured below.
    Deck.RecreateWorkBitmaps();
    QImage& card = Deck.CardState().TargetImage();
    // 60 x 90 mm at 10 pixels a millimetre; the distances expected below rest on this size.
    ASSERT_EQ(card.size(), QSize(600, 900));
    // On a card of one colour the edge ends the measurement: from 30 mm it is 30 mm to either
    // side. A start left of the card measures from its edge, so -10 gives the full width of 60.
    ExpectResults({
        {"MEASURE(30, 45, RIGHT)", QStringLiteral("30")},
        {"MEASURE(30, 45, LEFT)", QStringLiteral("30")},
        {"MEASURE(30, 45, up)", QStringLiteral("45")},
        {"MEASURE(30, 45, DOWN)", QStringLiteral("45")},
        {"MEASURE(-10, 45, RIGHT)", QStringLiteral("60")},
    });
    // A line 10 pixels right of the point: 11 pixels.
    QPainter(&card).fillRect(310, 0, 1, 900, Qt::white);
    // Both the starting pixel and the line's pixel count: 300 to 310 is 11 pixels or 1.1 mm, and
    // 350 back to 310 is 41 pixels or 4.1 mm. The line lies right of 30 mm, so measuring left from
    // there still reaches the edge. A space before the call stays in the text.
    ExpectResults({
        {"MEASURE(30, 45, RIGHT)", QStringLiteral("1.1")},
        {" MEASURE( 30 ,45, Right )", QStringLiteral(" 1.1")},
        {"MEASURE(30, 45, LEFT)", QStringLiteral("30")},
        {"MEASURE(35, 45, LEFT)", QStringLiteral("4.1")},
    });
    // The direction is shown in capitals in the message but as written in the text given back.
    ExpectError("MEASURE(30, 45, north)", QStringLiteral("3045north"),
                QStringLiteral("Invalid MEASURE parameter <NORTH>, only UP/RIGHT/DOWN/LEFT are accepted"));
}

TEST_F(CoordinateLabelFunctionsTest, FrameTagsGoRoundTheSequenceAndAreReadBack) {
    // Position plays no part in tagging, so the frames may all lie on the same spot.
    for (const char* name : {"A1", "A2", "A3", "B1"}) StoreFrame(name, "0", "0");
    // Three frames share two tags, so A3 gets red again. Calls without a tag read what the first
    // call stored, and a frame without a tag gives an empty text. A tag with a space comes back in
    // quotes.
    ExpectResults({
        {"TAGFRAME(<A*>, red|blue)", QStringLiteral("red|blue|red")},
        {"TAGFRAME(A*)", QStringLiteral("red|blue|red")},
        {"TAGFRAME(<A2>)", QStringLiteral("blue")},
        {"TAGFRAME(<B1>)", QString()},
        {"TAGFRAME(<none>, gold)", QString()},
        {"TAGFRAME(<B1>, dark red)", QStringLiteral("\"dark red\"")},
    });
    // A frame line's fifth value and TAGFRAME write the same tag: the later one wins.
    Engine.DefineFrameLine(Card, QStringLiteral("<C1>"), QStringLiteral("1,2,3,4,gold"));
    EXPECT_EQ(EvaluateAlone(QStringLiteral("TAGFRAME(C1)")), QStringLiteral("gold"));
    EXPECT_EQ(EvaluateAlone(QStringLiteral("TAGFRAME(C1, green)")), QStringLiteral("green"));
    // The form with a slash reaches the same frame, and its fifth value replaces the green set
    // just before.
    Engine.DefineFrameLine(Card, QStringLiteral("</C1>"), QStringLiteral("1,2,3,4,silver"));
    EXPECT_EQ(EvaluateAlone(QStringLiteral("TAGFRAME(C1)")), QStringLiteral("silver"));
}

}  // namespace
}  // namespace tavomir
