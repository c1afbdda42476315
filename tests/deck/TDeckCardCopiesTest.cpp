// Areas copied between cards by COPY, and the DUPLEX and FOLD partners of the card flip.
#include <gtest/gtest.h>

#include <QImage>

#include "deck/TDeck.h"
#include "deck/CardCopyAreas.h"

namespace tavomir {
namespace {

QImage WhiteCard() {
    QImage card(40, 40, QImage::Format_RGB32);
    card.fill(Qt::white);
    return card;
}

// A source card whose 10 x 10 square at (0, 0) is red and the rest white.
QImage SourceCard() {
    QImage card = WhiteCard();
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) card.setPixelColor(x, y, Qt::red);
    return card;
}

TEST(TDeckCardCopies, AnAreaReachesOnlyItsDestinationCards) {
    TDeck deck;
    deck.Cards().CardCount = 6;
    StoreCopyArea(deck.CardState(), SourceCard(), QStringLiteral("5-6"), TRectLTRB{20, 20, 30, 30},
                  TRectLTRB{0, 0, 10, 10});
    for (int cardNumber = 2; cardNumber <= 6; ++cardNumber) {
        QImage card = WhiteCard();
        PasteCopyAreas(deck.CardState(), deck.Cards().CardCount, card, cardNumber);
        const QColor expected = cardNumber >= 5 ? QColor(Qt::red) : QColor(Qt::white);
        EXPECT_EQ(card.pixelColor(20, 20), expected) << "card " << cardNumber;
        EXPECT_EQ(card.pixelColor(29, 29), expected) << "card " << cardNumber;
        EXPECT_EQ(card.pixelColor(30, 30), QColor(Qt::white)) << "card " << cardNumber;
        EXPECT_EQ(card.pixelColor(0, 0), QColor(Qt::white)) << "card " << cardNumber;
    }
}

// The source area is stretched to the destination's size; a later area covers an earlier one;
// an entry whose key cannot be read is passed over.
TEST(TDeckCardCopies, AreasAreStretchedAndPastedInTheOrderStored) {
    TDeck deck;
    deck.Cards().CardCount = 3;
    StoreCopyArea(deck.CardState(), SourceCard(), QStringLiteral("1-3"), TRectLTRB{0, 0, 20, 20},
                  TRectLTRB{0, 0, 10, 10});
    StoreCopyArea(deck.CardState(), WhiteCard(), QStringLiteral("2"), TRectLTRB{10, 10, 15, 15}, TRectLTRB{0, 0, 5, 5});

    QImage second(40, 40, QImage::Format_RGB32);
    second.fill(Qt::blue);
    PasteCopyAreas(deck.CardState(), deck.Cards().CardCount, second, 2);
    EXPECT_EQ(second.pixelColor(19, 19), QColor(Qt::red));
    EXPECT_EQ(second.pixelColor(12, 12), QColor(Qt::white));
    EXPECT_EQ(second.pixelColor(20, 20), QColor(Qt::blue));

    QImage third(40, 40, QImage::Format_RGB32);
    third.fill(Qt::blue);
    PasteCopyAreas(deck.CardState(), deck.Cards().CardCount, third, 3);
    EXPECT_EQ(third.pixelColor(12, 12), QColor(Qt::red));
    EXPECT_EQ(third.pixelColor(30, 30), QColor(Qt::blue));
}

TEST(TDeckCardCopies, FlipPartnersAreTheFirstCopiesOfTheOtherSide) {
    struct TCase {
        const char* What;
        std::vector<int> CardMap;
        const char* Fronts;
        const char* Backs;
        std::vector<int> Partners;  // for positions 1, 2, ...
    };
    const TCase cases[] = {
        {"fronts 1-3 with back 9", {1, 2, 3, 9, 1, 9}, "1-3", "9", {4, 4, 4, 1, 4, 1}},
        {"a card in both ranges keeps its last pairing", {1, 2, 3}, "1-2", "2-3", {2, 1, 2}},
        {"positions without a card have no partner", {1, 0, 9}, "1", "9", {3, 0, 1}},
        {"no back cards, no partner", {1, 2}, "1-2", "", {0, 0}},
        {"no front cards, no partner", {9, 9}, "", "9", {0, 0}},
    };
    for (const TCase& c : cases) {
        TDeck deck;
        deck.RecordFlipPairs(c.CardMap, QString::fromUtf8(c.Fronts), QString::fromUtf8(c.Backs));
        for (std::size_t position = 1; position <= c.Partners.size(); ++position)
            EXPECT_EQ(deck.FlipPartnerCard(static_cast<int>(position)), c.Partners[position - 1])
                << c.What << ", position " << position;
        EXPECT_EQ(deck.FlipPartnerCard(static_cast<int>(c.CardMap.size()) + 1), 0) << c.What;
        EXPECT_EQ(deck.FlipPartnerCard(0), 0) << c.What;
    }
}

// A second DUPLEX line re-pairs the positions it names and keeps the others; a line with a side
// that holds no card changes nothing.
TEST(TDeckCardCopies, ALaterLineRepairsOnlyItsOwnCards) {
    TDeck deck;
    const std::vector<int> cardMap = {1, 2, 3, 4};
    deck.RecordFlipPairs(cardMap, QStringLiteral("1"), QStringLiteral("2"));
    deck.RecordFlipPairs(cardMap, QStringLiteral("3"), QStringLiteral("1"));
    deck.RecordFlipPairs(cardMap, QStringLiteral("1-4"), QString());
    deck.RecordFlipPairs(cardMap, QString(), QStringLiteral("1-4"));
    EXPECT_EQ(deck.FlipPartnerCard(1), 3);
    EXPECT_EQ(deck.FlipPartnerCard(2), 1);
    EXPECT_EQ(deck.FlipPartnerCard(3), 1);
    EXPECT_EQ(deck.FlipPartnerCard(4), 0);
}

}  // namespace
}  // namespace tavomir
