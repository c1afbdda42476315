// The check that a validated script's cards cannot depend on each other: plain drawing lines
// pass; every way a line may read what the card before left (counters, remembered positions,
// colour letters, flow, pens, brace blocks, downloads, a canvas) keeps the cards in order.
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
        "FONT=Arial,12,,#000000\nTEXT=1-3,Hello,0,0,2",
        // Flow, pens and counters carry over from card to card.
        "IF=1=1\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000\nENDIF",
        "EDGE=DASH\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
        "COUNTER=A,1,1\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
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
    for (const char* lines : cases)
        EXPECT_NE(DependenceOf(QString::fromLatin1(lines)), QString()) << lines;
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
