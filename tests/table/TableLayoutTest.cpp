// The virtual table's layout from the records of DECK and TOKEN lines: the whole deck when there
// are none, decks in a row or where the lines put them, tokens in rows and on the frames of a map,
// and the resets of one deck or all.
#include "table/TableFixture.h"

#include "deck/TDeck.h"

namespace tavomir {
namespace {

class TableLayoutTest : public TTableFixture {};

// A third of the view high, in the proportions of the cards, in the middle, with a red back.
TEST_F(TableLayoutTest, WithoutDeckLinesTheWholeDeckLiesInTheMiddle) {
    BuildAndReset({});
    const std::vector<TTableObject*> decks = ObjectsOf(TTableObjectKind::Deck);
    ASSERT_EQ(decks.size(), 1U);
    const TTableObject& deck = *decks[0];
    EXPECT_EQ(QRect(deck.GetLeft(), deck.GetTop(), deck.GetWidth(), deck.GetHeight()), QRect(411, 267, 177, 266));
    EXPECT_EQ(deck.DeckId, 1);
    EXPECT_EQ(deck.GetCardCount(), 12);
    EXPECT_EQ(deck.Layer.Picture.pixel(88, 133), 0xFFFF0000);
    EXPECT_EQ(TTableModel::DescribeObject(deck), QStringLiteral("This deck has 12 cards"));
    // Shuffled: every card once, not in order.
    QStringList sorted = deck.Cards;
    sorted.sort();
    EXPECT_EQ(sorted.first(), QStringLiteral("00000001"));
    EXPECT_EQ(sorted.last(), QStringLiteral("00000012"));
    EXPECT_NE(sorted, deck.Cards);
}

TEST_F(TableLayoutTest, DecksStandInARowOrWhereTheirLinesPutThem) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N", "DECK=7-12,B,#0000FF,300,UN", "DECK=1-2,C,#0000FF,30%,N,,50%,50%",
                   "DECK=3,D,#0000FF,150,N,,100,120"});
    const std::vector<TTableObject*> decks = ObjectsOf(TTableObjectKind::Deck);
    ASSERT_EQ(decks.size(), 4U);
    // Width 200 for 300 pixels high; four decks share the row's arithmetic, placed or not.
    EXPECT_EQ(decks[0]->GetWidth(), 200);
    EXPECT_EQ(decks[0]->GetLeft(), (1000 - 220 * 4) / 2);
    EXPECT_EQ(decks[0]->GetTop(), 250);
    EXPECT_EQ(decks[1]->GetLeft(), (1000 - 220 * 4) / 2 + 220);
    // Percent of the view less the scroll bars: the centre.
    const int height = qRound(783 * 30 / 100.0);
    const int width = qRound(600.0 * height / 900);
    EXPECT_EQ(decks[2]->GetHeight(), height);
    EXPECT_EQ(decks[2]->GetLeft(), qRound(983 * 0.5 - width / 2.0));
    EXPECT_EQ(decks[2]->GetTop(), qRound(783 * 0.5 - height / 2.0));
    // Pixels give the centre.
    EXPECT_EQ(QPoint(decks[3]->GetLeft(), decks[3]->GetTop()), QPoint(100 - 50, 120 - 75));
    // Unshuffled decks keep their range's order; face up shows the top card, face down the colour.
    EXPECT_EQ(decks[0]->GetCardListText(), QStringLiteral("00000001,00000002,00000003,00000004,00000005,00000006"));
    EXPECT_EQ(decks[0]->Layer.Picture.pixel(100, 150), 0xFF0000FF);
    EXPECT_EQ(decks[1]->Layer.Picture.pixel(100, 150), 0xFF00FF00);
    EXPECT_EQ(TTableModel::DescribeObject(*decks[3]), QStringLiteral("D - This deck has 1 card"));
}

TEST_F(TableLayoutTest, TokensFillRowsFromTheTopLeft) {
    BuildAndReset({"TOKEN=1,300,50,,", "TOKEN=2,300,80,,", "TOKEN=3,300,60,,", "TOKEN=4,300,50,,",
                   "TOKEN=5,40,40,,,3,500,400"});
    const std::vector<TTableObject*> tokens = ObjectsOf(TTableObjectKind::Token);
    ASSERT_EQ(tokens.size(), 7U);
    const std::vector<QPoint> expected = {{20, 20}, {340, 20}, {660, 20}, {20, 120}};
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_EQ(QPoint(tokens[index]->GetLeft(), tokens[index]->GetTop()), expected[index]) << index;
    // Three tokens of one line lie on one place, centred on the position given.
    for (std::size_t index = 4; index < 7; ++index) {
        EXPECT_EQ(QPoint(tokens[index]->GetLeft(), tokens[index]->GetTop()), QPoint(480, 380));
        EXPECT_EQ(tokens[index]->Value, 5);
    }
    // The decks and tokens share the running number: the deck is 1, the tokens never take one.
    EXPECT_EQ(Model.MaxDeckId(), 1);
}

