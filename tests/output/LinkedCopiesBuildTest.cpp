// LINKMULTI's copies in a build: with LINKMULCOPY on, each linked row's first card is drawn and its
// copies take its finished image; with it off, or when the map no longer fits the deck, every card
// is drawn.
#include <gtest/gtest.h>

#include <QPainter>
#include <QTemporaryDir>

#include <set>

#include "deck/TDeck.h"
#include "deck/store/TDMData.h"
#include "output/BuildServices.h"
#include "output/TCardsWithoutImage.h"
#include "render/BuildTestDeck.h"
#include "support/TestFiles.h"

namespace tavomir {
namespace {

QRgb CardColor(int card) { return qRgb(40 * card, 100, 250 - 40 * card); }

class LinkedCopiesBuildTest : public TBuildTestDeck {
protected:
    LinkedCopiesBuildTest() {
        RegisterBuildServices(Executors, Steps, Log);
        // RECTANGLE fills the card with the colour of the card it is drawn for, and notes the card.
        Executors.Register(u"RECTANGLE", [this](const TExecutorCall& call) {
            if (call.Card == 0 || call.Target == nullptr) return true;
            Drawn.insert(call.Card);
            QPainter(call.Target).fillRect(call.Target->rect(), QColor(CardColor(call.Card)));
            return true;
        });
        Executors.SetSideBySide(false);
        Deck.SetFileName(Folder.filePath(QStringLiteral("deck.tvm")));
        Deck.Document().WorkFolder = Folder.path() + u'/';
        testing::WriteFile(Folder.filePath(QStringLiteral("cards.csv")), "Name,count\nAlpha,1\nBeta,2\nGamma,3\n");
    }

    void ValidateAndBuild(const QString& options) {
        Engine.ValidateDeck(Deck, options + QStringLiteral("LINKMULTI=count\nLINK=cards.csv\nCARDSIZE=2,3\nDPI=30\n"
                                                           "RECTANGLE=1-{(Name)},0,0,2,3,#000000\n"), Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        ASSERT_EQ(Deck.Cards().CardCount, 6);
        Deck.Border().BorderType = 3;
        Drawn.clear();
        TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    }
    QRgb Middle(int card) {
        if (!Deck.CardStore().LocateCard(card)) return 0;
        const QImage image = Deck.CardStore().GetCardImage().convertToFormat(QImage::Format_RGB32);
        return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
    }

    QTemporaryDir Folder;
    std::set<int> Drawn;
};

TEST_F(LinkedCopiesBuildTest, CopiesOfARowTakeTheImageOfItsFirstCardWithoutBeingDrawn) {
    ValidateAndBuild({});
    EXPECT_EQ(Drawn, (std::set<int>{1, 2, 4}));
    const int expected[] = {1, 2, 2, 4, 4, 4};
    for (int card = 1; card <= 6; ++card) EXPECT_EQ(Middle(card), CardColor(expected[card - 1])) << card;
}

TEST_F(LinkedCopiesBuildTest, WithoutLinkMulCopyEveryCopyIsDrawn) {
    ValidateAndBuild(QStringLiteral("LINKMULCOPY=OFF\n"));
    EXPECT_EQ(Drawn, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The card total changed after the link pass: the map no longer fits and is dropped.
TEST_F(LinkedCopiesBuildTest, AMapThatNoLongerFitsTheDeckIsClearedAndEveryCardDrawn) {
    ValidateAndBuild({});
    Deck.Run().CardCopyMap = QStringList{"-1", "0", "0"};
    Drawn.clear();
    TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles);
    EXPECT_EQ(Drawn, (std::set<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_TRUE(Deck.Run().CardCopyMap.isEmpty());
}

// RENDER leaves out the cards 1, 2 and 6; card 3, a copy of card 2, has no image to take and is
// left out with it, where cards 5 and 6 take card 4's. No card failed.
TEST_F(LinkedCopiesBuildTest, ACopyWhoseFirstCardWasLeftOutIsLeftOutWithIt) {
    ValidateAndBuild(QStringLiteral("RENDER=3,5\n"));
    EXPECT_EQ(Drawn, (std::set<int>{4}));
    EXPECT_EQ(Middle(5), CardColor(4));
    EXPECT_EQ(Middle(6), CardColor(4));
    TDMData& store = Deck.CardStore();
    for (const int card : {1, 2, 3}) {
        ASSERT_TRUE(store.LocateCard(card)) << card;
        EXPECT_FALSE(store.HasCardBytes()) << card;
        EXPECT_TRUE(store.IsCardLeftOut()) << card;
    }
    EXPECT_FALSE(TCardsWithoutImage::OfStore(store).HasFailed());
}

}  // namespace
}  // namespace tavomir
