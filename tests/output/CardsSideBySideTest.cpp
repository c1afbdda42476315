// Cards drawn side by side on worker threads give what one thread gives: the stored cards pixel
// for pixel and their PNG files byte for byte, the log line for line but for the line on who drew
// the cards, the list of used files, and the card the deck ends with. The scripts whose cards
// depend on each other (counters, colour variables, remembered positions, an edge set after the
// shape that reads it) are drawn one after the other whatever the number of workers, and the log
// names the first line that keeps them in order.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>

#include "BuiltDeckOutcome.h"
#include "render/CardIndependence.h"
#include "support/TestFiles.h"
#include "support/TestSettingsModule.h"

namespace tavomir {
namespace {

// Rows with a picture that one row lacks (its card logs the missing file), texts read from the
// rows and every shape the check lets through.
const QString IndependentScript = QStringLiteral(
    "LINK=cards.csv\n"
    "CARDSIZE=3,4\n"
    "DPI=100\n"
    "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\n"
    "ROUNDRECT=1-{(Name)},0.2,0.2,2.6,3.6,#000000,#FFFFFF\n"
    "CIRCLE=1-{(Name)},0.2,0.2,0.6,0.6,#000000,[Color]\n"
    "ELLIPSE=1-{(Name)},2.2,0.2,0.6,0.6,#000000,[Color]\n"
    "RHOMBUS=1-{(Name)},0.2,3.2,0.6,0.6,#000000,#FFCC00\n"
    "TRIANGLE=1-{(Name)},2.2,3.8,2.8,3.8,2.5,3.2,#000000,#FFCC00\n"
    "IMAGE=1-{(Name)},[Picture],0.8,0.8,1.4,1.4\n"
    "LINE=1-{(Name)},0.3,2.3,2.7,2.3,#000000,0.05\n"
    "FONT=Arial,10,B,#000000\n"
    "TEXT=1-{(Name)},[Name],0,0.1,3,0.6,CENTER,CENTER\n"
    "FONT=Arial,8,,#000000\n"
    "TEXT=1-{(Name)},[Text],0.3,2.4,2.4,1,CENTER,WWTOP\n");

// The reference deck as users write it: a background of the card's whole size, a rounded frame
// without a fill, two circles, a picture, a line, a triangle and three texts from the rows, with
// UNIT, the edge and the hatching set on every card before the shapes read them, and settings of
// the card's own values on some cards.
const QString ReferenceScript = QStringLiteral(
    "LINK=cards.csv\n"
    "UNIT=CM\n"
    "CARDSIZE=3,4\n"
    "DPI=100\n"
    "PNGCOMP=1-{(Name)},6\n"
    "EDGE=1-{(Name)},INSIDE,,SQUARE,BEVEL\n"
    "BRUSH=1-{(Name)},SOLID\n"
    "CORRECTION=1-5,OFF\n"
    "FONTALIAS=2-7,OFF\n"
    "IMAGEFILTER=NEAREST\n"
    "RECTANGLE=1-{(Name)},0,0,100%,100%,#000000,[Color]\n"
    "ROUNDRECT=1-{(Name)},0.2,0.2,2.6,3.6,#000000,EMPTY,0.08,0.3,0.3,R\n"
    "CIRCLE=1-{(Name)},0.2,0.2,0.6,0.6,#000000,[Color],0.03\n"
    "CIRCLE=1-{(Name)},2.2,0.2,0.6,0.6,#FFFFFF,#000000,0.03\n"
    "IMAGE=1-{(Name)},[Picture],0.8,0.8,1.4,1.4\n"
    "EDGE=1-{(Name)},DASH\n"
    "LINE=1-{(Name)},0.3,2.3,2.7,2.3,#000000,0.05\n"
    "EDGE=1-{(Name)},SOLID\n"
    "BRUSH=1-{(Name)},DIAGRIGHT\n"
    "TRIANGLE=1-{(Name)},2.2,3.8,2.8,3.8,2.5,3.2,#000000,#FFCC00\n"
    "FONT=Arial,10,B,#000000\n"
    "TEXT=1-{(Name)},[Name],0,0.1,3,0.6,CENTER,CENTER\n"
    "FONT=Arial,8,,#000000\n"
    "TEXT=1-{(Name)},\"Colour [Color]\",0.3,1.9,2.4,0.4,CENTER,CENTER\n"
    "TEXT=1-{(Name)},[Text],0.3,2.4,2.4,1,CENTER,WWTOP\n");

// Cards 2 and 4 set the edge after the rectangle reads it: the rectangles of cards 3 to 5 take the
// edge an earlier card left, which the build works out for every card before workers draw them.
const QString EdgeAfterShapeScript = QStringLiteral(
    "CARDS=5\n"
    "CARDSIZE=3,4\n"
    "DPI=100\n"
    "RECTANGLE=1-5,0.2,0.2,2.6,3.6,#000000,#FFCC00,0.1\n"
    "EDGE=2,DASH\n"
    "EDGE=4,DOT\n");

// Counters, a colour variable that steps and an ellipse that repeats the last box.
const QString DependentScript = QStringLiteral(
    "CARDS=6\n"
    "CARDSIZE=4,3\n"
    "DPI=100\n"
    "COLORS=Z,#204080,+10+0+0\n"
    "COUNTER=A,1,1\n"
    "RECTANGLE=1-6,0,0,4,3,#000000,Z\n"
    "RECTANGLE=1-6,0.5,0.5,{A/4},1,#000000,#FFCC00\n"
    "ELLIPSE=2-6,,,,,#000000,#L00000\n");

void WriteRows(const QString& folder) {
    QByteArray csv = "Name,Color,Picture,Text\n";
    const char* colors[] = {"#8B5A2B", "#4F81BD", "#E46C0A", "#5F497A", "#9BBB59"};
    for (int row = 1; row <= 23; ++row)
        csv += "Card " + QByteArray::number(row) + ',' + colors[row % 5] + ',' +
               (row == 7 ? "missing.png" : "picture.png") + ",\"Rule text of card " + QByteArray::number(row) +
               ", which wraps.\"\n";
    testing::WriteFile(folder + QStringLiteral("/cards.csv"), csv);
    testing::WriteDiscPicture(folder + QStringLiteral("/picture.png"), QColor(200, 30, 30));
}

using testing::ExpectSameOutcome;

struct TBuildOutcome : testing::TBuiltDeckOutcome {
    QString Dependence;  // why the check keeps the cards in order; empty when it lets them apart
    bool DrawnApart = false;
};

// workers 0 lets the build choose; highlightAll is the window's switch that tints every line's
// drawn area; with a pngFolder the cards are written there as PNG files; the workers hand the cards
// of inOrderCards (first and last, 0 to the end) back to the build's own thread.
TBuildOutcome ValidateAndBuild(const QString& scriptFile, const QString& script, int workers,
                               bool highlightAll = false, const QString& pngFolder = QString(),
                               std::pair<int, int> inOrderCards = {}) {
    TBuildOutcome outcome;
    static_cast<testing::TBuiltDeckOutcome&>(outcome) = testing::ValidateAndBuildAlone(
        scriptFile, script, 0, workers,
        [&](TDeck& deck, TRecordingMainWindow& window) {
            outcome.Dependence =
                JudgeCardDependence(deck, deck.CardState().Carried, int(deck.ScriptLines().size())).InOrder;
            outcome.DrawnApart = outcome.Dependence.isEmpty();
            window.SetHighlightAll(highlightAll);
        },
        pngFolder, nullptr, true, inOrderCards);
    return outcome;
}

class CardsSideBySide : public ::testing::Test {
protected:
    TTestSettings Settings;
    QTemporaryDir Folder;
};

TEST_F(CardsSideBySide, IndependentCardsDrawnByWorkersEqualCardsDrawnInOrder) {
    WriteRows(Folder.path());
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, IndependentScript, 1);
    ASSERT_TRUE(inOrder.DrawnApart);
    ASSERT_EQ(inOrder.Cards.size(), 23u);
    EXPECT_TRUE(inOrder.Log.join(u'\n').contains(QStringLiteral("missing.png")));
    for (const int workers : {2, 5})
        ExpectSameOutcome(ValidateAndBuild(file, IndependentScript, workers), inOrder,
                          QStringLiteral("%1 workers").arg(workers));
}

TEST_F(CardsSideBySide, TheReferenceDeckIsDrawnByWorkersAsOneThreadDrawsIt) {
    WriteRows(Folder.path());
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder =
        ValidateAndBuild(file, ReferenceScript, 1, false, Folder.filePath(QStringLiteral("one")));
    ASSERT_TRUE(inOrder.DrawnApart) << inOrder.Dependence.toStdString();
    ASSERT_EQ(inOrder.Cards.size(), 23u);
    ASSERT_EQ(inOrder.PngFiles.size(), 23u);
    EXPECT_EQ(inOrder.Workers.join(u'\n').toStdString(), "Cards drawn in order on one thread");
    const TBuildOutcome apart =
        ValidateAndBuild(file, ReferenceScript, 4, false, Folder.filePath(QStringLiteral("four")));
    EXPECT_EQ(apart.Workers.join(u'\n').toStdString(), "Cards drawn by 4 workers");
    ExpectSameOutcome(apart, inOrder, QStringLiteral("reference deck"));
}

// Each card's rectangle is drawn with the edge the card before set: workers draw the cards, each
// from the edge the build worked out for it.
TEST_F(CardsSideBySide, AnEdgeSetAfterTheShapeThatReadsItReachesTheNextCardOnAWorker) {
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, EdgeAfterShapeScript, 1);
    ASSERT_TRUE(inOrder.DrawnApart) << inOrder.Dependence.toStdString();
    ASSERT_EQ(inOrder.Cards.size(), 5u);
    EXPECT_NE(inOrder.Cards[1], inOrder.Cards[2]);
    const TBuildOutcome byWorkers = ValidateAndBuild(file, EdgeAfterShapeScript, 4);
    EXPECT_EQ(byWorkers.Workers.join(u'\n').toStdString(), "Cards drawn by 4 workers");
    ExpectSameOutcome(byWorkers, inOrder, QStringLiteral("edge after the shape"));
}

