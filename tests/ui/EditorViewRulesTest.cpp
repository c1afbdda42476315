// The editor aids' text rules without a window: line colours, the completion's prefix and items,
// what a right click offers, the bracket at the caret, and places on the tab strip.
#include <gtest/gtest.h>

#include "ui/AutoCompletion.h"
#include "ui/EditorClickRules.h"
#include "ui/LineColors.h"
#include "ui/TBracketPainter.h"
#include "ui/TScriptTabs.h"
#include "ui/TabStripPlaces.h"

namespace tavomir {
namespace {

// Blue is 255 * 65536, so these numbers hold blue in the highest of three bytes, the reverse of
// the #RRGGBB order in the script text.
constexpr std::uint32_t Blue = 16711680;
constexpr std::uint32_t White = 16777215;
constexpr std::uint32_t Black = 0;

// A deck after a build that highlighted RECTANGLE=1,2,3,4,#FF0000 twice (the second entry is the
// one shown), and a validation that warned about a FONT line.
struct TLineColorFixture {
    std::vector<THighlight> Highlights{{"RECTANGLE=1,2,3,4,#FF0000", 11, 12}, {"RECTANGLE=1,2,3,4,#FF0000", 21, 22}};
    TKeyedList<> Warnings{true};
    // The result points into this fixture, so the fixture must outlive it. Each call also adds the
    // two warning lines again, so a test calls it once and keeps the result.
    TLineColorSources Sources() {
        Warnings.Add(QStringLiteral("FONT=Arial,12,,#000000"));
        Warnings.Add(QStringLiteral("IF=[x]=1"));
        TLineColorSources sources;
        sources.BuildHighlights = &Highlights;
        sources.ErrorLines = &Warnings;
        // Written without blanks, while the matching row in the table has a blank after each
        // comma: lines are compared with such blanks left out.
        sources.CurrentLineKey = QStringLiteral("TEXT=1,\"A\",0,0,6,9");
        sources.CurrentLineFront = 31;
        sources.CurrentLineBack = 32;
        return sources;
    }
};

// Of the possible clashes between rules, the table covers the second highlight over the first and
// a warning over a block line. The other rows each match one rule or none.
TEST(EditorLineColors, TheFirstMatchingRuleColoursTheLine) {
    struct TCase {
        const char* Line;
        TLineColoring Expected;
    };
    // An empty Back means that the rule sets only the text colour, as for block lines; {} means
    // that no rule matched and both stay unset.
    const TCase cases[] = {
        {"RECTANGLE = 1, 2, 3, 4, #ff0000", {21, 22}},
        {"   rectangle=1,2,3,4,#FF0000\n", {21, 22}},
        {"font=arial,12,,#000000", {White, Black}},
        // A warned line that is also a block line shows the warning.
        {"  IF=[x]=1", {White, Black}},
        {"TEXT=1, \"A\", 0, 0, 6, 9", {31, 32}},
        {"LINKAUTO=ON", {Blue, std::nullopt}},
        {"\tENDIF", {Blue, std::nullopt}},
        {"SEQUENCE=", {Blue, std::nullopt}},
        {"imageencode=x", {Blue, std::nullopt}},
        {"'IF comment", {}},
        {"RECTANGLE=1,2,3,4,#00FF00", {}},
        {"", {}},
    };
    TLineColorFixture fixture;
    const TLineColorSources sources = fixture.Sources();
    for (const TCase& row : cases) {
        const TLineColoring coloring = ChooseLineColors(QString::fromUtf8(row.Line), sources);
        EXPECT_EQ(coloring.Front, row.Expected.Front) << row.Line;
        EXPECT_EQ(coloring.Back, row.Expected.Back) << row.Line;
    }
}

// Default sources hold no highlights, warnings or current line, so the FONT line that is white on
// black in the fixture gets no colour here, while NEXT needs nothing but its own word.
TEST(EditorLineColors, WithoutADeckOnlyTheBlockLinesAreColoured) {
    const TLineColorSources sources;
    EXPECT_EQ(ChooseLineColors(QStringLiteral("NEXT"), sources), (TLineColoring{Blue, std::nullopt}));
    EXPECT_EQ(ChooseLineColors(QStringLiteral("FONT=Arial,12,,#000000"), sources), TLineColoring{});
    // Only NoneColor is replaced by the second argument; a real colour such as 255 comes back
    // unchanged.
    EXPECT_EQ(ColorOrFallback(NoneColor, 7), 7U);
    EXPECT_EQ(ColorOrFallback(255, 7), 255U);
}

// Only the text left of the caret counts, and a caret past the end, such as 99 in a line of 3,
// acts as one at the end. An open bracket starts the prefix and belongs to it, in upper case:
// "[sc" gives "[SC". After a closed label the prefix is what follows it, "AB" for "[score]ab", but
// with no bracket at all it is empty, as for "TEXT=1,abc".
TEST(EditorCompletion, TheTextBeforeTheCaretGivesModeAndPrefix) {
    struct TCase {
        const char* Line;
        int Caret;
        TCompletionMode Mode;
        const char* Prefix;
    };
    const TCase cases[] = {
        {"TEXT=1,[sc", 10, TCompletionMode::Label, "[SC"},
        {"TEXT=1,[sc, 2", 10, TCompletionMode::Label, "[SC"},
        {"[sc", 3, TCompletionMode::Label, "[SC"},
        {"TEXT=1,[", 8, TCompletionMode::Label, "["},
        {"TEXT=1,[score]", 14, TCompletionMode::Label, ""},
        {"TEXT=1,[score]ab", 16, TCompletionMode::Label, "AB"},
        {"RECTANGLE=1,<fr", 15, TCompletionMode::Frame, "<FR"},
        {"RECTANGLE=1,<frame>", 19, TCompletionMode::Label, ""},
        {"TEXT=1,abc", 10, TCompletionMode::Label, ""},
        {"TEXT=1,[sc", 0, TCompletionMode::Label, ""},
        {"[sc", 99, TCompletionMode::Label, "[SC"},
    };
    for (const TCase& row : cases) {
        const TCompletionStart start = FindCompletionStart(QString::fromUtf8(row.Line), row.Caret);
        EXPECT_EQ(start.Mode, row.Mode) << row.Line << " at " << row.Caret;
        EXPECT_EQ(start.Prefix, QString::fromUtf8(row.Prefix)) << row.Line << " at " << row.Caret;
    }
}

TEST(EditorCompletion, ItemsAreTheMatchingNamesOrElseEveryLabel) {
    // The repeated [name] must come out as one item, and the value of 40 characters is there to be
    // shortened.
    const TLabelList labels = {{QStringLiteral("[Score]"), QStringLiteral("5")},
                               {QStringLiteral("[scale]"), QStringLiteral("0123456789012345678901234567890123456789")},
                               {QStringLiteral("[name]"), QStringLiteral("Bob")},
                               {QStringLiteral("[name]"), QStringLiteral("Bob")}};
    // Two parallel lists: the first name goes with the first rectangle, so <BOX> has 1,2,3,4.
    const TCompletionFrames frames{{QStringLiteral("<BOX>"), QStringLiteral("<band>")},
                                   {QStringLiteral("1,2,3,4"), QStringLiteral("0,0,6,1")}};
    // The first 32 characters and three dots, 35 in all.
    const QString cutValue = QStringLiteral("01234567890123456789012345678901...");
    struct TCase {
        TCompletionStart Start;
        QStringList Expected;
    };
    // The order ignores letter case: by character code [Score] would come before [name] and
    // [scale], and <BOX> before <band>.
    const QStringList allLabels = {QStringLiteral("[name]\tBob"), QStringLiteral("[scale]\t") + cutValue, QStringLiteral("[Score]\t5")};
    const TCase cases[] = {
        {{TCompletionMode::Label, QStringLiteral("[SC")}, {QStringLiteral("[scale]\t") + cutValue, QStringLiteral("[Score]\t5")}},
        {{TCompletionMode::Label, QStringLiteral("[SCO")}, {QStringLiteral("[Score]\t5")}},
        {{TCompletionMode::Label, QStringLiteral("")}, allLabels},
        {{TCompletionMode::Label, QStringLiteral("[X")}, allLabels},
        {{TCompletionMode::Frame, QStringLiteral("<B")}, {QStringLiteral("<band>\t0,0,6,1"), QStringLiteral("<BOX>\t1,2,3,4")}},
        // No frame matches: the labels, never every frame.
        {{TCompletionMode::Frame, QStringLiteral("<Z")}, allLabels},
    };
    for (const TCase& row : cases)
        EXPECT_EQ(CompletionItems(row.Start, labels, frames), row.Expected) << row.Start.Prefix.toStdString();
    // Without labels there is nothing to fall back on, so the list stays empty although frames
    // exist.
    EXPECT_TRUE(CompletionItems({}, {}, frames).isEmpty());
}

// The part after the tab is only shown beside the name. An item without a tab is inserted whole.
TEST(EditorCompletion, AChosenItemInsertsTheTextBeforeItsTab) {
    EXPECT_EQ(CompletionInsertText(QStringLiteral("[score]\t5")), QStringLiteral("[score]"));
    EXPECT_EQ(CompletionInsertText(QStringLiteral("<BOX>\t1,2,3,4")), QStringLiteral("<BOX>"));
    EXPECT_EQ(CompletionInsertText(QStringLiteral("[plain]")), QStringLiteral("[plain]"));
}

// A bare "[x]=" gives the function menu whatever the keys, with blanks around it ignored. On other
// lines with text, the wizard comes when Ctrl and RightClickAlt are equal and the menu when just
// one is set, so the option swaps what Ctrl does. A blank line gives the menu even with neither
// set.
TEST(EditorRightClick, TheLineAndTheKeysChooseTheOffer) {
    struct TCase {
        const char* Line;
        bool Ctrl;
        bool RightClickAlt;
        TRightClickOffer Expected;
    };
    const TCase cases[] = {
        {"[x]=", false, false, TRightClickOffer::FunctionMenu},
        {"  [x]=  \n", true, true, TRightClickOffer::FunctionMenu},
        {"[x]=1", false, false, TRightClickOffer::DirectiveWizard},
        {"[x]=1", true, false, TRightClickOffer::DirectiveMenu},
        {"RECTANGLE=1,2,3,4,4", false, true, TRightClickOffer::DirectiveMenu},
        {"RECTANGLE=1,2,3,4,4", true, true, TRightClickOffer::DirectiveWizard},
        {"[x]", false, false, TRightClickOffer::DirectiveWizard},
        {"", false, false, TRightClickOffer::DirectiveMenu},
        {"   \n", false, true, TRightClickOffer::DirectiveMenu},
    };
    for (const TCase& row : cases)
        EXPECT_EQ(ChooseRightClickOffer(QString::fromUtf8(row.Line), row.Ctrl, row.RightClickAlt), row.Expected)
            << row.Line << " ctrl " << row.Ctrl << " alt " << row.RightClickAlt;
}

// The result is the bracket's own position: the caret for the character after it, caret - 1 for
// the one before, so 5 with ')' before gives 4. '\0' stands for no character at an end of the
// text, and -1 means no bracket; '<' and '>' do not count as brackets here.
TEST(EditorBrackets, TheBracketAfterTheCaretGoesFirst) {
    struct TCase {
        long Caret;
        char After;
        char Before;
        long Expected;
    };
    const TCase cases[] = {
        {5, '(', ')', 5}, {5, 'a', ')', 4}, {5, '\0', ']', 4}, {5, '}', 'a', 5},
        {5, '<', '>', -1}, {5, 'a', 'b', -1}, {0, 'a', '\0', -1}, {0, '[', '\0', 0},
    };
    for (const TCase& row : cases)
        EXPECT_EQ(ChooseBracketPosition(row.Caret, row.After, row.Before), row.Expected)
            << row.Caret << " " << row.After << " " << row.Before;
}

TEST(TabStrip, TheLastTabHoldingThePointIsTheOneUnderIt) {
    // QRect includes its last pixel column, x + width - 1: the first tab covers 0 to 59 and the
    // second starts at 58, so x = 59 lies in both. The third ends at 157, which leaves 170
    // outside.
    const std::vector<QRect> tabs = {QRect(0, 0, 60, 20), QRect(58, 0, 60, 20), QRect(118, 0, 40, 20)};
    EXPECT_EQ(TabIndexAt(tabs, QPoint(10, 5)), 0);
    EXPECT_EQ(TabIndexAt(tabs, QPoint(59, 5)), 1);
    EXPECT_EQ(TabIndexAt(tabs, QPoint(150, 5)), 2);
    EXPECT_EQ(TabIndexAt(tabs, QPoint(170, 5)), -1);
    EXPECT_EQ(TabIndexAt(tabs, QPoint(10, 25)), -1);
    EXPECT_EQ(TabIndexAt({}, QPoint(0, 0)), -1);
}

TEST(TabStrip, TheAddButtonFollowsTheLastTabUntilThePanelEnds) {
    // Panel 400 wide, button 24: the button's left never passes 400 - 24 - 4 = 372.
    EXPECT_EQ(TabAddButtonPlace(200, 400, 24, 0), QPoint(204, 2));
    // The limit is compared with the end of the tabs before the gap of 4 is added: 372 still gives
    // 376, while 373 gives 372. The last argument moves the button down, always with 2 added.
    EXPECT_EQ(TabAddButtonPlace(372, 400, 24, 3), QPoint(376, 5));
    EXPECT_EQ(TabAddButtonPlace(373, 400, 24, 0), QPoint(372, 2));
    EXPECT_EQ(TabAddButtonPlace(900, 400, 24, 0), QPoint(372, 2));
}

TEST(TabStrip, AMovedTabKeepsItsDeck) {
    TScriptTabs tabs;
    // Tags start equal to positions, 0 to 3. Moving 0 to 2 gives the order 1, 2, 0, 3, and then
    // moving 3 to 0 gives 3, 1, 2, 0.
    for (int tab = 0; tab < 4; ++tab) tabs.Add();
    tabs.Move(0, 2);
    EXPECT_EQ(tabs.TagAt(0), 1);
    EXPECT_EQ(tabs.TagAt(1), 2);
    EXPECT_EQ(tabs.TagAt(2), 0);
    EXPECT_EQ(tabs.TagAt(3), 3);
    tabs.Move(3, 0);
    EXPECT_EQ(tabs.PositionOfTag(3), 0);
    EXPECT_EQ(tabs.PositionOfTag(0), 3);
    // A position without a tab moves nothing; closing after a move still renumbers by deck.
    tabs.Move(1, 9);
    EXPECT_EQ(tabs.TagAt(1), 1);
    // Close takes a position and returns the tag that stood there. Tag 3 was the highest, so the
    // others keep their numbers and the order becomes 1, 2, 0.
    EXPECT_EQ(tabs.Close(0), 3);
    EXPECT_EQ(tabs.TagAt(0), 1);
    EXPECT_EQ(tabs.TagAt(2), 0);
}

}  // namespace
}  // namespace tavomir
