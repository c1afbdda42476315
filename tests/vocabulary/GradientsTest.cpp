// Gradient segments and profiles, and the CSS texts of the HTML engines.
#include <gtest/gtest.h>

#include "vocabulary/CssTexts.h"
#include "vocabulary/TGradientData.h"

namespace tavomir {
namespace {

// Checks how a colour list becomes gradient segments, how a profile text shapes the change of
// colour, and which CSS the HTML engines get. Build parses "#RRGGBB" colours and a profile into
// the object, and Segment and the channel readers then work from what it stored, so it has to run
// first. The CSS functions keep no such state: they take the gradient text or engine code directly
// and return a string.
TEST(Gradients, BuildSegments) {
    TGradientData gradient;
    EXPECT_EQ(gradient.SegmentCount(), 0);
    // Differences are end minus start and keep their sign: red falls from 255 to 0, giving -255.
    ASSERT_TRUE(gradient.Build("#FF0000#0000FF", ""));
    ASSERT_EQ(gradient.SegmentCount(), 1);
    EXPECT_EQ(gradient.Segment(0).DiffRed, -255);
    EXPECT_EQ(gradient.Segment(0).DiffBlue, 255);
    EXPECT_EQ(gradient.Segment(0).DiffGreen, 0);

    // Building again replaces the earlier segments. A single colour still makes one segment,
    // starting and ending on that colour.
    ASSERT_TRUE(gradient.Build("#FF0000", ""));
    ASSERT_EQ(gradient.SegmentCount(), 1);
    EXPECT_EQ(gradient.Segment(0).DiffRed, 0);
    EXPECT_EQ(gradient.Segment(0).EndRed, 255);

    // Neighbouring segments share a colour, so three colours make two. The second runs from 0x80,
    // which is 128, to 255, a difference of 127.
    ASSERT_TRUE(gradient.Build("#000000#808080#FFFFFF", "5"));
    ASSERT_EQ(gradient.SegmentCount(), 2);
    EXPECT_EQ(gradient.Segment(1).StartGreen, 128);
    EXPECT_EQ(gradient.Segment(1).DiffGreen, 127);

    // Without the leading "#" the build fails, and the two segments from the previous call are
    // gone as well.
    EXPECT_FALSE(gradient.Build("FF0000#0000FF", ""));
    EXPECT_EQ(gradient.SegmentCount(), 0);
}

TEST(Gradients, ProfileSteps) {
    // The index wraps around the text: 3 modulo 2 is 1, which picks "A". Steps count in tens from
    // 0-9 on through capital letters, so A is 100 and K, the highest, is 200.
    EXPECT_EQ(ProfileStep("5A", 3), 100);
    EXPECT_EQ(ProfileStep("5A", 2), 50);
    EXPECT_EQ(ProfileStep("5a", 1), -1);
    EXPECT_EQ(ProfileStep("K", 0), 200);
    EXPECT_EQ(ProfileStep("L", 0), -1);
    // An empty profile has no length to wrap the index by, so it gives -1 like an invalid
    // character.
    EXPECT_EQ(ProfileStep("", 4), -1);
    EXPECT_EQ(ProfileStep("09", 1), 90);
}

TEST(Gradients, ChannelValues) {
    TGradientData linear;
    linear.Build("#000000#FF0000", "");
    EXPECT_DOUBLE_EQ(linear.RedAt(0, 0, 0.3), 0);
    // A segment spans 256 positions: 128 / 256 * 255 is 127.5.
    EXPECT_DOUBLE_EQ(linear.RedAt(0, 128, 0.3), 127.5);
    EXPECT_DOUBLE_EQ(linear.RedAt(0, 256, 0.3), 255);

    TGradientData hard;
    hard.Build("#000000#FF0000", "0");
    // Step 0 leaves no transition band, so the colour flips between positions 127 and 128 whatever
    // the random number.
    for (double random : {0.0, 0.5, 0.999}) {
        EXPECT_EQ(hard.RedAt(0, 127, random), 0);
        EXPECT_EQ(hard.RedAt(0, 128, random), 255);
    }
    TGradientData scattered;
    scattered.Build("#000000#FF0000", "A");  // a band as wide as the segment
    EXPECT_EQ(scattered.RedAt(0, 10, 0.99), 0);
    EXPECT_EQ(scattered.RedAt(0, 10, 0.01), 255);
    EXPECT_EQ(scattered.GreenAt(0, 10, 0.01), 0);
}

TEST(CssTexts, GradientBackgrounds) {
    // The number after "@" selects the form. Linear angles are written less 90, so 45 becomes
    // -45deg; for a conic gradient the second number is taken from 90, so 200 becomes -110deg.
    const struct {
        const char* Gradient;
        const char* Expected;
    } cases[] = {
        {"#FF0000#0000FF@0", "background-image: linear-gradient(-90deg, #FF0000, #0000FF); "},
        {"#FF0000#0000FF", "background-image: linear-gradient(-90deg, #FF0000, #0000FF); "},
        {"#FF0000#0000FF@45", "background-image: linear-gradient(-45deg, #FF0000, #0000FF); "},
        {"#FF0000#0000FF@360", "background-image: radial-gradient(circle, #FF0000, #0000FF); "},
        {"#FF0000#0000FF@361", "background-image: radial-gradient(#FF0000, #0000FF); "},
        {"#FF0000#0000FF@364@200", "background-image: conic-gradient(from -110deg, #FF0000, #0000FF); "},
        {"#FF0000#0000FF@364@30", "background-image: conic-gradient(from 60deg, #FF0000, #0000FF); "},
        {"#FF0000#0000FF@362", "#FF0000"},
        {"#FF0000#0000FF@-5", "#FF0000"},
        {"#FF0000#0000FF@x", "background-image: linear-gradient(-90deg, #FF0000, #0000FF); "},
        {"#FF0000#0000", "background-image: linear-gradient(-90deg, #FF0000, #0000); "},
    };
    // A number that names no form, such as 362 or -5, falls back to the bare first colour, while
    // an unreadable one counts as 0.
    for (const auto& test : cases) EXPECT_EQ(CssGradientBackground(test.Gradient, false, 100), test.Expected) << test.Gradient;
    EXPECT_EQ(CssGradientBackground("#FF0000#0000FF@360", true, 50),
              "background-image: radial-gradient(circle, rgba(255, 0, 0, 0.5), rgba(0, 0, 255, 0.5)); ");
}

TEST(CssTexts, RgbaColours) {
    EXPECT_EQ(FormatCssRgba("#102030", 50), "rgba(16, 32, 48, 0.5)");
    EXPECT_EQ(FormatCssRgba("#FFFFFF", 100), "rgba(255, 255, 255, 1)");
    EXPECT_EQ(FormatCssRgba("#FFFFFF", 33), "rgba(255, 255, 255, 0.33)");
    // A text that is no hex colour turns black but keeps its opacity.
    EXPECT_EQ(FormatCssRgba("red", 100), "rgba(0, 0, 0, 1)");
    EXPECT_EQ(FormatCssRgba("#GG0000", 100), "rgba(0, 0, 0, 1)");
}

TEST(CssTexts, EngineProperties) {
    EXPECT_EQ(CssHyphensProperty(1), "hyphens");
    EXPECT_EQ(CssHyphensProperty(2), "-ms-hyphens");
    EXPECT_EQ(CssHyphensProperty(3), "-webkit-hyphens");
    // The inline-block part matters because CSS transforms do not apply to plain inline boxes.
    EXPECT_EQ(CssTransformProperty(1), "display: inline-block; transform");
    EXPECT_EQ(CssTransformProperty(3), "display: inline-block; -webkit-transform");
    EXPECT_EQ(CssTransformOriginProperty(0), "transform-origin");
    EXPECT_EQ(CssTransformOriginProperty(2), "-ms-transform-origin");
    EXPECT_EQ(CssCrispRendering(2), "-ms-interpolation-mode: nearest-neighbor; ");
    EXPECT_EQ(CssCrispRendering(3), "image-rendering: crisp-edges; ");
    // Codes just outside either end yield empty texts, so no property is written.
    for (int other : {-1, 4})
        EXPECT_TRUE(CssHyphensProperty(other).isEmpty() && CssTransformProperty(other).isEmpty() &&
                    CssTransformOriginProperty(other).isEmpty() && CssCrispRendering(other).isEmpty());
    EXPECT_EQ(HtmlEngineFromCode(2), 2);
    EXPECT_EQ(HtmlEngineFromCode(7), 0);
    EXPECT_EQ(HtmlEngineToCode(-1), 0);
    EXPECT_DOUBLE_EQ(HtmlEngineScaleFactor(1), 1.008012);
    EXPECT_DOUBLE_EQ(HtmlEngineScaleFactor(3), 1.002);
}

}  // namespace
}  // namespace tavomir
