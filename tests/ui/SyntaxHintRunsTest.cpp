// The syntax hint's runs of plain, italic and bold text.
#include <gtest/gtest.h>

#include "ui/SyntaxHintRuns.h"

namespace tavomir {

// Compares the complete list of runs a syntax text is cut into, so text, order and both flags must
// all match. Braces mark the optional part: they vanish from the text and what they held turns
// italic. The two numbers are the first and last item to embolden, and -1 for both means none.
// PrintTo makes failures readable and must stay outside the unnamed namespace, or GoogleTest's
// argument-dependent lookup would miss it.
void PrintTo(const TSyntaxHintRun& run, std::ostream* out) {
    *out << '"' << run.Text.toStdString() << '"' << (run.Bold ? " bold" : "") << (run.Italic ? " italic" : "");
}

namespace {

using TRuns = std::vector<TSyntaxHintRun>;

// Items count from 0 after the equals sign: "range" is 0, html color 5, and thickness, inside the
// braces, 7.
const QString Syntax = QStringLiteral("RECTANGLE=\"range\", pos x, pos y, width, height, html color, {color, thickness}");

TEST(SyntaxHintRunsTest, WithoutEmphasisOnlyTheOptionalPartIsItalic) {
    EXPECT_EQ(SyntaxHintRuns(Syntax, -1, -1),
              TRuns({{"RECTANGLE=\"range\", pos x, pos y, width, height, html color, ", false, false},
                     {"color, thickness", false, true}}));
    EXPECT_EQ(SyntaxHintRuns("[label]=AUTOLABEL(start, end{, step})", -1, -1),
              TRuns({{"[label]=AUTOLABEL(start, end", false, false}, {", step", false, true}, {")", false, false}}));
    EXPECT_EQ(SyntaxHintRuns("ENDIF", -1, -1), TRuns({{"ENDIF", false, false}}));
}

TEST(SyntaxHintRunsTest, EmphasisedItemsAreBoldAndOptionalItemsStayItalic) {
    EXPECT_EQ(SyntaxHintRuns(Syntax, 5, 5),
              TRuns({{"RECTANGLE=\"range\", pos x, pos y, width, height, ", false, false},
                     {"html color", true, false},
                     {", ", false, false},
                     {"color, thickness", false, true}}));
    // Commas between emphasised items are bold with them; the one after the last item stays plain.
    EXPECT_EQ(SyntaxHintRuns(Syntax, 1, 4),
              TRuns({{"RECTANGLE=\"range\", ", false, false},
                     {"pos x, pos y, width, height", true, false},
                     {", html color, ", false, false},
                     {"color, thickness", false, true}}));
    EXPECT_EQ(SyntaxHintRuns(Syntax, 7, 7),
              TRuns({{"RECTANGLE=\"range\", pos x, pos y, width, height, html color, ", false, false},
                     {"color, ", false, true},
                     {"thickness", true, true}}));
}

TEST(SyntaxHintRunsTest, MacroHeadsAndTextsWithoutEqualsSign) {
    // The comma comes out with a space after it, though the input has none.
    EXPECT_EQ(SyntaxHintRuns("BOX=a,b", 0, 0), TRuns({{"BOX=", false, false}, {"a", true, false}, {", b", false, false}}));
    EXPECT_EQ(SyntaxHintRuns("ENDIF", 0, 0), TRuns({{"ENDIF", false, false}}));
    // Item 9 is past the end, so nothing is bold, yet the comma is still spaced out.
    EXPECT_EQ(SyntaxHintRuns("BOX=a,b", 9, 9), TRuns({{"BOX=a, b", false, false}}));
}

}  // namespace
}  // namespace tavomir
