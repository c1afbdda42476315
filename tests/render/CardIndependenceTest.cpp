// The check that a validated script's cards cannot depend on each other: plain drawing lines
// pass, and so do pen settings that every card sets before its lines read them; every way a line
// may read what the card before left (counters, remembered positions, colour letters, flow, a pen
// set on some cards or after it is read, brace blocks, downloads, a canvas) keeps the cards in
// order, and the reason names the first such line by its place in the script.
#include <QTemporaryDir>

#include "BuildTestDeck.h"
#include "render/CardIndependence.h"
#include "support/TestFiles.h"
#include "vocabulary/LinkedRowReferences.h"

using namespace tavomir;

namespace {

class CardIndependenceTest : public TBuildTestDeck {
protected:
    QString DependenceOf(const QString& lines) {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=3\nCARDSIZE=6,9\nDPI=100\n[Name]=a|b|c\n") + lines + u'\n', Roles);
        EXPECT_TRUE(Deck.Document().Valid) << lines.toStdString() << '\n' << LogText().toStdString();
        return CardDependence(Deck, Deck.CardState().Carried, int(Deck.ScriptLines().size()));
    }
};

const char* const PlainLines =
    "RECTANGLE=1-{(Name)},0,0,6,9,#000000,#8B5A2B|#4F81BD|#E46C0A\n"
    "ROUNDRECT=1-3,0.3,0.3,5.4,8.4,#000000,#FFFFFF\n"
    "CIRCLE=1-3,0.5,0.5,1.2,1.2,#000000,#123456\n"
    "TRIANGLE=1-3,4.6,8.2,5.8,8.2,5.2,7,#000000,#FFCC00\n"
    "LINE=1-3,0.6,4.7,5.7,4.7,#000000,0.05\n"
    "FONT=Arial,11,,#000000\n"
    "TEXT=1-3,\"Power 3\",0.3,4.8,5.7,0.8,CENTER,CENTER\n"
    "RTFTEXT=1-3,\"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Rich text}\",0.3,6,5.7,1,#FFFFFF,0,T\n"
    "QRCODE=1-3,Card one|Card two|Card three,4,7,1.5,1.5,#000000,#FFFFFF\n";

TEST_F(CardIndependenceTest, PlainDrawingLinesLetCardsBeDrawnApart) {
    EXPECT_EQ(DependenceOf(QString::fromLatin1(PlainLines)), QString());
}

// The pen is carried from card to card, but a card that sets it before its lines read it draws
// with its own; UNIT, FONT, CORRECTION, FONTALIAS and IMAGEFILTER are settings of the deck and of
// the card. Percentages take the
// card's size, EMPTY leaves a shape unfilled, and thicknesses, corners and flags are numbers and
// letters like the others.
TEST_F(CardIndependenceTest, SettingsThatEveryCardMakesItselfLetCardsBeDrawnApart) {
    const char* const cases[] = {
        "UNIT=MM\nRECTANGLE=1-3,0,0,60,90,#000000,#FF0000",
        "EDGE=1-3,INSIDE\nRECTANGLE=1-3,0,0,6,9,#000000,#FF0000,0.2",
        "EDGE=1-{(Name)},DASH,,SQUARE,BEVEL\nLINE=1-3,0,0,6,9,#000000,0.1",
        "BRUSH=1-3,CROSS\nELLIPSE=1-3,0,0,6,9,#000000,#FF0000\nBRUSH=1-3,SOLID\nRHOMBUS=1-3,0,0,6,9,#000000",
        "EDGE=1-3,DASH\nCIRCLE=1-3,0,0,6,9,#000000\nEDGE=1-3,SOLID\nTRIANGLE=1-3,0,0,6,0,3,9,#000000,#FF0000",
        // The tip is the card's own before the second line sets it on card 2 alone.
        "EDGE=1-3,DASH,,ROUND\nEDGE=2,SOLID,,FLAT\nRECTANGLE=1-3,0,0,6,9,#000000,#FF0000",
        // Percentages, an unfilled shape, and the long forms of ROUNDRECT and CIRCLE.
        "RECTANGLE=1-3,0,0,100%,100%,#000000,#FF0000",
        "RECTANGLE=1-3,0,0,6,9,#000000,EMPTY",
        "ROUNDRECT=1-3,0.3,0.3,5.4,8.4,#000000,empty,0.1,0.5,0.5,R",
        "CIRCLE=1-3,0.5,0.5,1.2,1.2,#000000,#123456,0.05",
        // Settings of what every card starts afresh.
        "CORRECTION=2,OFF\nFONTALIAS=1,OFF\nIMAGEFILTER=NEAREST,SOLID\nRECTANGLE=1-3,0,0,6,9,#000000,#FF0000",
    };
    for (const char* lines : cases)
        EXPECT_EQ(DependenceOf(QString::fromLatin1(lines)).toStdString(), "")
            << lines << '\n' << LogText().toStdString();
}

// The header takes lines 1 to 4: the first line of a case is line 5.
TEST_F(CardIndependenceTest, TheReasonNamesTheFirstLineThatReadsWhatAnEarlierCardLeft) {
    const struct {
        const char* Lines;
        const char* Reason;
    } cases[] = {
        // The next card's rectangle takes the edge this card's last line sets.
        {"RECTANGLE=1-3,0,0,1,2,#000000,#FF0000\nEDGE=1-3,DASH",
         "line 5 (RECTANGLE) reads the edge type that a line of an earlier card sets"},
        // Card 3 takes card 2's edge and hatching.
        {"EDGE=2,DASH\nBRUSH=2,CROSS\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
         "line 7 (RECTANGLE) reads the edge type, the brush style that a line of an earlier card sets"},
        {"EDGE=2-3,DASH,,SQUARE\nLINE=1-3,0,0,1,2,#000000,0.1",
         "line 6 (LINE) reads the edge type, the edge tip that a line of an earlier card sets"},
        // The card border is drawn with the edge after the card's lines.
        {"EDGE=1-2,DASH", "the card border reads the edge type that a line of an earlier card sets"},
        {"RECTANGLE=1-3,0,0,,2,#000000,#FF0000",
         "line 5 (RECTANGLE) parameter 4 <> may read what an earlier card left"},
        {"BRUSH=1-3,CUSTOM,brush.png,1", "line 5 (BRUSH) has 4 parameters"},
        {"IF=1=1\nENDIF", "line 5 (IF) steers which lines run"},
        {"HTMLTEXT=1-3,Hello,0,0,2,1", "line 5 (HTMLTEXT) is not known to leave the next card alone"},
        {"COUNTER=A,1,1", "line 5 (COUNTER) is turned off by a warning of the validation"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(DependenceOf(QString::fromLatin1(entry.Lines)).toStdString(), entry.Reason) << entry.Lines;
}

TEST_F(CardIndependenceTest, LinesThatMayReadWhatAnEarlierCardLeftKeepTheCardsInOrder) {
    const char* const cases[] = {
        // A remembered position, counters and a die in positions.
        "RECTANGLE=1-3,0,0,,2,#000000,#FF0000",
        "RECTANGLE=1-3,0,0,1|,2,#000000,#FF0000",
        "RECTANGLE=1-3,{A},0,1,2,#000000,#FF0000",
        "ELLIPSE=1-3,1,1,D,2,#000000,#FF0000",
        "RECTANGLE={1+A}-3,0,0,1,2,#000000,#FF0000",
        // The last colour, its complement, a colour variable and random digits.
        "RECTANGLE=1-3,0,0,1,2,#L00000,#FF0000",
        "RECTANGLE=1-3,0,0,1,2,#000000,#FF00I0",
        "RECTANGLE=1-3,0,0,1,2,#000000,#ZZZZZZ",
        "RECTANGLE=1-3,0,0,1,2,#000000,#HH0000",
        // TEXT before FONT takes the font the card before left; brace blocks in a text read counters.
        "TEXT=1-3,Hello,0,0,2,1\nFONT=Arial,12,,#000000",
        "FONT=Arial,12,,#000000\nTEXT=1-3,Card {A},0,0,2,1",
        "FONT=Arial,12,,#000000\nTEXT=1-3,Hello,0,0,2,1,CENTER,CENTER,45",
        // Flow, pens and counters carry over from card to card.
        "IF=1=1\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000\nENDIF",
        "EDGE=2,DASH\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
        "COUNTER=1,A,4\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
        // An RTF text that computes between the RTF delimiters.
        "RTFTEXT=1-3,\"{\\rtf1 Card {{A}}}\",0,0,2,1",
        // A QR text that reads counters, and a gradient that draws over a random mask colour.
        "QRCODE=1-3,Card {A},0,0,2,2",
        "QRCODE=1-3,Card,0,0,2,2,#FF0000#0000FF",
        // A picture downloaded by the first card that names it.
        "IMAGE=1-3,http://example.invalid/a.png,0,0,1,1",
        // HTMLFONTSTEP holds for the cards after its line; HTML text fits with what it left.
        "HTMLFONTSTEP=1,0.5\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
        "HTMLTEXT=1-3,Hello,0,0,2,1",
        // Cards drawn from the canvas.
        "CANVAS=1-3\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
    };
    for (const char* lines : cases) {
        const QString why = DependenceOf(QString::fromLatin1(lines));
        EXPECT_NE(why, QString()) << lines;
        // A line turned off by a validation warning would keep the cards in order for the wrong reason.
        EXPECT_FALSE(why.contains(QStringLiteral("turned off"))) << lines << '\n' << why.toStdString();
    }
}

// Lines that name linked rows are judged by the rows: plain colours, numbers and names let the
// cards be drawn apart, a row that reads what the card before left keeps them in order.
TEST_F(CardIndependenceTest, LinkedRowsAreJudgedByTheirValues) {
    QTemporaryDir folder;
    Deck.SetFileName(tavomir::testing::WriteFile(folder.filePath(QStringLiteral("deck.tvm")), ""));
    const struct {
        const char* Csv;
        bool Apart;
    } cases[] = {
        {"Fill,Left,Picture\n#8B5A2B,0.1,a.png\n#4F81BD,0.2,b.png\n#E46C0A,0.3,c.png\n", true},
        {"Fill,Left,Picture\n#8B5A2B,0.1,a.png\n#L00000,0.2,b.png\n#E46C0A,0.3,c.png\n", false},
        {"Fill,Left,Picture\n#8B5A2B,0.1,a.png\n#4F81BD,,b.png\n#E46C0A,0.3,c.png\n", false},
        {"Fill,Left,Picture\n#8B5A2B,0.1,a.png\n#4F81BD,0.2,http://example.invalid/b.png\n#E46C0A,0.3,c.png\n", false},
    };
    for (const auto& entry : cases) {
        tavomir::testing::WriteFile(folder.filePath(QStringLiteral("cards.csv")), QByteArray(entry.Csv));
        Engine.ValidateDeck(Deck, QStringLiteral("CARDSIZE=6,9\nDPI=100\nLINK=cards.csv\n"
                                                 "RECTANGLE=1-{(Fill)},0,0,6,9,#000000,[Fill]\n"
                                                 "ELLIPSE=1-{(Fill)},[Left],1,1,1,#000000,#FFFFFF\n"
                                                 "IMAGE=1-{(Fill)},[Picture],1,1,2,2\n"),
                            Roles);
        ASSERT_TRUE(Deck.Document().Valid) << entry.Csv << '\n' << LogText().toStdString();
        int naming = 0;
        for (const TScriptLine& line : Deck.ScriptLines()) naming += line.Text.contains(RowReferenceOpen) ? 1 : 0;
        EXPECT_EQ(naming, 3) << entry.Csv;
        const QString dependence = CardDependence(Deck, Deck.CardState().Carried, int(Deck.ScriptLines().size()));
        EXPECT_EQ(dependence.isEmpty(), entry.Apart) << entry.Csv << ": " << dependence.toStdString();
    }
}

}  // namespace