// What carries from card to card and the build works out for every card before workers draw them:
// counters that the script sets and IF reads, colour variables, a font set on one card, blocks on
// linked values, label functions, and the directives users add to the reference deck (icons, a
// grid, HTML text). Each deck's cards differ where the carried value changes.
TEST_F(CardsSideBySide, CarriedValuesTheBuildWorksOutFirstGiveWorkersTheCardsOfOneThread) {
    WriteRows(Folder.path());
    const struct {
        const char* Name;
        const char* Lines;
    } cases[] = {
        {"counters read by IF",
         "COUNTER=1,A,1\nCOUNTER=2-23,A,{A+1}\nIF={A}>3\nRECTANGLE=1-{(Name)},0,0,3,4,#000000,#FF0000\nELSE\n"
         "RECTANGLE=1-{(Name)},0,0,3,4,#000000,#0000FF\nENDIF"},
        {"colour variables", "COLORS=1,#204080\nCOLORS=3,#802040\nRECTANGLE=1-{(Name)},0,0,3,4,#000000,#ZZZZZZ"},
        {"a font set on card 2",
         "IF={\u00A7}=2\nFONT=Arial,14,B,#000000\nENDIF\nTEXT=1-{(Name)},[Name],0,0,3,1,CENTER,CENTER"},
        {"IF on a linked value",
         "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\nIF=[Color]=#4F81BD\nCIRCLE=1-{(Name)},1,1,1,1,#000000,#FFFFFF\n"
         "ELSE\nRHOMBUS=1-{(Name)},1,1,1,1,#000000,#FFCC00\nENDIF"},
        {"label functions",
         "FONT=Arial,10,,#000000\nTEXT=1-{(Name)},CONCAT([Name], wins),0,0,3,1,CENTER,CENTER\n"
         "TEXT=1-{(Name)},REPLACE([Text],card,deck),0,1,3,2,CENTER,WWTOP"},
        {"icons, a grid and HTML text",
         "RECTANGLE=1-{(Name)},0,0,3,4,#000000,[Color]\nEDGE=1-{(Name)},DASH\nGRID=1-{(Name)},0,0,3,4,#000000,0.02,3,4\nEDGE=1-{(Name)},SOLID\nBRUSH=1-{(Name)},CROSS\n"
         "ICON=1-{(Name)},A,picture.png\nICONS=1-{(Name)},AAA,0,3,3,1,1,1\n"
         "HTMLTEXT=1-{(Name)},[Text],0,0.5,3,2,#FFFFFF,0,A"},
    };
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    for (const auto& entry : cases) {
        const QString script = QStringLiteral("LINK=cards.csv\nCARDSIZE=3,4\nDPI=100\n") + QString::fromUtf8(entry.Lines);
        const TBuildOutcome inOrder = ValidateAndBuild(file, script, 1);
        ASSERT_EQ(inOrder.Cards.size(), 23u) << entry.Name << '\n' << inOrder.Log.join(u'\n').toStdString();
        EXPECT_NE(inOrder.Cards[1], inOrder.Cards[3]) << entry.Name << '\n' << inOrder.Log.join(u'\n').toStdString();
        const TBuildOutcome byWorkers = ValidateAndBuild(file, script, 4);
        EXPECT_EQ(byWorkers.Workers.join(u'\n').toStdString(), "Cards drawn by 4 workers") << entry.Name;
        ExpectSameOutcome(byWorkers, inOrder, QString::fromLatin1(entry.Name));
    }
}

