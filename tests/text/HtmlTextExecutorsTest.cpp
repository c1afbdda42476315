// HTMLTEXT and HTMLFONTSTEP called on a built deck of 6 x 9 cm at 254 DPI (100 pixels a
// centimetre) with the layout library (flag A): the text limits a fitted, a measured and an
// unmeasured text leave, the fit's messages, and what a fitted text leaves on the card.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "render/BuildTestDeck.h"
#include "text/HtmlKeyExecutors.h"
#include "text/HtmlStyleExecutors.h"
#include "text/HtmlTextExecutors.h"

namespace tavomir {
namespace {

const QString LongText = QStringLiteral(
    "Draw two cards then discard one card of your choice and if you discarded a red card gain one coin for every "
    "dragon in play while each knight you control gets one more strength");
// The box from 0.5 to 5.5 cm across and from 0.5 to 2.5 cm down.
const TRectLTRB Box{50, 50, 550, 250};

class HtmlTextExecutorsTest : public TBuildTestDeck {
protected:
    HtmlTextExecutorsTest() {
        DeckHeader = QStringLiteral("CARDSIZE=6,9\nDPI=254");
        Build({}, 2);
        EXPECT_TRUE(Run(ExecHtmlFont, QStringLiteral("main, DejaVu Sans, 10, , #000000")));
        // As while a build runs: the fit stops early when the build is cancelled.
        Base.Settings.SetRunning(true);
    }

