// A directive line's flags: read, written back with frame references and defaults, and the check
// list of flag letters.
#include <gtest/gtest.h>

#include "ui/DirectiveFlags.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {
namespace {

const int Font = FindKeywordIndex(u"FONT");
const int Image = FindKeywordIndex(u"IMAGE");
const int Visual = FindKeywordIndex(u"VISUAL");
const int Rectangle = FindKeywordIndex(u"RECTANGLE");

TEST(DirectiveFlagsTest, ReadsTheFlagsParameter) {
    EXPECT_EQ(FlagsOfLine(Font, "FONT=Arial,16,BI,#000000"), "BI");
    EXPECT_EQ(FlagsOfLine(Image, "IMAGE=1,pic.png,0,0,6,9,0,TP"), "TP");
    EXPECT_EQ(FlagsOfLine(Image, "IMAGE=1,pic.png,<box>,0,TP"), "TP");
    EXPECT_EQ(FlagsOfLine(Image, "IMAGE=1,pic.png"), "");
    EXPECT_EQ(FlagsOfLine(Visual, "VISUAL=HG"), "HG");
    EXPECT_EQ(FlagsOfLine(Rectangle, "RECTANGLE=1,0,0,6,9,#FF0000"), "");
}

TEST(DirectiveFlagsTest, WritesTheFlagsIntoTheLine) {
    struct TCase {
        int Directive;
        const char* Line;
        const char* Flags;
        TBareNameRule BareName;
        const char* Expected;
    };
    const auto add = TBareNameRule::AddEquals;
    const auto keep = TBareNameRule::KeepLine;
    const TCase cases[] = {
        {Font, "FONT=Arial, 16, B, #000000", "BI", add, "FONT=Arial, 16, BI, #000000"},
        {Image, "IMAGE=1,pic.png,0,0,6,9,0,TP", "T", add, "IMAGE=1,pic.png,0,0,6,9,0,T"},
        // Placed by a frame, the flags stand three items earlier.
        {Image, "IMAGE=1,pic.png,<box>,0,TP", "A", add, "IMAGE=1,pic.png,<box>,0,A"},
        // A short line is filled up with the defaults of the parameters it leaves out.
        {Image, "IMAGE=1,pic.png", "T", add, "IMAGE=1,pic.png,0,0,100%,100%,0,T"},
        {Image, "IMAGE=1,pic.png,<box>", "T", add, "IMAGE=1,pic.png,<box>,0,T"},
        // Flags in the first parameter share the item with the name.
        {Visual, "VISUAL=HG", "P", add, "VISUAL=P"},
        {Visual, "VISUAL", "P", add, "VISUAL=P"},
        {Visual, "VISUAL", "P", keep, "VISUAL"},
        {Visual, "VISUAL=", "", keep, "VISUAL="},
        {Rectangle, "RECTANGLE=1,0,0,6,9", "X", add, "RECTANGLE=1,0,0,6,9"},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(LineWithFlags(testCase.Line, testCase.Directive, testCase.Flags, testCase.BareName), testCase.Expected)
            << testCase.Line;
}

TEST(DirectiveFlagsTest, CheckListOfFlagLetters) {
    std::vector<TCheckListItem> items = FlagListItems("B) Bold|I) Italic|U) Underline");
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1].Text, "I) Italic");
    CheckFlagItems(items, "ub");
    EXPECT_TRUE(items[0].Checked);
    EXPECT_FALSE(items[1].Checked);
    EXPECT_TRUE(items[2].Checked);
    EXPECT_EQ(CheckedFlagLetters(items), "BU");
    EXPECT_TRUE(FlagListItems("").empty());
}

}  // namespace
}  // namespace tavomir