// A colour variable given a rule on card 1 moves on at every card's read of it: the build works its
// value out for every card before workers draw them, whichever variable has the rule, also where a
// ";" in the COLORS line moves the rule to its place.
TEST_F(CardsSideBySide, AStepOfEveryVariablesRuleReachesTheNextCardOnAWorker) {
    const struct {
        const char* Colors;
        char Variable;
    } cases[] = {
        {"COLORS=1,#204080,#204080,#204080,#204080,#204080,,,,+R10", 'W'},
        {"COLORS=1,#204080,#204080,#204080,#204080,#204080;,,,,+R10", 'V'},
        {"COLORS=1,#204080,,,;,+R10", 'Z'},
    };
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    for (const auto& entry : cases) {
        const QString script = QStringLiteral("CARDS=4\nCARDSIZE=1,1\nDPI=30\n%1\nRECTANGLE=1-4,0,0,1,1,#000000,#%2\n")
                                   .arg(QLatin1String(entry.Colors), QString(6, QLatin1Char(entry.Variable)));
        const TBuildOutcome inOrder = ValidateAndBuild(file, script, 1);
        ASSERT_EQ(inOrder.Cards.size(), 4u) << entry.Colors << '\n' << inOrder.Log.join(u'\n').toStdString();
        EXPECT_NE(inOrder.Cards[1], inOrder.Cards[2]) << entry.Colors;
        const TBuildOutcome byWorkers = ValidateAndBuild(file, script, 4);
        EXPECT_EQ(byWorkers.Workers.join(u'\n').toStdString(), "Cards drawn by 4 workers") << entry.Colors;
        ExpectSameOutcome(byWorkers, inOrder, QString::fromLatin1(entry.Colors));
    }
}

