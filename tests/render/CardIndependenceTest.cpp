// The check that a validated script's cards may be drawn apart: plain drawing lines pass, and so
// do the lines the build runs for every card first (pens, fonts, counters, colour variables, IF,
// SELECT and FOR, label functions that compute texts, drawing lines that step counters or draw
// random numbers); every way a line may read what the drawing of an earlier line or card left
// (remembered positions, drawn areas, the last colour, downloads, a canvas) keeps the cards in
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
    QString DependenceOf(const QString& lines, TCardsApart apart = TCardsApart::Workers) {
        Engine.ValidateDeck(Deck, QStringLiteral("CARDS=3\nCARDSIZE=6,9\nDPI=100\n[Name]=a|b|c\n") + lines + u'\n', Roles);
        EXPECT_TRUE(Deck.Document().Valid) << lines.toStdString() << '\n' << LogText().toStdString();
        return JudgeCardDependence(Deck, Deck.CardState().Carried, int(Deck.ScriptLines().size()), apart).InOrder;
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

// Settings, flow and counters carry from card to card, but the build works them out for every
// card first. Percentages take the card's size, EMPTY leaves a shape unfilled, and thicknesses,
// corners and flags are numbers and letters like the others.
TEST_F(CardIndependenceTest, LinesTheBuildRunsForEveryCardFirstLetCardsBeDrawnApart) {
    const char* const cases[] = {
        "UNIT=MM\nRECTANGLE=1-3,0,0,60,90,#000000,#FF0000",
        "EDGE=1-3,INSIDE\nRECTANGLE=1-3,0,0,6,9,#000000,#FF0000,0.2",
        "EDGE=1-{(Name)},DASH,,SQUARE,BEVEL\nLINE=1-3,0,0,6,9,#000000,0.1",
        "BRUSH=1-3,CROSS\nELLIPSE=1-3,0,0,6,9,#000000,#FF0000\nBRUSH=1-3,SOLID\nRHOMBUS=1-3,0,0,6,9,#000000",
        // Pens set after the shape that reads them, or on some cards only.
        "RECTANGLE=1-3,0,0,1,2,#000000,#FF0000\nEDGE=1-3,DASH",
        "EDGE=2,DASH\nBRUSH=2,CROSS\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
        "EDGE=1-2,DASH",
        "BRUSH=1-3,CUSTOM,brush.png,1",
        // Percentages, an unfilled shape, and the long forms of ROUNDRECT and CIRCLE.
        "RECTANGLE=1-3,0,0,100%,100%,#000000,#FF0000",
        "RECTANGLE=1-3,0,0,6,9,#000000,EMPTY",
        "ROUNDRECT=1-3,0.3,0.3,5.4,8.4,#000000,empty,0.1,0.5,0.5,R",
        "CIRCLE=1-3,0.5,0.5,1.2,1.2,#000000,#123456,0.05",
        "CORRECTION=2,OFF\nFONTALIAS=1,OFF\nIMAGEFILTER=NEAREST,SOLID\nRECTANGLE=1-3,0,0,6,9,#000000,#FF0000",
        // The text font stays with the bitmap: the build hands each card the font it starts with.
        "TEXT=1-3,Hello,0,0,2,1\nFONT=Arial,12,,#000000",
        // Counters the script sets, read by flow; blocks on values; colour variables that do not step.
        "COUNTER=1,A,4\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
        "IF=1=1\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000\nENDIF",
        "IF=[Name]=b\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000\nELSE\nCIRCLE=1-3,0,0,1,2,#000000,#00FF00\nENDIF",
        "COLORS=1-3,#204080\nRECTANGLE=1-3,0,0,1,2,#000000,#ZZZZZZ",
        "HTMLFONTSTEP=1,0.5\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000",
        // Label functions that compute a text from their arguments.
        "FONT=Arial,12,,#000000\nTEXT=1-3,CONCAT(Card ,[Name]),0,0,2,1",
        // Grids, icons and HTML text with plain parameters.
        "GRID=1-3,0,0,6,9,#000000,0.05,3,4",
        "ICON=1-3,A,icon.png\nICONS=1-3,AAA,0,0,6,2,2,2",
        "HTMLTEXT=1-3,<b>Hello</b>,0,0,2,1",
    };
    for (const char* lines : cases)
        EXPECT_EQ(DependenceOf(QString::fromLatin1(lines)).toStdString(), "")
            << lines << '\n' << LogText().toStdString();
}

// The parent of a THREADS build maps the copies of COPYCARD before the cards and makes them once
// its children drew the cards, and runs the TAVOMIR lines before them: such lines keep no child
// from its range, though the workers of one process draw the deck in order. A TAVOMIR line that
// reads counters, and whatever else keeps the workers in order, keeps the children from drawing
// apart too.
TEST_F(CardIndependenceTest, LinesTheParentOfThreadsRunsKeepTheWorkersInOrderButNotItsChildren) {
    QTemporaryDir folder;
    const QString other = tavomir::testing::WriteFile(folder.filePath(QStringLiteral("other.tvm")), "CARDS=1\n");
    const QString workersOnly[] = {
        QStringLiteral("COPYCARD=3,1\nRECTANGLE=1-3,0,0,6,9,#000000,#FF0000"),
        QStringLiteral("TAVOMIR=%1,PNG\nRECTANGLE=1-3,0,0,6,9,#000000,#FF0000").arg(other),
    };
    for (const QString& lines : workersOnly) {
        EXPECT_TRUE(DependenceOf(lines).endsWith(QStringLiteral("is not known to leave the next card alone")))
            << lines.toStdString();
        EXPECT_EQ(DependenceOf(lines, TCardsApart::ChildCopies).toStdString(), "") << lines.toStdString();
    }
    const struct {
        QString Lines;
        const char* Reason;
    } kept[] = {
        {QStringLiteral("COPYCARD=3,1\nLIMIT=1-3,ON"), "line 6 (LIMIT) is not known to leave the next card alone"},
        {QStringLiteral("TAVOMIR=%1,PNG,out{A}/").arg(other), "line 5 (TAVOMIR) is not known to leave the next card alone"},
        {QStringLiteral("RECTANGLE=1-3,0,0,,2,#000000,#FF0000"),
         "line 5 (RECTANGLE) parameter 4 <> may read what an earlier card left"},
        {QStringLiteral("CANVAS=1-3\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000"), "the canvas"},
    };
    for (const auto& entry : kept)
        EXPECT_EQ(DependenceOf(entry.Lines, TCardsApart::ChildCopies).toStdString(), entry.Reason) << entry.Lines.toStdString();
}

// The header takes lines 1 to 4: the first line of a case is line 5.
TEST_F(CardIndependenceTest, TheReasonNamesTheFirstLineThatReadsWhatAnEarlierCardLeft) {
    const struct {
        const char* Lines;
        const char* Reason;
    } cases[] = {
        {"RECTANGLE=1-3,0,0,,2,#000000,#FF0000",
         "line 5 (RECTANGLE) parameter 4 <> may read what an earlier card left"},
        {"RECTANGLE=1-3,{PL},0,1,2,#000000,#FF0000", "line 5 (RECTANGLE) parameter 2 <{PL}> may read what an earlier card left"},
        {"RECTANGLE=1-3,0,0,1,2,#L00000,#FF0000", "line 5 (RECTANGLE) reads the last colour, which drawing sets"},
        {"FONT=Arial,12,,#000000\nTEXT=1-3,ROUND(3.5),0,0,2,1", "line 6 (TEXT) calls the label function ROUND"},
        {"HTMLKEY=1-3,X,bold\nHTMLTEXT=1-3,Hello X,0,0,2,1", "line 6 (HTMLTEXT) counts the HTML keys"},
        {"ICONS=1-3,,0,0,6,2,2,2,0,O", "line 5 (ICONS) parameter 10 <O> may read what an earlier card left"},
        {"LIMIT=1-3,ON", "line 5 (LIMIT) is not known to leave the next card alone"},
        {"COUNTER=1-3,A,1\nSET=1-3,X,CONCAT({A},b)", "line 6 (SET) reads counters in a label function"},
        {"HTMLTEXT=1-3,Card {A},0,0,2,1",
         "line 5 (HTMLTEXT) steps counters or draws random numbers, and writes files as it draws"},
        {"COUNTER=A,1,1", "line 5 (COUNTER) is turned off by a warning of the validation"},
        // The last colour and its complement where no colour parameter is judged: FONT keeps them
        // for TEXT, which reads them as it draws.
        {"FONT=Arial,12,,#00I000\nTEXT=1-3,Hi,0,0,2,1", "line 5 (FONT) reads the last colour, which drawing sets"},
        {"FONT=Arial,12,,#00i000\nTEXT=1-3,Hi,0,0,2,1", "line 5 (FONT) reads the last colour, which drawing sets"},
        {"FONT=Arial,12,,#000000,#L0L0L0\nTEXT=1-3,Hi,0,0,2,1",
         "line 5 (FONT) reads the last colour, which drawing sets"},
        // Flags are letters in either case.
        {"ICONS=1-3,,0,0,6,2,2,2,0,o", "line 5 (ICONS) parameter 10 <o> may read what an earlier card left"},
        {"ICONS=1-3,,0,0,6,2,2,2,0,q", "line 5 (ICONS) parameter 10 <q> may read what an earlier card left"},
        // CALC mixing colours or reading the rows' conditions, with its flags in either case.
        {"FONT=Arial,12,,#000000\nTEXT=1-3,CALC(L,1,2),0,0,2,1", "line 6 (TEXT) calls the label function CALC"},
        {"FONT=Arial,12,,#000000\nTEXT=1-3,CALC(x,#FF0000,#0000FF),0,0,2,1",
         "line 6 (TEXT) calls the label function CALC"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(DependenceOf(QString::fromLatin1(entry.Lines)).toStdString(), entry.Reason) << entry.Lines;
}

// Drawing lines that step counters as they read them, roll dice, draw random colour digits or
// gradients, or move colour variables on: the build's first pass runs them too, for every card in
// order, and the cards are drawn apart from the starts it gives.
TEST_F(CardIndependenceTest, DrawingLinesThatStepCarriedValuesRunInTheFirstPass) {
    const char* const cases[] = {
        "RECTANGLE=1-3,{A},0,1,2,#000000,#FF0000",
        "ELLIPSE=1-3,1,1,D,2,#000000,#FF0000",
        "RECTANGLE={1+A}-3,0,0,1,2,#000000,#FF0000",
        "RECTANGLE=1-3,0,0,1,2,#000000,#HH0000",
        "COLORS=1-3,#204080,,,,,+10+0+0\nRECTANGLE=1-3,0,0,1,2,#000000,#ZZZZZZ",
        "FONT=Arial,12,,#000000\nTEXT=1-3,Card {A},0,0,2,1",
        // Words outside the brace blocks are words, even when they begin like a measure.
        "FONT=Arial,12,,#000000\nTEXT=1-3,Total {A},0,0,2,1",
        "QRCODE=1-3,Card {A},0,0,2,2",
        "QRCODE=1-3,Card,0,0,2,2,#FF0000#0000FF",
        // A rule on one variable alone makes it step: W, its tenth parameter, and V, the eleventh,
        // which a ";" lets the line give (a line with ";" is checked as its cards take it).
        "COLORS=1-3,#204080,#204080,#204080,#204080,#204080,,,,+10+0+0\nRECTANGLE=1-3,0,0,1,2,#000000,#WWWWWW",
        "COLORS=1-3,#204080,#204080,#204080,#204080,#204080;,,,,+10+0+0\nRECTANGLE=1-3,0,0,1,2,#000000,#VVVVVV",
        // A ";" moves the rule on to Z's place, as the card reads the line.
        "COLORS=1-3,#204080,,,;,+10+0+0\nRECTANGLE=1-3,0,0,1,2,#000000,#ZZZZZZ",
        // TEXT reads the colours of the last FONT line as it draws: stepping variables and random
        // digits there move on with every text.
        "COLORS=1-3,#204080,,,,,+10+0+0\nFONT=Arial,12,,#ZZZZZZ\nTEXT=1-3,Hello,0,0,2,1",
        "FONT=Arial,12,,#000000,#HH0000\nTEXT=1-3,Hello,0,0,2,1",
        "FONT=Arial,12,,#ABCDEF|#H0H0H0|#123456\nTEXT=1-3,Hello,0,0,2,1",
    };
    for (const char* lines : cases) {
        EXPECT_EQ(DependenceOf(QString::fromLatin1(lines)).toStdString(), "") << lines;
        const TCardDependence judged = JudgeCardDependence(Deck, Deck.CardState().Carried, int(Deck.ScriptLines().size()));
        ASSERT_FALSE(judged.FirstPassLines.empty()) << lines;
        EXPECT_TRUE(judged.FirstPassLines.back()) << lines;
    }
    // A plain drawing line is left to the workers alone; a setting runs first. A text in a plain
    // font colour is left to them too, colour variables that do not step included.
    for (const char* fontColors : {"#000000", "#ZZZZZZ,#FFFFFF"}) {
        EXPECT_EQ(DependenceOf(QStringLiteral("COLORS=1-3,#204080\nFONT=Arial,12,,%1\nTEXT=1-3,Hi,0,0,2,1")
                                   .arg(QString::fromLatin1(fontColors))),
                  QString());
        EXPECT_FALSE(JudgeCardDependence(Deck, Deck.CardState().Carried, int(Deck.ScriptLines().size()))
                         .FirstPassLines.back())
            << fontColors;
    }
    EXPECT_EQ(DependenceOf(QStringLiteral("EDGE=1-3,DASH\nRECTANGLE=1-3,0,0,1,2,#000000,#FF0000")), QString());
    const TCardDependence judged = JudgeCardDependence(Deck, Deck.CardState().Carried, int(Deck.ScriptLines().size()));
    ASSERT_GE(judged.FirstPassLines.size(), 2u);
    EXPECT_TRUE(judged.FirstPassLines[judged.FirstPassLines.size() - 2]);
    EXPECT_FALSE(judged.FirstPassLines.back());
}

TEST_F(CardIndependenceTest, LinesThatMayReadWhatAnEarlierCardLeftKeepTheCardsInOrder) {
    const char* const cases[] = {
        // A remembered position, and the measures of the areas drawn.
        "RECTANGLE=1-3,0,0,,2,#000000,#FF0000",
        "RECTANGLE=1-3,0,0,1|,2,#000000,#FF0000",
        "RECTANGLE=1-3,{PR-1},0,1,2,#000000,#FF0000",
        "FONT=Arial,12,,#000000\nTEXT=1-3,Left {pl+1},0,0,2,1",
        // The last colour and its complement.
        "RECTANGLE=1-3,0,0,1,2,#L00000,#FF0000",
        "RECTANGLE=1-3,0,0,1,2,#000000,#FF00I0",
        "FONT=Arial,12,,#000000\nTEXT=1-3,Hello,0,0,2,1,CENTER,CENTER,45",
        // An RTF text that computes between the RTF delimiters: it would run twice, and its
        // temporary files with it.
        "RTFTEXT=1-3,\"{\\rtf1 Card {{A}}}\",0,0,2,1",
        // A picture downloaded by the first card that names it.
        "IMAGE=1-3,http://example.invalid/a.png,0,0,1,1",
        // HTML text that keeps its reduced size for the next card, and label functions that read
        // the card's drawing or step the random generator.
        "HTMLTEXT=1-3,Hello,0,0,2,1,#FFFFFF,0,FS",
        "HTMLTEXT=1-3,Hello,0,0,2,1,#FFFFFF,0,fs",
        "FONT=Arial,12,,#000000\nTEXT=1-3,MEASURE(1,1,R),0,0,2,1",
        "FONT=Arial,12,,#000000\nTEXT=1-3,COOFRAME(~A*),0,0,2,1",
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
        const QString dependence =
            JudgeCardDependence(Deck, Deck.CardState().Carried, int(Deck.ScriptLines().size())).InOrder;
        EXPECT_EQ(dependence.isEmpty(), entry.Apart) << entry.Csv << ": " << dependence.toStdString();
    }
}

}  // namespace
