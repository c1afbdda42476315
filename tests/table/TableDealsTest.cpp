// Dealing and drawing on the virtual table: double clicks on decks, cards and tokens with their
// counter rules, the sides cards are laid on, the DRAW lines, laying a deck out, the card list,
// gathering discard decks, duplicating and rolling tokens, and the sums of the cards' tags.
#include "table/TableFixture.h"

#include "deck/TDeck.h"

namespace tavomir {
namespace {

class TableDealsTest : public TTableFixture {
protected:
    TTableObject& OnlyDeck() { return *ObjectsOf(TTableObjectKind::Deck).at(0); }
    std::vector<TTableObject*> Cards() const { return ObjectsOf(TTableObjectKind::Card); }
};

// Draw 3 on a deck of two cards that eliminates itself: two cards, the deck goes, the third draw
// does nothing.
TEST_F(TableDealsTest, DrawingMoreCardsThanTheDeckHoldsEliminatesIt) {
    BuildAndReset({"DECK=1-2,A,#0000FF,300,NE"});
    Model.Options().DrawCount = 3;
    const TDoubleClickResult result = Model.DoubleClick(OnlyDeck(), false);
    EXPECT_TRUE(result.Deleted);
    EXPECT_TRUE(ObjectsOf(TTableObjectKind::Deck).empty());
    ASSERT_EQ(Cards().size(), 2U);
    EXPECT_EQ(Cards()[0]->CardNumber, 1);
    EXPECT_TRUE(Cards()[0]->FaceUp);
}

// A deck without rules lays its cards beside it; "Rotate" turns the side on after each card.
TEST_F(TableDealsTest, DoubleClickedDecksLayCardsOnTheSidesInTurn) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N"});
    TTableObject& deck = OnlyDeck();
    const QRect place(deck.GetLeft(), deck.GetTop(), deck.GetWidth(), deck.GetHeight());
    Model.Options().RotateSide = true;
    Model.Options().DrawCount = 4;
    const TDoubleClickResult result = Model.DoubleClick(deck, true);
    EXPECT_EQ(result.Status, QStringLiteral("A - This deck has 2 cards"));
    const std::vector<TTableObject*> cards = Cards();
    ASSERT_EQ(cards.size(), 4U);
    const std::vector<QPoint> expected = {{place.right() + 1 + 20, place.top()},
                                          {place.left(), place.bottom() + 1 + 20},
                                          {place.left() - place.width() - 20, place.top()},
                                          {place.left(), place.top() - place.height() - 20}};
    for (std::size_t index = 0; index < cards.size(); ++index) {
        EXPECT_EQ(QPoint(cards[index]->GetLeft(), cards[index]->GetTop()), expected[index]) << index;
        EXPECT_FALSE(cards[index]->FaceUp);  // Shift held at the press
    }
    EXPECT_EQ(Model.Options().Side, TDealSide::Right);
}

TEST_F(TableDealsTest, PositionJitterStaysWithinItsSpread) {
    Model.Options().PositionRandom = true;
    Model.Options().PositionSpread = 4;
    for (int draw = 0; draw < 200; ++draw) {
        const int jitter = Model.PositionJitter();
        EXPECT_GE(jitter, -10);
        EXPECT_LT(jitter, 10);
    }
    Model.Options().PositionRandom = false;
    EXPECT_EQ(Model.PositionJitter(), 0);
}

// DRAW->FRAME rules lay the drawn card on the least occupied frame of their expression.
TEST_F(TableDealsTest, DrawRulesLayCardsOnFrames) {
    BuildAndReset({"DECK=1-6,A,#0000FF,90,N,,,,,,DRAW->FRAMEA?"});
    StoreFrames(QStringLiteral("A"), 2);
    Model.Options().DrawCount = 2;
    Model.DoubleClick(OnlyDeck(), false);
    ASSERT_EQ(Cards().size(), 2U);
    EXPECT_EQ(TTableModel::CenterOf(*Cards()[0]), FrameCentre(1));
    EXPECT_EQ(TTableModel::CenterOf(*Cards()[1]), FrameCentre(2));
}

// A card with DBCLCRD->CN sets counter B to 5 on every flip, and a token showing B follows.
TEST_F(TableDealsTest, CardCounterRulesSetCountersAndTokensFollow) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N,,,,,,DBCLCRD->CNB>5"});
    TTokenObjectSpec spec;
    spec.Place = QRect(0, 0, 60, 40);
    spec.Formula = QStringLiteral("{B}");
    TTableObject& token = *Model.AddTokenObject(spec);
    EXPECT_NE(token.Value, 5);
    Model.DoubleClick(OnlyDeck(), false);
    TTableObject& card = *Cards().at(0);
    EXPECT_TRUE(card.FaceUp);
    const TDoubleClickResult result = Model.DoubleClick(card, false);
    EXPECT_FALSE(card.FaceUp);
    EXPECT_EQ(card.Layer.Picture.pixel(10, 10), 0xFF0000FF);
    EXPECT_EQ(result.Status, card.Name);
    EXPECT_EQ(token.Value, 5);
    EXPECT_TRUE(Model.RunCounterRules(QStringLiteral("DBCLDCK->CNC>2!DBCLDCK->CNX"), QStringLiteral("DBCLDCK->CN")));
    EXPECT_FALSE(Model.RunCounterRules(QStringLiteral("DBCLDCK->CNX"), QStringLiteral("DBCLDCK->CN")));
}