    // The text in the box with the flags; the text limits it left.
    TRectLTRB Draw(const QString& text, const QString& flags, const QString& font = QStringLiteral("main")) {
        Deck.CardState().TargetImage().fill(Qt::white);
        EXPECT_TRUE(Run(ExecHtmlText, QStringLiteral("1, %1, 0.5, 0.5, 5, 2, #FFFFFF, 0, %2, , %3")
                                          .arg(text, flags, font)));
        return Deck.CardState().Carried.Remembered.LastTextRect;
    }
    // The lowest row below the box's top that holds a dark pixel, -1 for none.
    int LowestInk() {
        const QImage& card = Deck.CardState().TargetImage();
        for (int y = card.height() - 1; y >= 0; --y)
            for (int x = 0; x < card.width(); ++x)
                if (qGray(card.pixel(x, y)) < 128) return y;
        return -1;
    }
};

TEST_F(HtmlTextExecutorsTest, FittingShrinksTheTextIntoTheBoxWhileLAloneMeasuresItWhole) {
    // Without L the limits are the box.
    const TRectLTRB plain = Draw(LongText, QStringLiteral("A"));
    EXPECT_EQ(plain.Left, Box.Left);
    EXPECT_EQ(plain.Top, Box.Top);
    EXPECT_EQ(plain.Right, Box.Right);
    EXPECT_EQ(plain.Bottom, Box.Bottom);

    // L measures the whole text, which runs far below the box.
    const TRectLTRB measured = Draw(LongText, QStringLiteral("AL"));
    EXPECT_EQ(measured.Top, Box.Top);
    EXPECT_GT(measured.Bottom, Box.Bottom + 50);

    // F (which measures precisely with a style tag) shrinks the text until it fits the box.
    const TRectLTRB fitted = Draw(LongText, QStringLiteral("AF"));
    EXPECT_EQ(fitted.Top, Box.Top);
    EXPECT_LE(fitted.Bottom, Box.Bottom + 1);
    EXPECT_GT(fitted.Bottom, Box.Top + 50);
    EXPECT_FALSE(LogText().contains(u"font size")) << LogText().toStdString();
}

// The run's fit factors say how far the fitted text may pass the box: with half as much again
// in height the text stops shrinking below the box, within the larger target.
TEST_F(HtmlTextExecutorsTest, TheRunsFitFactorsWidenTheTargetOfTheFit) {
    Base.Settings.SetHtmlFitFactor1(1);
    Base.Settings.SetHtmlFitFactor2(1.5);
    Build({}, 2);
    EXPECT_TRUE(Run(ExecHtmlFont, QStringLiteral("main, DejaVu Sans, 10, , #000000")));
    Base.Settings.SetRunning(true);
    const TRectLTRB fitted = Draw(LongText, QStringLiteral("AF"));
    EXPECT_GT(fitted.Bottom, Box.Bottom + 10);
    EXPECT_LE(fitted.Bottom, Box.Top + 300 + 1);
}

TEST_F(HtmlTextExecutorsTest, OnlyTheFittedTextIsDrawnNotTheLargerRoundsBeforeIt) {
    for (const QString flags : {QStringLiteral("AFT"), QStringLiteral("EFT")}) {
        const TRectLTRB fitted = Draw(LongText, flags);
        ASSERT_GE(LowestInk(), Box.Top) << flags.toStdString();
        EXPECT_LE(LowestInk(), fitted.Bottom) << flags.toStdString();
    }
}

TEST_F(HtmlTextExecutorsTest, ACancelledBuildEndsTheFitAfterItsFirstRound) {
    Base.Settings.SetRunning(false);
    const TRectLTRB drawn = Draw(LongText, QStringLiteral("AF"));
    EXPECT_GT(drawn.Bottom, Box.Bottom + 50);
}

TEST_F(HtmlTextExecutorsTest, FittingATextWithoutAStyleTagSaysSoAndDrawsItOnce) {
    Draw(QStringLiteral("plain words"), QStringLiteral("AF"), QString());
    EXPECT_EQ(LogText().count(u"To adjust font size, you must use a font tag defined by a HTMLFONT line"), 1)
        << LogText().toStdString();
    EXPECT_GE(LowestInk(), Box.Top);
}

// A text that keeps the bounds until it is composed: its 20,000 elements reach the bound, and the
// style block, the body and the style tag's element the page puts around them pass it. Whether
// it is fitted, grown, evened or measured, the line is refused once and draws nothing.
TEST_F(HtmlTextExecutorsTest, ATextPastTheBoundsOnceComposedIsRefusedOnceWhateverItsFit) {
    const QString text = QStringLiteral("<i>x</i>").repeated(20'000);
    const QString refused = QStringLiteral("HTML text refused: more than 20000 elements");
    for (const QString& flags : {QStringLiteral("A"), QStringLiteral("AL"), QStringLiteral("AF"), QStringLiteral("AJ"),
                                 QStringLiteral("AG"), QStringLiteral("AFJ"), QStringLiteral("EF")}) {
        View.Lines.clear();
        Draw(text, flags);
        EXPECT_EQ(LogText().count(refused), 1) << flags.toStdString() << "\n" << LogText().left(2000).toStdString();
        EXPECT_EQ(LowestInk(), -1) << flags.toStdString();
    }
}

// Image keys whose tags would take the page past the elements bound: the line is refused once,
// naming the bound with the line's number, before the keys are replaced, and draws nothing,
// whatever the fit of an HTML text, and for an HTML file alike.
TEST_F(HtmlTextExecutorsTest, ImageKeysPastTheElementsBoundRefuseTheLineOnceBeforeTheyAreReplaced) {
    const QTemporaryDir folder;
    const QString picture = folder.filePath(QStringLiteral("red.png"));
    QImage red(10, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    ASSERT_TRUE(Run(ExecHtmlImage, QStringLiteral("1, *r*, %1, 0.1, 0.1").arg(picture)));
    const QString keys = QStringLiteral("*r* ").repeated(20'001);
    const QString refused = QStringLiteral("HTML text refused: more than 20000 elements");
    const QString page = folder.filePath(QStringLiteral("page.html"));
    QFile file(page);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(keys.toUtf8()) > 0);
    file.close();
    const struct {
        QString Line;
        bool (*Executor)(const TExecutorCall&);
    } lines[] = {
        {QStringLiteral("1, %1, 0.5, 0.5, 5, 2, #FFFFFF, 0, A, , main").arg(keys), ExecHtmlText},
        {QStringLiteral("1, %1, 0.5, 0.5, 5, 2, #FFFFFF, 0, AF, , main").arg(keys), ExecHtmlText},
        {QStringLiteral("1, %1, 0.5, 0.5, 5, 2, #FFFFFF, 0, AL, , main").arg(keys), ExecHtmlText},
        {QStringLiteral("1, %1, 0.5, 0.5, 5, 2, #FFFFFF, 0, A").arg(page), ExecHtmlFile},
    };
    for (const auto& line : lines) {
        SCOPED_TRACE(line.Line.right(40).toStdString());
        View.Lines.clear();
        Deck.Document().LinesRefused = 0;
        Deck.CardState().TargetImage().fill(Qt::white);
        EXPECT_TRUE(Run(line.Executor, line.Line));
        EXPECT_EQ(LogText().count(refused), 1) << LogText().left(2000).toStdString();
        EXPECT_EQ(Deck.Document().LinesRefused, 1);
        EXPECT_EQ(LowestInk(), -1);
    }
}

TEST_F(HtmlTextExecutorsTest, AnUnknownFontTagIsNamedAndTheTextStillDrawn) {
    Draw(QStringLiteral("words"), QStringLiteral("A"), QStringLiteral("nosuch"));
    EXPECT_TRUE(LogText().contains(QStringLiteral("Font tag <nosuch> not found"))) << LogText().toStdString();
    EXPECT_GE(LowestInk(), Box.Top);
}

TEST_F(HtmlTextExecutorsTest, AFontStepOfZeroOrBelowLeavesTheTextUnfitted) {
    for (const QString step : {QStringLiteral("0"), QStringLiteral("-1")}) {
        EXPECT_TRUE(Run(ExecHtmlFontStep, QStringLiteral("1, ") + step));
        const TRectLTRB drawn = Draw(LongText, QStringLiteral("AFL"));
        EXPECT_GT(drawn.Bottom, Box.Bottom + 50) << step.toStdString();
    }
}

TEST_F(HtmlTextExecutorsTest, TheFontStepAppliesToItsRangeOnly) {
    EXPECT_FALSE(Run(ExecHtmlFontStep, QStringLiteral("2, 3, 40, 4")));
    EXPECT_EQ(Deck.HtmlFit().HtmlFontStep, 1);
    EXPECT_TRUE(Run(ExecHtmlFontStep, QStringLiteral("1, {1+1}, 39.6, 3.5")));
    EXPECT_EQ(Deck.HtmlFit().HtmlFontStep, 2);
    EXPECT_EQ(Deck.HtmlFit().HtmlMinLineWidth, 40);
    EXPECT_EQ(Deck.HtmlFit().HtmlFontMultiStep, 4);
}

// HTMLFONTSTEP holds for the cards after its own: its step of 0 on card 1 leaves card 2's text
// unfitted, where the step of 1 a card starts with would have fitted it.
TEST_F(HtmlTextExecutorsTest, AFontStepSetOnTheFirstCardStillAppliesOnTheNext) {
    RegisterHtmlStyleExecutors(Executors);
    RegisterHtmlTextExecutors(Executors);
    Build({QStringLiteral("HTMLFONT=main, DejaVu Sans, 10, , #000000"), QStringLiteral("HTMLFONTSTEP=1, 0"),
           QStringLiteral("HTMLTEXT=1-2, %1, 0.5, 0.5, 5, 2, #FFFFFF, 0, AFL, , main").arg(LongText)},
          2);
    EXPECT_EQ(Deck.HtmlFit().HtmlFontStep, 0);
    EXPECT_GT(Deck.CardState().Carried.Remembered.LastTextRect.Bottom, Box.Bottom + 50);
}

// B lays a turned text on the card copied under its box; the corners the turn uncovers take the
// copy's corner colour, the red of the card at the box's top-left, with every engine that turns
// the page itself.
TEST_F(HtmlTextExecutorsTest, ATurnedTextOnTheCopiedCardFillsItsCornersWithTheCopysCornerColour) {
    for (const QString flags : {QStringLiteral("AB"), QStringLiteral("EB")}) {
        QImage& card = Deck.CardState().TargetImage();
        card.fill(Qt::white);
        for (int y = Box.Top; y < Box.Top + 10; ++y)
            for (int x = Box.Left; x < Box.Left + 10; ++x) card.setPixel(x, y, qRgb(255, 0, 0));
        EXPECT_TRUE(Run(ExecHtmlText, QStringLiteral("1, words, 0.5, 0.5, 5, 2, #FFFFFF, 30, %1, , main").arg(flags)));
        EXPECT_EQ(card.pixel(Box.Right - 2, Box.Bottom - 2), qRgb(255, 0, 0)) << flags.toStdString();
        EXPECT_EQ(card.pixel(Box.Right - 2, Box.Top + 1), qRgb(255, 0, 0)) << flags.toStdString();
    }
}

TEST_F(HtmlTextExecutorsTest, KeepingTheSizeLeavesTheLineOneStepBelowItsFit) {
    Draw(LongText, QStringLiteral("AS"));
    const std::optional<double> kept = Deck.GetHtmlLineValue(3);
    ASSERT_TRUE(kept.has_value());
    EXPECT_GT(*kept, 0);
    // The next card starts there: the text fits at once and keeps the same value.
    Draw(LongText, QStringLiteral("AS"));
    EXPECT_EQ(Deck.GetHtmlLineValue(3), kept);
}

}  // namespace
}  // namespace tavomir
