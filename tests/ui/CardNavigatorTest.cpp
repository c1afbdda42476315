// Moving through a built deck as the card panel does it: the four steps' enabled state, skipping
// cards whose images are the same, a typed card number and the keys.
#include "ui/TCardNavigator.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "deck/store/TDMData.h"

namespace tavomir {
namespace {

// One colour fills the whole picture, so two cards have the same image exactly when their colours
// are equal.
QImage PlainCard(QRgb color) {
    QImage image(20, 30, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A store in memory with one card per colour, numbered from 1.
class CardNavigatorTest : public ::testing::Test {
protected:
    // Fills the store in the order of a build: prepare, store each card, finish. What the
    // preparation returns is handed on with each card. Returns void, as ASSERT_TRUE requires, and
    // a test may call it again to replace the cards.
    void Fill(const std::vector<QRgb>& colors) {
        const bool kept = Store.PrepareBuildTable(false, false);
        for (std::size_t card = 0; card < colors.size(); ++card)
            ASSERT_TRUE(Store.StoreCardImage(int(card) + 1, PlainCard(colors[card]), {}, kept));
        Store.FinishBuildTable(false);
        Store.WaitForEncodings();
        // Leaves the store on card 1, where the tests expect to begin.
        Store.First();
    }

    // The order of these members matters: the store is made with the folder's path and the
    // navigator with the store, and they are destroyed in reverse.
    QTemporaryDir Folder;
    TDMData Store{1, {TDMData::StorageMemory, true, Folder.path()}, QString()};
    TCardNavigator Navigator{Store};
};

TEST_F(CardNavigatorTest, StepsAreEnabledAwayFromTheEndsOnly) {
    EXPECT_EQ(Navigator.Enabled(true), TNavigationEnabled{});
    Fill({qRgb(1, 1, 1)});
    EXPECT_EQ(Navigator.Enabled(false), TNavigationEnabled{}) << "one card: nowhere to go";
    Fill({qRgb(1, 1, 1), qRgb(2, 2, 2), qRgb(3, 3, 3)});
    // The first two flags belong to the steps back and the last two to the steps forward, so card
    // 1 has only the last two set.
    EXPECT_EQ(Navigator.Enabled(false), (TNavigationEnabled{false, false, true, true}));
    Navigator.Step(TNavigationStep::Next);
    EXPECT_EQ(Navigator.Enabled(false), (TNavigationEnabled{true, true, true, true}));
    Navigator.Step(TNavigationStep::Last);
    EXPECT_EQ(Store.GetCardNum(), 3);
    EXPECT_EQ(Navigator.Enabled(false), (TNavigationEnabled{true, true, false, false}));
}

TEST_F(CardNavigatorTest, SkippingIdenticalCardsLandsOnTheNearestThatDiffers) {
    const QRgb same = qRgb(50, 50, 50);
    Fill({qRgb(1, 1, 1), same, same, same, qRgb(5, 5, 5)});
    Store.LocateCard(2);
    // Cards 3 and 4 look like card 2, so the first that differs is 5. Going back from 5, card 4
    // already differs, so the move ends there and not at the run's start; from 4, it passes 3 and
    // 2 to reach 1.
    Navigator.SkipIdentical(TNavigationStep::Next);
    EXPECT_EQ(Store.GetCardNum(), 5);
    Navigator.SkipIdentical(TNavigationStep::Prior);
    EXPECT_EQ(Store.GetCardNum(), 4);
    Navigator.SkipIdentical(TNavigationStep::Prior);
    EXPECT_EQ(Store.GetCardNum(), 1);
    Navigator.SkipIdentical(TNavigationStep::Prior);
    EXPECT_EQ(Store.GetCardNum(), 1) << "the first card stays";
}

TEST_F(CardNavigatorTest, SkippingWhenAllRemainingCardsAreAlikeEndsOnTheLast) {
    const QRgb same = qRgb(9, 9, 9);
    Fill({same, same, same});
    Navigator.SkipIdentical(TNavigationStep::Next);
    EXPECT_EQ(Store.GetCardNum(), 3);
}

TEST_F(CardNavigatorTest, TypedCardNumberIsClampedAndTextIsIgnored) {
    Fill(std::vector<QRgb>(10, qRgb(1, 2, 3)));
    const struct {
        const char* Typed;
        // The expected return value tells whether the text was taken as a number, not whether the
        // card changed: "0" and "-4" give true though the store was on card 1 already.
        bool Moves;
        int Card;
    } cases[] = {{"0", true, 1}, {"999", true, 10}, {" 7 ", true, 7}, {"-4", true, 1}, {"seven", false, 1}, {"", false, 1}};
    for (const auto& typed : cases) {
        // Each case starts from card 1, so ignored text must leave the store there, whatever the
        // case before did.
        Store.LocateCard(1);
        EXPECT_EQ(Navigator.GoToTypedCard(typed.Typed, 10), typed.Moves) << typed.Typed;
        EXPECT_EQ(Store.GetCardNum(), typed.Card) << typed.Typed;
    }
}

TEST(NavigationStepsForKey, KeysStandForSteps) {
    EXPECT_EQ(NavigationStepsForKey(Qt::Key_Left), std::vector{TNavigationStep::Prior});
    EXPECT_EQ(NavigationStepsForKey(Qt::Key_Right), std::vector{TNavigationStep::Next});
    // A page key is ten single steps in a list, not a step of its own; a key without a meaning
    // gives an empty list.
    EXPECT_EQ(NavigationStepsForKey(Qt::Key_PageDown), std::vector<TNavigationStep>(10, TNavigationStep::Next));
    EXPECT_EQ(NavigationStepsForKey(Qt::Key_PageUp), std::vector<TNavigationStep>(10, TNavigationStep::Prior));
    EXPECT_EQ(NavigationStepsForKey(Qt::Key_Home), std::vector{TNavigationStep::First});
    EXPECT_EQ(NavigationStepsForKey(Qt::Key_End), std::vector{TNavigationStep::Last});
    EXPECT_TRUE(NavigationStepsForKey(Qt::Key_A).empty());
}

}  // namespace
}  // namespace tavomir