// A token rolls again on a double click unless its flag D locks it; the wheel steps its value.
TEST_F(TableDealsTest, TokensRollAndStep) {
    BuildAndReset({});
    TTokenObjectSpec spec;
    spec.Place = QRect(0, 0, 60, 40);
    spec.Formula = QStringLiteral("7");
    TTableObject& token = *Model.AddTokenObject(spec);
    token.Value = 2;
    Model.DoubleClick(token, false);
    EXPECT_EQ(token.Value, 7);
    EXPECT_FALSE(Model.WheelToken(1));
    Model.SelectObject(&token);
    EXPECT_TRUE(Model.WheelToken(1));
    EXPECT_EQ(token.Value, 8);
    EXPECT_TRUE(Model.WheelToken(-1));
    EXPECT_TRUE(Model.WheelToken(-1));
    EXPECT_EQ(token.Value, 6);
    token.WheelLocked = true;
    EXPECT_FALSE(Model.WheelToken(1));
    token.DblClickLocked = true;
    Model.DoubleClick(token, false);
    EXPECT_EQ(token.Value, 6);
}

// A DRAW of 3 with a new deck name makes one deck of those cards in drawing order beside the
// source deck, and deals no single cards.
TEST_F(TableDealsTest, DrawingIntoANewDeck) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N", "DRAW=A,Hand,3"});
    const std::vector<TTableObject*> decks = ObjectsOf(TTableObjectKind::Deck);
    ASSERT_EQ(decks.size(), 2U);
    EXPECT_TRUE(Cards().empty());
    EXPECT_EQ(decks[0]->GetCardCount(), 3);
    const TTableObject& hand = *decks[1];
    EXPECT_EQ(hand.Name, QStringLiteral("Hand"));
    EXPECT_EQ(hand.GetCardListText(), QStringLiteral("00000001,00000002,00000003"));
    EXPECT_FALSE(hand.Shuffle);
    EXPECT_EQ(hand.DeckId, 2);
    EXPECT_EQ(hand.GetLeft(), decks[0]->GetRight() + 20);
    EXPECT_EQ(hand.GetTop(), decks[0]->GetTop());
}

TEST_F(TableDealsTest, DrawLinesDealCardsOrReportAMissingDeck) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N", "DRAW=A,,2,U,100,200", "DRAW=Nowhere,,1"});
    EXPECT_EQ(Model.ResetTable(Engine.TableRecords()), QStringLiteral("Draw action not taken because deck Nowhere not found"));
    const std::vector<TTableObject*> cards = Cards();
    ASSERT_EQ(cards.size(), 2U);
    for (const TTableObject* card : cards) {
        EXPECT_TRUE(card->FaceUp);
        EXPECT_EQ(QPoint(card->GetLeft(), card->GetTop()), QPoint(100 - 100, 200 - 150));
        EXPECT_EQ(card->SourceDeck, 1);
    }
}

// Without K the cards of one record go to distinct starting frames while frames remain.
TEST_F(TableDealsTest, DrawnCardsTakeDistinctStartingFrames) {
    BuildAndReset({"DECK=1-6,A,#0000FF,90,N", "DRAW=A,,3,D,0,0,A?"});
    StoreFrames(QStringLiteral("A"), 3);
    ASSERT_EQ(Engine.TableRecords().Draws.size(), 1U) << LogText().toStdString();
    Model.ResetTable(Engine.TableRecords());
    const std::vector<TTableObject*> cards = Cards();
    ASSERT_EQ(cards.size(), 3U);
    for (int frame = 1; frame <= 3; ++frame)
        EXPECT_EQ(std::count_if(cards.begin(), cards.end(),
                                [frame](const TTableObject* card) {
                                    return TTableModel::SamePlace(TTableModel::CenterOf(*card), FrameCentre(frame));
                                }),
                  1)
            << frame;
}

