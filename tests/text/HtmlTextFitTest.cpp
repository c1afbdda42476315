// The fit of HTML text decided round by round against a stand-in for the engine whose text
// overflows the box until the reduction reaches a threshold: the reductions each fit tries, the
// pair it leaves, and its messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "text/HtmlTextFit.h"

namespace tavomir {
namespace {

const THtmlMeasure Box{100, 50};

// A text 80 wide that is 50 high at the threshold reduction and 2 pixels lower or higher for
// each pixel more or less.
THtmlFitRound RoundAt(double reduction, double threshold) {
    THtmlFitRound round;
    round.Measure = {80, 50 + 2 * (threshold - reduction)};
    round.Drawn = round.Measure;
    return round;
}

struct TFitRun {
    std::vector<double> Reductions;
    std::vector<QString> Messages;
};

TFitRun RunFit(THtmlTextFit& fit, double threshold, int limit = 100) {
    TFitRun run;
    do {
        run.Reductions.push_back(fit.Reduction());
        const QString message = fit.Decide(RoundAt(fit.Reduction(), threshold), false);
        if (!message.isEmpty()) run.Messages.push_back(message);
    } while (!fit.Done() && --limit > 0);
    return run;
}

TEST(HtmlTextFitTest, OverflowIsJudgedByHeightAloneOnceTheWidthStopsChanging) {
    const struct {
        THtmlMeasure Measure;
        THtmlMeasure Previous;
        bool NoWrap;
        bool Overflows;
    } cases[] = {
        {{120, 40}, {130, 60}, false, true},   // too wide
        {{90, 60}, {130, 60}, false, true},    // too high
        {{90, 40}, {130, 60}, false, false},
        {{120, 40}, {120, 60}, false, false},  // the width no longer changes: only the height counts
        {{120, 60}, {120, 60}, false, true},
        {{120, 60}, {130, 60}, true, true},    // one line: only the width counts
        {{90, 60}, {130, 60}, true, false},
        {{120, 60}, {120, 60}, true, false},   // a line that no longer narrows counts as fitting
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextOverflowsBox(c.Measure, Box, c.Previous, c.NoWrap), c.Overflows)
            << c.Measure.Width << " x " << c.Measure.Height << " after " << c.Previous.Width << ", " << c.NoWrap;
}

TEST(HtmlTextFitTest, TheKeyNamesTheBoxEdgesInOrder) {
    EXPECT_EQ(FormatRectKey({10, -20, 310, 180}), QStringLiteral("(10)(-20)(310)(180)"));
}

TEST(HtmlTextFitTest, ATextThatFitsEndsAfterOneRoundWhateverTheMultiStep) {
    THtmlTextFit fit({.Shrink = true}, 1, 8, 0, Box);
    const TFitRun run = RunFit(fit, -3);
    EXPECT_EQ(run.Reductions, std::vector<double>{0});
    EXPECT_TRUE(run.Messages.empty());
}

TEST(HtmlTextFitTest, MultiStepsShrinkUntilTheTextFitsThenHalveFromTheLastOverflow) {
    THtmlTextFit fit({.Shrink = true}, 1, 8, 0, Box);
    const TFitRun run = RunFit(fit, 19);
    EXPECT_EQ(run.Reductions, (std::vector<double>{0, 8, 16, 24, 20, 18, 20, 19}));
    EXPECT_EQ(fit.Reduction(), 19);
    // The pair kept for the text: the last reduction that overflowed, and the multi-step reached.
    EXPECT_EQ(fit.StoredReduction(), 18);
    EXPECT_EQ(fit.MultiStep(), 1);
}

TEST(HtmlTextFitTest, AStoredPairStartsTheFitWhereTheLastOneEnded) {
    THtmlTextFit fit({.Shrink = true}, 1, 8, 0, Box);
    fit.StartFrom(18, 1);
    EXPECT_EQ(RunFit(fit, 19).Reductions, (std::vector<double>{18, 19}));
}

TEST(HtmlTextFitTest, GrowingAloneStepsUpUntilTheTextOverflowsAndDrawsTheStepBefore) {
    THtmlTextFit fit({.Grow = true}, 2, 1, 0, Box);
    // Overflows from -1 on: grows 0, -2, then draws at 0, the last reduction that fitted.
    const TFitRun run = RunFit(fit, -1);
    EXPECT_EQ(run.Reductions, (std::vector<double>{0, -2, 0}));
    EXPECT_TRUE(run.Messages.empty());
}

TEST(HtmlTextFitTest, ShrinkingThenGrowingStepsBackUntilTheTextOverflowsAndDrawsThatOnce) {
    THtmlTextFit fit({.Shrink = true, .Grow = true}, 1, 1, 0, Box);
    // Fits from 3 on; growing sets the width target to the text's 80, so only the height counts.
    const TFitRun run = RunFit(fit, 3);
    EXPECT_EQ(run.Reductions, (std::vector<double>{0, 1, 2, 3, 3, 2, 3}));
    EXPECT_TRUE(run.Messages.empty());
}

TEST(HtmlTextFitTest, AFontBelowZeroEndsTheFitWithItsMessage) {
    THtmlTextFit fit({.Shrink = true}, 1, 1, 0, Box);
    THtmlFitRound round = RoundAt(0, 10);
    round.BelowZero = true;
    EXPECT_EQ(fit.Decide(round, false), QStringLiteral("Adjusting font size, was obtained a value less than zero"));
    EXPECT_TRUE(fit.Done());
}

TEST(HtmlTextFitTest, GrowingEndsWithItsMessageOnlyWhenTheTextItselfDidNotChange) {
    const QString unchanged =
        QStringLiteral("Increasing font size, the resulting text has not changed, please check your code");
    const struct {
        const char* What;
        THtmlMeasure Size;
        bool LayoutChanged;
        bool Ends;
    } cases[] = {
        // Fonts without a size that the fit may change: the same page twice.
        {"the same page", {80, 30}, false, true},
        // Lines laid out in whole pixels: a font one step larger may keep its line's height.
        {"a larger font of the same size", {80, 30}, true, false},
        // An engine that measured nothing would never show an overflow.
        {"nothing measured", {0, 0}, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        THtmlTextFit fit({.Grow = true}, 1, 1, 0, Box);
        THtmlFitRound round{c.Size, c.Size};
        EXPECT_TRUE(fit.Decide(round, false).isEmpty());
        EXPECT_FALSE(fit.Done());
        round.LayoutChanged = c.LayoutChanged;
        EXPECT_EQ(fit.Decide(round, false), c.Ends ? unchanged : QString());
        EXPECT_EQ(fit.Done(), c.Ends);
    }
}

// A text held to a fixed height, say, whose page changes with every larger font.
TEST(HtmlTextFitTest, ASizeThatHoldsWhileTheFontsGrowByEightPixelsEndsGrowingWithItsMessage) {
    THtmlTextFit fit({.Grow = true}, 2, 1, 0, Box);
    std::vector<double> reductions;
    QString message;
    do {
        reductions.push_back(fit.Reduction());
        message = fit.Decide(THtmlFitRound{{80, 30}, {80, 30}}, false);
    } while (!fit.Done() && reductions.size() < 20);
    EXPECT_EQ(reductions, (std::vector<double>{0, -2, -4, -6, -8}));
    EXPECT_EQ(message, QStringLiteral("Increasing font size, the resulting text has not changed, please check your code"));
}

TEST(HtmlTextFitTest, GrowingGoesOnPastAStepThatLeftTheSizeAsItWasUntilTheTextOverflows) {
    THtmlTextFit fit({.Grow = true}, 1, 1, 0, Box);
    std::vector<double> reductions;
    do {
        reductions.push_back(fit.Reduction());
        // 30 high at 0, 40 from -1 to -3, 60 (too high) from -4 on.
        const double height = fit.Reduction() == 0 ? 30 : fit.Reduction() >= -3 ? 40 : 60;
        const THtmlFitRound round{{80, height}, {80, height}};
        EXPECT_TRUE(fit.Decide(round, false).isEmpty());
    } while (!fit.Done() && reductions.size() < 20);
    EXPECT_EQ(reductions, (std::vector<double>{0, -1, -2, -3, -4, -3}));
}

TEST(HtmlTextFitTest, EvenLinesNarrowInFivePercentStepsButNotBelowTheLeast) {
    THtmlTextFit fit({.Even = true}, 1, 1, 88, Box);
    std::vector<int> percents;
    int height = 30;
    do {
        percents.push_back(fit.WidthPercent());
        // A narrower text grows higher but never overflows.
        const THtmlFitRound round{{80.0 * fit.WidthPercent() / 100, double(height++)}, {0, double(height)}};
        EXPECT_TRUE(fit.Decide(round, false).isEmpty());
    } while (!fit.Done() && percents.size() < 20);
    // 85 is below the least: the width goes back to 90 for the box too, which is drawn once more.
    EXPECT_EQ(percents, (std::vector<int>{100, 95, 90, 90}));
    EXPECT_TRUE(fit.BoxFollowsPercent());
}

// G narrows a box 100 wide in 5 % steps while a text laid out in the width keeps to it; a text
// that can go no narrower sends the width back one step, to be drawn there, but never past the
// box, and no width goes to nothing.
TEST(HtmlTextFitTest, EvenLinesStopAtTheLastWidthTheTextKeepsToAndNeverPassTheBox) {
    const struct {
        const char* What;
        int Least;
        // The text laid out in the width: the width and height it measures.
        THtmlMeasure (*Text)(double width);
        std::vector<int> Percents;
    } cases[] = {
        {"a word 32 wide", 0, [](double width) { return THtmlMeasure{std::max(width, 32.0), 30}; },
         {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 35}},
        {"a text higher than the box", 0, [](double width) { return THtmlMeasure{width, 80}; }, {100, 100}},
        {"a width of 60 or less that lays nothing out", 0,
         [](double width) { return width > 60 ? THtmlMeasure{width, 30} : THtmlMeasure{}; },
         {100, 95, 90, 85, 80, 75, 70, 65, 60, 65}},
        {"a text that keeps to any width", 0, [](double width) { return THtmlMeasure{width, 30}; },
         {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20, 15, 10, 5, 5}},
        {"a least width of 88", 88, [](double width) { return THtmlMeasure{width, 30}; }, {100, 95, 90, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        THtmlTextFit fit({.Even = true}, 1, 1, c.Least, Box);
        std::vector<int> percents;
        do {
            percents.push_back(fit.WidthPercent());
            const double width = 100.0 * fit.WidthPercent() / 100;
            THtmlFitRound round{c.Text(width), c.Text(width)};
            // The engines measure a text that keeps to its width up to a pixel wider.
            round.WidthLimit = width + 1;
            EXPECT_TRUE(fit.Decide(round, false).isEmpty());
        } while (!fit.Done() && percents.size() < 30);
        EXPECT_EQ(percents, c.Percents);
        EXPECT_TRUE(fit.BoxFollowsPercent());
    }
}

TEST(HtmlTextFitTest, AMultiStepBelowOneRefinesNothingAndStillEnds) {
    THtmlTextFit fit({.Shrink = true}, 1, 0, 0, Box);
    EXPECT_EQ(RunFit(fit, 2).Reductions, (std::vector<double>{0, 1, 2}));
}

}  // namespace
}  // namespace tavomir