// The map's items are as wide as the number of images has digits: 0102 is 01 and 02 for twelve
// images, 0, 1, 0 and 2 for nine.
TEST_F(TableLayoutTest, ATokenMapPlacesTokensOnTheFramesOfItsItems) {
    struct TCase {
        QString Sequence;
        std::vector<int> Frames;
    };
    const std::vector<TCase> cases = {{"a|b|c|d|e|f|g|h|i|j|k|l", {1, 2}}, {"a|b|c|d|e|f|g|h|i", {2, 4}}};
    for (const TCase& each : cases) {
        BuildAndReset({QStringLiteral("TOKEN=1,20,20,,,1,,,%1,,A?,,,,0102").arg(each.Sequence)});
        ASSERT_TRUE(Deck.Document().Valid);
        for (int frame = 1; frame <= 4; ++frame)
            Deck.StoreFrame(QStringLiteral("A%1").arg(frame), QString::number(frame * 2), QStringLiteral("1"),
                            QStringLiteral("1"), QStringLiteral("2"), false, QString());
        Model.ResetTable(Engine.TableRecords());
        const std::vector<TTableObject*> tokens = ObjectsOf(TTableObjectKind::Token);
        ASSERT_EQ(tokens.size(), 2U) << each.Sequence.toStdString();
        for (std::size_t index = 0; index < 2; ++index) {
            // The canvas of 10 x 8 cm fills the surface of 983 x 783 pixels.
            const int frame = each.Frames[index];
            const QPointF center(983 * (frame * 2 + 0.5) / 10, 783 * 2.0 / 8);
            EXPECT_EQ(tokens[index]->GetLeft(), qRound(center.x() - 10)) << frame;
            EXPECT_EQ(tokens[index]->GetTop(), qRound(center.y() - 10)) << frame;
            EXPECT_EQ(tokens[index]->Value, static_cast<int>(index) + 1);
        }
        EXPECT_EQ(Model.TokenFrameExpressions(), QStringList{QStringLiteral("A?")});
    }
}

TEST_F(TableLayoutTest, ResettingADeckTakesBackItsDealtCardsAndKeepsItsPlace) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N", "DECK=7-12,B,#0000FF,300,N"});
    TTableObject* deck = ObjectsOf(TTableObjectKind::Deck)[0];
    deck->Layer.Location.moveTo(30, 40);
    deck->Cards.removeFirst();
    TCardObjectSpec dealt;
    dealt.SourceDeck = deck->DeckId;
    dealt.CardNumber = 1;
    dealt.Place = QRect(600, 500, 100, 150);
    dealt.FaceUp = true;
    ASSERT_NE(Model.AddCardObject(dealt), nullptr);
    dealt.CardNumber = 99;
    EXPECT_EQ(Model.AddCardObject(dealt), nullptr);

    EXPECT_EQ(Model.ResetDeck(nullptr), QStringLiteral("You must select a deck"));
    EXPECT_EQ(Model.ResetDeck(ObjectsOf(TTableObjectKind::Card)[0]), QStringLiteral("You must select a deck"));
    EXPECT_EQ(Model.ResetDeck(deck), QString());
    EXPECT_TRUE(ObjectsOf(TTableObjectKind::Card).empty());
    const std::vector<TTableObject*> decks = ObjectsOf(TTableObjectKind::Deck);
    ASSERT_EQ(decks.size(), 2U);
    const TTableObject& rebuilt = *decks[1];
    EXPECT_EQ(rebuilt.Name, QStringLiteral("A"));
    EXPECT_EQ(rebuilt.GetCardCount(), 6);
    EXPECT_EQ(QPoint(rebuilt.GetLeft(), rebuilt.GetTop()), QPoint(30, 40));
    // Reset table puts it back where the line says.
    Model.ResetTable(Engine.TableRecords());
    EXPECT_EQ(ObjectsOf(TTableObjectKind::Deck)[0]->GetLeft(), (1000 - 440) / 2);
}

TEST_F(TableLayoutTest, AlignToGridRoundsPlacesDownToMultiplesOfTheSize) {
    Model.Options().AlignToGrid = true;
    BuildAndReset({});
    const TTableObject& deck = *ObjectsOf(TTableObjectKind::Deck)[0];
    EXPECT_EQ(QPoint(deck.GetLeft(), deck.GetTop()), QPoint(354, 266));
}

// After a build the decks and face-up cards show the new pictures; tokens stay as they were.
TEST_F(TableLayoutTest, RefreshingCardImagesShowsTheNewBuild) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N,2", "TOKEN=7,50,50,#000000,#FFFF00"});
    TCardObjectSpec dealt;
    dealt.CardNumber = 3;
    dealt.Place = QRect(600, 500, 100, 150);
    dealt.FaceUp = true;
    TTableObject* card = Model.AddCardObject(dealt);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Layer.Picture.pixel(50, 75), 0xFF00FF00);
    TTableObject* deck = ObjectsOf(TTableObjectKind::Deck)[0];
    EXPECT_EQ(deck->Layer.Picture.pixel(100, 150), 0xFF00FF00);
    Deck.SetScriptLines(NumberedScriptLines({QStringLiteral("RECTANGLE=\"1-12\",0,0,6,9,#FF00FF")}));
    TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    Model.RefreshCardImages();
    EXPECT_EQ(card->Layer.Picture.pixel(50, 75), 0xFFFF00FF);
    EXPECT_EQ(deck->Layer.Picture.pixel(100, 150), 0xFFFF00FF);
    EXPECT_EQ(ObjectsOf(TTableObjectKind::Token)[0]->Layer.Picture.pixel(0, 0), 0xFFFFFF00);
}

}  // namespace
}  // namespace tavomir