// K makes a record per card, each with all the starting frames: three cards on the one frame;
// without K the frames run out after the first card and the others are centred on (0, 0).
TEST_F(TableDealsTest, KeepingFramesLetsCardsShareAStartingFrame) {
    for (const bool keep : {true, false}) {
        BuildAndReset({"DECK=1-6,A,#0000FF,90,N", keep ? "DRAW=A,,3,K,0,0,A1" : "DRAW=A,,3,D,0,0,A1"});
        StoreFrames(QStringLiteral("A"), 1);
        Model.ResetTable(Engine.TableRecords());
        const std::vector<TTableObject*> cards = Cards();
        ASSERT_EQ(cards.size(), 3U);
        for (std::size_t index = 0; index < cards.size(); ++index)
            EXPECT_TRUE(TTableModel::SamePlace(TTableModel::CenterOf(*cards[index]),
                                               keep || index == 0 ? FrameCentre(1) : QPointF(0, 0)))
                << keep << index;
    }
}

TEST_F(TableDealsTest, DisplayDeckLaysEveryCardOutInRows) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N"});
    EXPECT_EQ(Model.DisplayDeck(nullptr), QStringLiteral("You must select a deck"));
    TTableObject& deck = OnlyDeck();
    EXPECT_EQ(Model.DisplayDeck(&deck), QString());
    const std::vector<TTableObject*> cards = Cards();
    ASSERT_EQ(cards.size(), 6U);
    // Four cards of 200 pixels fit the surface of 983 pixels; the fifth starts a new row.
    EXPECT_EQ(QPoint(cards[3]->GetLeft(), cards[3]->GetTop()), QPoint(600, 0));
    EXPECT_EQ(QPoint(cards[4]->GetLeft(), cards[4]->GetTop()), QPoint(0, 300));
    EXPECT_TRUE(cards[0]->FaceUp);
    EXPECT_EQ(QPoint(deck.GetLeft(), deck.GetTop()), QPoint(400, 300));
    EXPECT_EQ(deck.GetCardCount(), 0);
    EXPECT_EQ(deck.Layer.Picture.pixel(5, 5), 0xFF000000);
}

TEST_F(TableDealsTest, DisplayDeckFollowsTheDecksFrames) {
    BuildAndReset({"DECK=1-2,A,#0000FF,90,N,,,,,A?"});
    StoreFrames(QStringLiteral("A"), 2);
    Model.DisplayDeck(&OnlyDeck());
    ASSERT_EQ(Cards().size(), 2U);
    EXPECT_TRUE(TTableModel::SamePlace(TTableModel::CenterOf(*Cards()[0]), FrameCentre(1)));
    EXPECT_TRUE(TTableModel::SamePlace(TTableModel::CenterOf(*Cards()[1]), FrameCentre(2)));
}

TEST_F(TableDealsTest, TheCardListDealsTheChosenCard) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N"});
    EXPECT_EQ(TTableModel::CardChoiceRefusal(nullptr), QStringLiteral("You must select a deck"));
    TTableObject& deck = OnlyDeck();
    EXPECT_EQ(TTableModel::CardChoiceRefusal(&deck), QString());
    EXPECT_EQ(Model.OfferedCards(deck), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    Model.DealChosenCard(deck, QStringLiteral("00000004"), false);
    ASSERT_EQ(Cards().size(), 1U);
    EXPECT_EQ(Cards()[0]->CardNumber, 4);
    EXPECT_TRUE(Cards()[0]->FaceUp);
    EXPECT_EQ(deck.GetCardListText(), QStringLiteral("00000001,00000002,00000003,00000005,00000006"));
    deck.Cards.clear();
    EXPECT_EQ(TTableModel::CardChoiceRefusal(&deck), QStringLiteral("This deck is empty"));
}

// A Ctrl release over a deck of 5 under a single card gathers both into a discard deck of 6;
// the card leaves its source deck's range.
TEST_F(TableDealsTest, GatheringMakesADiscardDeck) {
    BuildAndReset({"DECK=1-6,A,#0000FF,300,N", "DECK=7-12,B,#0000FF,300,N"});
    TTableObject& deck = *ObjectsOf(TTableObjectKind::Deck)[0];
    TTableObject& other = *ObjectsOf(TTableObjectKind::Deck)[1];
    Model.DealChosenCard(other, QStringLiteral("00000007"), false);
    deck.Cards.removeFirst();
    TTableObject& card = *Cards().at(0);
    card.Layer.Location.moveTopLeft(QPointF(deck.GetLeft() + 10, deck.GetTop() + 10));
    EXPECT_EQ(Model.GatherDiscardDeck(QPointF(5, 790), false, false), QStringLiteral("No cards found"));
    EXPECT_EQ(Model.GatherDiscardDeck(QPointF(deck.GetLeft() + 20, deck.GetTop() + 20), false, true),
              QStringLiteral("Created discard deck with 6 cards"));
    const std::vector<TTableObject*> decks = ObjectsOf(TTableObjectKind::Deck);
    ASSERT_EQ(decks.size(), 2U);
    EXPECT_EQ(decks[0], &other);
    EXPECT_EQ(other.Text, QStringLiteral("00000008,00000009,00000010,00000011,00000012"));
    const TTableObject& discard = *decks[1];
    EXPECT_TRUE(discard.Discard);
    EXPECT_EQ(discard.DeckId, 3);
    QStringList sorted = discard.Cards;
    sorted.sort();
    EXPECT_EQ(sorted.join(u','), QStringLiteral("00000002,00000003,00000004,00000005,00000006,00000007"));
    EXPECT_TRUE(Cards().empty());
}