// Cards that take less time to draw than to hand to a worker are handed back to the build's own
// thread, which draws on in order from where the workers left the deck, and handed out again when
// that came out slower: the counters, the colour variable that steps, the edge and the font set on
// earlier cards reach the cards after each hand-over, the PNG files and the deck's last card are
// those of one thread, and the log says from which card the build drew the cards itself.
TEST_F(CardsSideBySide, CardsHandedBackAndForthContinueFromWhereTheOtherSideLeftTheDeck) {
    const QString script = QStringLiteral(
        "CARDS=12\nCARDSIZE=3,4\nDPI=100\n"
        "COUNTER=1,A,1\nCOLORS=1,#204080,,,,,+R10\n"
        "RECTANGLE=1-12,0.2,0.2,2.6,3.6,#000000,#ZZZZZZ,0.1\nEDGE=5,DASH\n"
        "IF={\u00A7}=4\nFONT=Arial,14,B,#000000\nENDIF\nIF={\u00A7}=8\nFONT=Arial,11,I,#000000\nENDIF\n"
        "TEXT=1-12,Card {A},0,0,3,1,CENTER,CENTER\nCOUNTER=1-12,A,{A+2}\n");
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, script, 1, false, Folder.filePath(QStringLiteral("one")));
    ASSERT_TRUE(inOrder.DrawnApart) << inOrder.Dependence.toStdString();
    ASSERT_EQ(inOrder.Cards.size(), 12u);
    EXPECT_NE(inOrder.Cards[6], inOrder.Cards[7]);
    const struct {
        std::pair<int, int> InOrderCards;
        const char* Workers;
    } cases[] = {
        {{7, 0},
         "Cards drawn by 3 workers, from card 7 in order on one thread: the cards took less time to draw than to "
         "hand to a worker"},
        {{5, 8}, "Cards drawn by 3 workers"},
    };
    for (const auto& entry : cases) {
        const QString name = QStringLiteral("in order %1 to %2").arg(entry.InOrderCards.first).arg(entry.InOrderCards.second);
        const TBuildOutcome handedBack = ValidateAndBuild(file, script, 3, false, Folder.filePath(name), entry.InOrderCards);
        EXPECT_EQ(handedBack.Workers.join(u'\n').toStdString(), entry.Workers) << name.toStdString();
        ExpectSameOutcome(handedBack, inOrder, name);
    }
}

