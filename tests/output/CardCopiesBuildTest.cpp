// The card copies of a build: chains of copies, copies that copy each other, the IF state the
// copy map follows, FOLD lines applied together and again by the next build, the folding messages
// and the print range of PRINT=DUPLEX.
#include <gtest/gtest.h>

#include "render/BuildTestDeck.h"
#include "render/TBuildDriver.h"
#include "deck/TDeck.h"
#include "output/BuildServices.h"

namespace tavomir {
namespace {

QRgb CardColor(int card) { return qRgb(20 * card, 120, 250 - 20 * card); }

// Each listed card filled with its own colour.
QString ColoredCards(int lastCard, const char* cardSize) {
    QString lines;
    for (int card = 1; card <= lastCard; ++card)
        lines += QStringLiteral("RECTANGLE=%1, 0, 0, %2, %3\n").arg(card).arg(QLatin1String(cardSize), QColor(CardColor(card)).name());
    return lines;
}

class CardCopiesBuildTest : public TBuildTestDeck {
protected:
    CardCopiesBuildTest() { RegisterBuildServices(Executors, Steps, Log); }

    void ValidateAndBuild(const QString& script) {
        Engine.ValidateDeck(Deck, script, Roles);
        ASSERT_TRUE(Deck.Document().Valid) << LogText().toStdString();
        Deck.Border().BorderType = 3;
        BuildAgain();
    }
    void BuildAgain() { TBuildDriver(Engine, Engine.Log(), Executors, Steps).BuildDeck(Deck, Roles); }

    // The colour in the middle of the stored card; 0 when the store has no such card.
    QRgb Middle(int card) {
        if (!Deck.CardStore().LocateCard(card)) return 0;
        const QImage image = Deck.CardStore().GetCardImage().convertToFormat(QImage::Format_RGB32);
        return image.isNull() ? 0 : image.pixel(image.width() / 2, image.height() / 2);
    }
};

TEST_F(CardCopiesBuildTest, ACopyOfACopyTakesTheImageAtTheEndOfTheChain) {
    ValidateAndBuild(QStringLiteral("CARDS=4\nCARDSIZE=2,3\nDPI=30\n") + ColoredCards(4, "2, 3") +
                     QStringLiteral("COPYCARD=3, 2\nCOPYCARD=2, 1\n"));
    EXPECT_EQ(Middle(2), CardColor(1));
    EXPECT_EQ(Middle(3), CardColor(1));
    EXPECT_EQ(Middle(4), CardColor(4));
}

TEST_F(CardCopiesBuildTest, CopiesThatCopyEachOtherAreLeftAsTheyAreAndTheBuildEnds) {
    ValidateAndBuild(QStringLiteral("CARDS=3\nCARDSIZE=2,3\nDPI=30\n") + ColoredCards(3, "2, 3") +
                     QStringLiteral("COPYCARD=1, 2\nCOPYCARD=2, 1\n"));
    EXPECT_TRUE(LogText().contains(u"Deck built")) << LogText().toStdString();
    EXPECT_NE(Middle(1), CardColor(2));
    EXPECT_NE(Middle(2), CardColor(1));
    EXPECT_EQ(Middle(3), CardColor(3));
}

TEST_F(CardCopiesBuildTest, AnIfFalseWithoutACardHidesADuplexLineFromTheCopyMap) {
    // True while card 2 is built, false for the counters validation used.
    ValidateAndBuild(QStringLiteral("CARDS=9\nCARDSIZE=6,9\nDPI=30\nIF={§}=2\nDUPLEX=1-3, 9\nENDIF\n") +
                     ColoredCards(9, "6, 9"));
    ASSERT_EQ(Deck.Cards().CardCount, 21);
    for (int card = 10; card <= 21; ++card) EXPECT_NE(Middle(card), CardColor(1)) << card;
    EXPECT_TRUE(Deck.IsIfActive());
}

TEST_F(CardCopiesBuildTest, TheFirstFoldLineAppliesEveryFoldLineAndTheNextBuildDoesAgain) {
    // Cards of 4 x 6 cm: four across. The fronts 1 and 2 go to cards 5 and 6, their backs 3 and 4
    // to the mirrored columns, cards 8 and 7; the second FOLD line adds nothing after them.
    ValidateAndBuild(QStringLiteral("CARDS=4\nCARDSIZE=4,6\nDPI=30\nFOLD=1, 3, 1, V\nFOLD=2, 4, 1, V\n") +
                     ColoredCards(4, "4, 6"));
    for (int build = 1; build <= 2; ++build) {
        SCOPED_TRACE(build);
        EXPECT_EQ(Middle(5), CardColor(1));
        EXPECT_EQ(Middle(6), CardColor(2));
        EXPECT_EQ(Middle(7), CardColor(4));
        EXPECT_EQ(Middle(8), CardColor(3));
        for (int card = 9; card <= Deck.Cards().CardCount; ++card) EXPECT_EQ(Middle(card), qRgb(255, 255, 255)) << card;
        EXPECT_EQ(Deck.FlipPartnerCard(5), 8);
        BuildAgain();
    }
}

TEST_F(CardCopiesBuildTest, AHorizontalFoldOnThreeRowsSaysSoAndMapsNothing) {
    ValidateAndBuild(QStringLiteral("CARDS=2\nCARDSIZE=6,9\nDPI=30\nFOLD=1, 2, 1, H\n") + ColoredCards(2, "6, 9"));
    EXPECT_TRUE(Window.Messages.contains(u"Horizontal folding works only with an even number of rows of cards."_qs))
        << Window.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(LogText().contains(u"4: FOLD can only be used with an even number of rows of cards"_qs))
        << LogText().toStdString();
    for (int card = 3; card <= Deck.Cards().CardCount; ++card) EXPECT_NE(Middle(card), CardColor(1)) << card;
}

TEST_F(CardCopiesBuildTest, DuplexAndFoldLinesWithALabelFunctionSaySoAndCopyNothing) {
    ValidateAndBuild(QStringLiteral("CARDS=9\nCARDSIZE=6,9\nDPI=30\nDUPLEX=RANGEREV(1-3), 9\nFOLD=RANGEREV(1-2), 3\n") +
                     ColoredCards(9, "6, 9"));
    for (const char* directive : {"DUPLEX", "FOLD"})
        EXPECT_TRUE(Window.Messages.contains(QStringLiteral("Inline functions in %1 directive are not supported, define a "
                                                            "label(s) with that function instead.")
                                                 .arg(QLatin1String(directive))))
            << Window.Messages.join(u'\n').toStdString();
    for (int card = 10; card <= Deck.Cards().CardCount; ++card) {
        EXPECT_NE(Middle(card), CardColor(1)) << card;
        EXPECT_NE(Middle(card), CardColor(9)) << card;
    }
}

TEST_F(CardCopiesBuildTest, PrintDuplexJoinsTheBacksToThePrintRange) {
    ValidateAndBuild(QStringLiteral("CARDS=9\nCARDSIZE=6,9\nDPI=30\nPRINT=1-2\nPRINT=DUPLEX\nDUPLEX=1-3, 9\n") +
                     ColoredCards(9, "6, 9"));
    EXPECT_EQ(Deck.CardStore().PrintRange(), QStringLiteral("1-2,10-21"));
}

}  // namespace
}  // namespace tavomir