// Without shuffling the pile keeps the stacking order: top-most first, or bottom-most first.
TEST_F(TableDealsTest, GatheringKeepsTheStackingOrder) {
    for (const bool bottomFirst : {false, true}) {
        BuildAndReset({"DECK=1-3,A,#0000FF,300,N"});
        TTableObject& deck = OnlyDeck();
        Model.DealChosenCard(deck, QStringLiteral("00000003"), false);
        Cards()[0]->Layer.Location.moveTopLeft(QPointF(deck.GetLeft(), deck.GetTop()));
        EXPECT_EQ(Model.GatherDiscardDeck(QPointF(deck.GetLeft() + 5, deck.GetTop() + 5), bottomFirst, false),
                  QStringLiteral("Created discard deck with 3 cards"));
        EXPECT_EQ(OnlyDeck().GetCardListText(), bottomFirst ? QStringLiteral("00000001,00000002,00000003")
                                                            : QStringLiteral("00000003,00000001,00000002"));
    }
}

TEST_F(TableDealsTest, RemovingTheLastCardOfARangeRemovesTheDeck) {
    BuildAndReset({"DECK=4,A,#0000FF,300,N"});
    Model.RemoveCardFromDeck(1, 5);
    EXPECT_EQ(OnlyDeck().Text, QStringLiteral("00000004"));
    Model.RemoveCardFromDeck(1, 4);
    EXPECT_TRUE(Model.Objects().empty());
}

TEST_F(TableDealsTest, DuplicatingATokenLeavesTheCopyInPlace) {
    BuildAndReset({"TOKEN=4,60,40,#000000,#FFFF00,1,100,100"});
    EXPECT_EQ(Model.DuplicateToken(), QStringLiteral("You must select a token"));
    TTableObject& token = *ObjectsOf(TTableObjectKind::Token)[0];
    token.Value = 9;
    Model.SelectObject(&token);
    EXPECT_EQ(Model.DuplicateToken(), QString());
    const std::vector<TTableObject*> tokens = ObjectsOf(TTableObjectKind::Token);
    ASSERT_EQ(tokens.size(), 2U);
    EXPECT_EQ(Model.Selected(), &token);
    EXPECT_EQ(tokens[1]->Value, 9);
    EXPECT_EQ(tokens[1]->Layer.Location, token.Layer.Location);
}

// Each card adds its tag values to the quarter of the view holding its centre.
TEST_F(TableDealsTest, TagSumsGoToTheQuarters) {
    BuildAndReset({});
    Deck.Tags().SetValue(1, QStringLiteral("GOLD"), 1.5);
    Deck.Tags().SetValue(2, QStringLiteral("GOLD"), 2);
    Deck.Tags().SetValue(3, QStringLiteral("WOOD"), 4);
    const std::vector<QPoint> places = {{10, 10}, {20, 20}, {900, 700}};
    for (int card = 1; card <= 3; ++card) {
        TCardObjectSpec spec;
        spec.CardNumber = card;
        spec.Place = QRect(places[card - 1], QSize(40, 60));
        Model.AddCardObject(spec);
    }
    EXPECT_TRUE(Model.TagSums(QSize(1000, 800))[0].isEmpty());
    Model.Options().ShowTags = true;
    const std::array<QStringList, 4> sums = Model.TagSums(QSize(1000, 800));
    EXPECT_EQ(sums[0], (QStringList{"GOLD: 3.5", "WOOD: 0"}));
    EXPECT_EQ(sums[1], (QStringList{"GOLD: 0", "WOOD: 0"}));
    EXPECT_EQ(sums[2], (QStringList{"GOLD: 0", "WOOD: 4"}));
    EXPECT_EQ(sums[3], (QStringList{"GOLD: 0", "WOOD: 0"}));
}

}  // namespace
}  // namespace tavomir