// Decks that truly read what an earlier card's drawing left: a position remembered from card 1's
// drawing, the last colour a shape set, and cards cut from the canvas. Workers or not, they
// are drawn in order, and the log says what kept them so.
TEST_F(CardsSideBySide, DecksThatReadEarlierCardsAreDrawnInOrderAndTheLogSaysWhy) {
    const struct {
        const char* Lines;
        const char* Workers;
    } cases[] = {
        {"RECTANGLE=1,0.5,0.5,1,1,#000000,#FF0000\nELLIPSE=1-4,,,,,#000000,#00FF00",
         "Cards drawn in order on one thread: line 5 (ELLIPSE) parameter 2 <> may read what an earlier card left"},
        {"RECTANGLE=1-4,0.5,0.5,1,1,#000000,#FF0000\nELLIPSE=1-4,1,1,1,1,#000000,#L00000",
         "Cards drawn in order on one thread: line 5 (ELLIPSE) reads the last colour, which drawing sets"},
        {"CANVAS=1-4\nRECTANGLE=1-4,0.5,0.5,1,1,#000000,#FF0000", "Cards drawn in order on one thread: the canvas"},
    };
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    for (const auto& entry : cases) {
        const QString script = QStringLiteral("CARDS=4\nCARDSIZE=3,4\nDPI=100\n") + QString::fromLatin1(entry.Lines);
        const TBuildOutcome inOrder = ValidateAndBuild(file, script, 1);
        const TBuildOutcome byWorkers = ValidateAndBuild(file, script, 4);
        EXPECT_EQ(byWorkers.Workers.join(u'\n').toStdString(), entry.Workers) << entry.Lines;
        ExpectSameOutcome(byWorkers, inOrder, QString::fromLatin1(entry.Lines));
    }
}

// Highlights take the editor's line texts, which only the window's thread may read: the build
// draws in order then, whatever the processors.
TEST_F(CardsSideBySide, HighlightedDrawingsStayAsOneThreadTintsThem) {
    WriteRows(Folder.path());
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, IndependentScript, 1, true);
    ExpectSameOutcome(ValidateAndBuild(file, IndependentScript, 0, true), inOrder, QStringLiteral("highlighted"));
    EXPECT_NE(inOrder.Cards.front(), ValidateAndBuild(file, IndependentScript, 1).Cards.front());
}

TEST_F(CardsSideBySide, CardsThatDependOnEachOtherAreDrawnInOrder) {
    const QString file = Folder.filePath(QStringLiteral("deck.tvm"));
    const TBuildOutcome inOrder = ValidateAndBuild(file, DependentScript, 1);
    ASSERT_FALSE(inOrder.DrawnApart);
    ASSERT_EQ(inOrder.Cards.size(), 6u);
    const TBuildOutcome byWorkers = ValidateAndBuild(file, DependentScript, 4);
    ASSERT_EQ(byWorkers.Workers.size(), 1);
    EXPECT_TRUE(byWorkers.Workers.front().startsWith(QStringLiteral("Cards drawn in order on one thread: line ")))
        << byWorkers.Workers.front().toStdString();
    ExpectSameOutcome(byWorkers, inOrder, QStringLiteral("dependent deck"));
}

TEST_F(CardsSideBySide, TheExamplesGiveTheSameCards) {
    const QDir examples(QStringLiteral(TAVOMIR_EXAMPLES));
    for (const QString& name : examples.entryList({QStringLiteral("*")}, QDir::Files))
        QFile::copy(examples.filePath(name), Folder.filePath(name));
    const QStringList scripts = QDir(Folder.path()).entryList({QStringLiteral("*.tvm")}, QDir::Files);
    ASSERT_FALSE(scripts.isEmpty());
    for (const QString& name : scripts) {
        const QString file = Folder.filePath(name);
        QFile scriptFile(file);
        ASSERT_TRUE(scriptFile.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString script = QString::fromUtf8(scriptFile.readAll());
        const TBuildOutcome inOrder = ValidateAndBuild(file, script, 1);
        ExpectSameOutcome(ValidateAndBuild(file, script, 4), inOrder, name);
    }
}

}  // namespace
}  // namespace tavomir
