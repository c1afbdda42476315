// HTMLTEXT's fit with every engine that lays HTML out, each measured from its own layout: a text
// too large for its box shrinks into it (F, F with J, and S from card to card), a small one grows
// to fill it (J, F with J) and G evens its lines out in a narrower box. Engine K is the
// installed Chromium, run for real once a round. Cards of 6 x 4 cm at 254 DPI, 100 pixels a
// centimetre; the box runs from 0.5 to 5.5 cm across and from 0.5 to 3.5 cm down, its page green
// and the text black.
#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>

#include <vector>

#include "app/BatchPicturesFixture.h"
#include "support/RequiredTool.h"

namespace tavomir {
namespace {

using testing::TRunResult;

const QRect Box(50, 50, 500, 300);

// The bounds of the text's dark pixels in the box; null when there are none.
QRect InkIn(const QImage& card) {
    QRect ink;
    for (int y = Box.top(); y <= Box.bottom(); ++y)
        for (int x = Box.left(); x <= Box.right(); ++x)
            if (qGreen(card.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A text cut off by its box has ink in the box's last row or column; one that fits keeps off them.
bool ReachesTheEdge(const QRect& ink) { return ink.bottom() >= Box.bottom() || ink.right() >= Box.right(); }

// One card of a fit deck: the line that draws it and what its text must show.
struct TFitCard {
    const char* What;
    const char* Line;  // "%E" stands for the engine's letter, "%C" for the card's number
    bool Fitted;       // false: the text overflows, as the case needs
};

// f1 is large enough to overflow the box on every engine, f2 small enough to leave most of it, f3
// small enough for a long word to leave the box's width, f4 for a long word to take most of it.
const QByteArray Fonts = "HTMLFONT=f1,Arial,120,,#000000\nHTMLFONT=f2,Arial,20,,#000000\nHTMLFONT=f3,Arial,8,,#000000\n"
                         "HTMLFONT=f4,Arial,12,,#000000\n";

const TFitCard Overflowing{"too large without a fit", "HTMLTEXT=%C,<f1>big big big</f1>,0.5,0.5,5,3,#00FF00,0,%E", false};
const TFitCard Shrunk{"F", "HTMLTEXT=%C,<f1>big big big</f1>,0.5,0.5,5,3,#00FF00,0,F%E", true};
const TFitCard ShrunkThenGrown{"FJ", "HTMLTEXT=%C,<f1>big big big</f1>,0.5,0.5,5,3,#00FF00,0,FJ%E", true};
// A font named as the line's own (htmlfont1) has the fit measure precisely (L).
const TFitCard ShrunkPrecisely{"F with the line's font", "HTMLTEXT=%C,big big big,0.5,0.5,5,3,#00FF00,0,F%E,,f1", true};
const TFitCard Kept{"S", "HTMLTEXT=%C,<f1>big big big</f1>,0.5,0.5,5,3,#00FF00,0,S%E", true};
// A word that no line can break: only its width overflows the box once its height fits.
const TFitCard WideWord{"F on a word wider than the box",
                        "HTMLTEXT=%C,<f1>Transmogrification</f1>,0.5,0.5,5,3,#00FF00,0,F%E", true};
const TFitCard WideWordPrecisely{"F on a word wider than the box, in the line's font",
                                 "HTMLTEXT=%C,Transmogrification,0.5,0.5,5,3,#00FF00,0,F%E,,f1", true};
const TFitCard Small{"small without a fit", "HTMLTEXT=%C,<f2>big big big</f2>,0.5,0.5,5,3,#00FF00,0,%E", true};
const TFitCard Grown{"J", "HTMLTEXT=%C,<f2>big big big</f2>,0.5,0.5,5,3,#00FF00,0,J%E", true};
const TFitCard FittedThenGrown{"FJ on a small text", "HTMLTEXT=%C,<f2>big big big</f2>,0.5,0.5,5,3,#00FF00,0,FJ%E", true};
const TFitCard GrownWord{"J on a word", "HTMLTEXT=%C,<f3>Transmogrification</f3>,0.5,0.5,5,3,#00FF00,0,J%E", true};
const TFitCard LongSmall{"a long small text without a fit",
                         "HTMLTEXT=%C,<f2>big big big big big big big big</f2>,0.5,0.5,5,3,#00FF00,0,%E", true};
const TFitCard Evened{"G", "HTMLTEXT=%C,<f2>big big big big big big big big</f2>,0.5,0.5,5,3,#00FF00,0,G%E", true};
const TFitCard EvenedPrecisely{"G with L",
                               "HTMLTEXT=%C,<f2>big big big big big big big big</f2>,0.5,0.5,5,3,#00FF00,0,GL%E", true};
// Three words narrow the page to the longest of them; a text too high for the box overflows at
// once and stays in the whole box.
const TFitCard ShortEvened{"G on three words", "HTMLTEXT=%C,<f2>small words here</f2>,0.5,0.5,5,3,#00FF00,0,G%E", true};
const TFitCard WordEvened{"G on a long word", "HTMLTEXT=%C,<f4>Transmogrification here</f4>,0.5,0.5,5,3,#00FF00,0,G%E",
                          true};
const TFitCard HighEvened{"G on a text too high for the box",
                          "HTMLTEXT=%C,<f2>Draw two cards then discard one card of your choice and if you discarded a red "
                          "card gain one coin for every dragon in play</f2>,0.5,0.5,5,3,#00FF00,0,G%E",
                          false};

// Whether no pixel outside the box has the page's green.
bool PageKeepsToTheBox(const QImage& card) {
    for (int y = 0; y < card.height(); ++y)
        for (int x = 0; x < card.width(); ++x)
            if (!Box.contains(x, y) && card.pixel(x, y) == qRgb(0, 255, 0)) return false;
    return true;
}

class BatchHtmlFitTest : public testing::TBatchPicturesTest {
protected:
    // The cards built with the engine, after the step line; the run's log. Chrome, run once a round
    // of the fit, is given time beyond the other engines'.
    TRunResult Build(const QString& name, char engine, const QByteArray& stepLine, const std::vector<TFitCard>& cards) {
        QByteArray script = "CARDS=" + QByteArray::number(cards.size()) + "\nCARDSIZE=6,4\nDPI=254\n" + Fonts + stepLine;
        for (std::size_t index = 0; index < cards.size(); ++index)
            script += QByteArray(cards[index].Line)
                          .replace("%E", QByteArray(1, engine))
                          .replace("%C", QByteArray::number(index + 1)) +
                      '\n';
        const QString path = testing::WriteFile(Path(name + QStringLiteral(".tvm")), script);
        return testing::RunProgram(
            {path, QStringLiteral("/CREATEPNG"), QStringLiteral("/OUTPUT=") + Out(), QStringLiteral("/NOINISAVE")},
            Home.path(), QProcessEnvironment::systemEnvironment(), engine == 'K' ? 600000 : 120000);
    }

    // Each card's text overflows or fits as its case says, and the fit said nothing.
    void ExpectFits(const QString& name, const TRunResult& result, const std::vector<TFitCard>& cards) {
        ASSERT_EQ(result.ExitCode, 0) << result.Errors.toStdString();
        for (const char* message : {"less than zero", "has not changed", "cannot be used"})
            EXPECT_FALSE(result.Errors.contains(QLatin1String(message))) << result.Errors.toStdString();
        for (std::size_t index = 0; index < cards.size(); ++index) {
            SCOPED_TRACE(cards[index].What);
            const QRect ink = InkIn(Card(name, static_cast<int>(index) + 1));
            ASSERT_FALSE(ink.isNull());
            EXPECT_EQ(ReachesTheEdge(ink), !cards[index].Fitted)
                << ink.left() << ',' << ink.top() << " to " << ink.right() << ',' << ink.bottom();
        }
    }

    int InkHeight(const QString& name, int card) { return InkIn(Card(name, card)).height(); }
    int InkWidth(const QString& name, int card) { return InkIn(Card(name, card)).width(); }
};

TEST_F(BatchHtmlFitTest, EveryBuiltInEngineShrinksTheTextIntoItsBox) {
    const QByteArray step = "HTMLFONTSTEP=9,1,85\n";
    const std::vector<TFitCard> cards{Overflowing, Shrunk, ShrunkThenGrown, ShrunkPrecisely,
                                      Kept,        Kept,   WideWord,        WideWordPrecisely};
    for (const char engine : {'E', 'A', 'I'}) {
        SCOPED_TRACE(std::string("engine ") + engine);
        const QString name = QStringLiteral("fit") + QLatin1Char(engine);
        const TRunResult result = Build(name, engine, step, cards);
        ExpectFits(name, result, cards);
        // F with J no lower than F alone.
        EXPECT_GE(InkHeight(name, 3), InkHeight(name, 2));
        // S: the second card starts from the first one's size and ends at the same.
        EXPECT_EQ(InkHeight(name, 6), InkHeight(name, 5));
    }
}

// The text grows a pixel at a time: every engine lays its lines out in whole pixels, so some of
// these steps leave the text as high as it was, and the fit must go on past them.
TEST_F(BatchHtmlFitTest, EveryBuiltInEngineGrowsASmallTextToTheLargestSizeThatFits) {
    const QByteArray step = "HTMLFONTSTEP=1-7,1,50\n";
    const std::vector<TFitCard> cards{Small, Grown, FittedThenGrown, LongSmall, Evened, EvenedPrecisely, GrownWord};
    for (const char engine : {'E', 'A', 'I'}) {
        SCOPED_TRACE(std::string("engine ") + engine);
        const QString name = QStringLiteral("grow") + QLatin1Char(engine);
        const TRunResult result = Build(name, engine, step, cards);
        ExpectFits(name, result, cards);
        // Grown to fill the box's height: no line of the size more would have fitted.
        for (const int card : {2, 3}) {
            EXPECT_GT(InkHeight(name, card), 2 * InkHeight(name, 1)) << "card " << card;
            EXPECT_GT(InkHeight(name, card), Box.height() * 2 / 3) << "card " << card;
        }
        // G, measured precisely or not: the page narrowed with the lines, which are no wider than
        // they were.
        for (const int card : {5, 6}) {
            const QImage evened = Card(name, card);
            EXPECT_GT(qRed(evened.pixel(Box.right() - 2, Box.top() + 2)), 200) << "card " << card;
            EXPECT_EQ(evened.pixel(Box.left() + 2, Box.top() + 2), qRgb(0, 255, 0)) << "card " << card;
            EXPECT_LE(InkWidth(name, card), InkWidth(name, 4)) << "card " << card;
        }
    }
}

// G narrows the page no further than its longest word and never widens it past the box, so the
// text and the page stay inside the box. Held at a least width of 90 %, the page ends at the box's
// left edge and 90 % of its width.
TEST_F(BatchHtmlFitTest, EveryBuiltInEngineEvensTheLinesInsideTheBox) {
    const QByteArray step = "HTMLFONTSTEP=3,1,90\n";
    const std::vector<TFitCard> cards{ShortEvened, HighEvened, Evened};
    for (const char engine : {'E', 'A', 'I'}) {
        SCOPED_TRACE(std::string("engine ") + engine);
        const QString name = QStringLiteral("even") + QLatin1Char(engine);
        const TRunResult result = Build(name, engine, step, cards);
        ExpectFits(name, result, cards);
        for (int card = 1; card <= 3; ++card) {
            const QImage drawn = Card(name, card);
            EXPECT_EQ(drawn.pixel(Box.left() + 2, Box.top() + 2), qRgb(0, 255, 0)) << "card " << card;
            EXPECT_TRUE(PageKeepsToTheBox(drawn)) << "card " << card;
        }
        EXPECT_GT(qRed(Card(name, 1).pixel(Box.right() - 2, Box.top() + 2)), 200);
        EXPECT_EQ(Card(name, 2).pixel(Box.right() - 2, Box.top() + 2), qRgb(0, 255, 0));
        const QImage least = Card(name, 3);
        const int right = Box.left() + Box.width() * 90 / 100;
        EXPECT_EQ(least.pixel(right - 1, Box.top() + 2), qRgb(0, 255, 0));
        EXPECT_GT(qRed(least.pixel(right, Box.top() + 2)), 200);
    }
}

// Chrome runs once a round: steps of 40 pixels keep the rounds few.
TEST_F(BatchHtmlFitTest, ChromeShrinksTheTextByItsOwnLayout) {
    TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(), "chromium",
                            "chromium");
    const std::vector<TFitCard> cards{Overflowing, Shrunk, WideWord};
    // The word fits some 130 pixels smaller: three steps of 45.
    const QByteArray steps = "HTMLFONTSTEP=1-2,40,85\nHTMLFONTSTEP=3,45\n";
    ExpectFits(QStringLiteral("fitK"), Build(QStringLiteral("fitK"), 'K', steps, cards), cards);
}

// The long word takes some 80 % of the box: a few rounds of Chrome narrow the page to it.
TEST_F(BatchHtmlFitTest, ChromeEvensTheLinesByItsOwnLayoutInsideTheBox) {
    TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(), "chromium",
                            "chromium");
    const std::vector<TFitCard> cards{WordEvened};
    ExpectFits(QStringLiteral("evenK"), Build(QStringLiteral("evenK"), 'K', QByteArray(), cards), cards);
    const QImage evened = Card(QStringLiteral("evenK"), 1);
    EXPECT_EQ(evened.pixel(Box.left() + 2, Box.top() + 2), qRgb(0, 255, 0));
    EXPECT_GT(qRed(evened.pixel(Box.right() - 2, Box.top() + 2)), 200);
    EXPECT_TRUE(PageKeepsToTheBox(evened));
}

TEST_F(BatchHtmlFitTest, ChromeGrowsASmallTextByItsOwnLayout) {
    TAVOMIR_REQUIRE_PACKAGE(!QStandardPaths::findExecutable(QStringLiteral("chromium")).isEmpty(), "chromium",
                            "chromium");
    const std::vector<TFitCard> cards{Small, Grown};
    const TRunResult result = Build(QStringLiteral("growK"), 'K', "HTMLFONTSTEP=1-2,4\n", cards);
    ExpectFits(QStringLiteral("growK"), result, cards);
    EXPECT_GT(InkHeight(QStringLiteral("growK"), 2), 2 * InkHeight(QStringLiteral("growK"), 1));
}

}  // namespace
}  // namespace tavomir
