// The SECTION lines of a script as the sections window finds and rewrites them.
#include <gtest/gtest.h>

#include "deck/SectionScriptLines.h"

namespace tavomir {
namespace {

// Works on a script as a list of lines: finds the SECTION lines of a name, rewrites their switch,
// counts their parameters and pairs a SECTION with its ENDSECTION. Lines are named by their index,
// so a result holds only while the list is unchanged. Under this comment style a line that starts
// with a semicolon neither matches a name nor closes a block.
const TCommentStyle Semicolons{1, QString(), true};

TEST(SectionScriptLinesTest, ASectionsLinesAreFoundByNameWhateverTheLetterCase) {
    const QStringList lines{"SECTION=Border,ON",  "; SECTION=Border,OFF", "RECTANGLE=1,0,0,1,1,#000000",
                            "ENDSECTION",         " section = border , off , N", "SECTION=Borders,ON",
                            "SECTION=\"Border\",ON"};
    EXPECT_EQ(FindSectionLines(lines, QStringLiteral("BORDER"), Semicolons), (std::vector<int>{0, 4, 6}));
    EXPECT_TRUE(FindSectionLines(lines, QStringLiteral("Back"), Semicolons).empty());
    // A name listed with the blank that stood before its comma.
    EXPECT_EQ(FindSectionLines(lines, QStringLiteral("border "), Semicolons), (std::vector<int>{0, 4, 6}));
    EXPECT_EQ(SectionLineWithSwitch(lines[4], QStringLiteral("border "), true, true), QStringLiteral("SECTION=border,ON,N"));
}

TEST(SectionScriptLinesTest, TheSwitchIsWrittenKeepingFlagsAndLoopCount) {
    const struct {
        const char* Line;
        bool On;
        bool UpperCase;
        // Empty when the line cannot be rewritten: it has no switch, has more than four parameters
        // or is no SECTION line.
        std::optional<QString> Rewritten;
    } cases[] = {
        {"SECTION=Border,OFF", true, false, QStringLiteral("section=Border,on")},
        {"section = border , on", false, true, QStringLiteral("SECTION=Border,OFF")},
        {"SECTION=Border,ON,NA", false, true, QStringLiteral("SECTION=Border,OFF,NA")},
        {"SECTION=Border,ON,O,3", false, true, QStringLiteral("SECTION=Border,OFF,O,3")},
        {"SECTION=Border", true, true, std::nullopt},
        {"SECTION=Border,ON,N,2,extra", false, true, std::nullopt},
        {"TEXT=Border,ON", false, true, std::nullopt},
    };
    for (const auto& testCase : cases) {
        EXPECT_EQ(SectionLineWithSwitch(QString::fromUtf8(testCase.Line), QStringLiteral("Border"), testCase.On,
                                        testCase.UpperCase),
                  testCase.Rewritten)
            << testCase.Line;
    }
    // A name with a comma or blanks at its ends is quoted.
    EXPECT_EQ(SectionLineWithSwitch(QStringLiteral("SECTION=\"a,b\",ON"), QStringLiteral("a,b"), false, true),
              QStringLiteral("SECTION=\"a,b\",OFF"));
    EXPECT_EQ(SectionParameterCount(QStringLiteral("SECTION=a,ON,N,2")), 4);
    EXPECT_EQ(SectionParameterCount(QStringLiteral("RECTANGLE=1,2")), 0);
}

TEST(SectionScriptLinesTest, TheMatchingEndSectionSkipsNestedBlocks) {
    const QStringList lines{"SECTION=outer,ON", "SECTION=inner,ON", "ENDSECTION", "; ENDSECTION",
                            "ENDSECTION",       "ENDSECTION"};
    EXPECT_EQ(MatchingEndSection(lines, 0, Semicolons), 4);
    EXPECT_EQ(MatchingEndSection(lines, 1, Semicolons), 2);
    // A section that is never closed gives -1, which a caller must check for before using the
    // result as an index.
    EXPECT_EQ(MatchingEndSection(QStringList{"SECTION=a,ON", "TEXT=1,a"}, 0, Semicolons), -1);
}

}  // namespace
}  // namespace tavomir
