// The side panels' text rules: button-bar rows, tag-list card numbers, log-line targets, data
// version differences and export names, and the built-in hint texts.
#include <gtest/gtest.h>

#include "ui/BuiltInHints.h"
#include "ui/SidePanelRules.h"
#include "ui/VersionLabels.h"

namespace tavomir {
namespace {

TEST(SidePanelRulesTest, BarRowsDivideTheHeightIntoTwentyTwoWithTheLastTakingTheRest) {
    struct TCase {
        int Height;
        int Row;
        TPanelRowPlace Place;
    };
    const TCase cases[] = {
        {660, 1, {4, 22}},   // r = 30, m = 4
        {660, 2, {34, 22}},  {660, 21, {604, 22}},
        {660, 22, {634, 22}},  // 660 - 21 * 30 - 8
        {675, 22, {634, 37}},  // r = 30 still: the last row gets the 15 pixels left over
        {100, 1, {0, 4}},      // no margin below 150 pixels
        {100, 22, {84, 16}},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(PanelRowPlace(testCase.Height, testCase.Row), testCase.Place) << testCase.Height << " row " << testCase.Row;
}

TEST(SidePanelRulesTest, ATagLineCarriesItsCardAfterTheLastBlank) {
    EXPECT_EQ(TagListCardNumber(QStringLiteral("CARD 7")), 7);
    EXPECT_EQ(TagListCardNumber(QStringLiteral("ATTACK (12) 007")), 7);
    EXPECT_EQ(TagListCardNumber(QStringLiteral("ATTACK 12")), 12);
    EXPECT_FALSE(TagListCardNumber(QStringLiteral("ATTACK (12) x")).has_value());
    EXPECT_FALSE(TagListCardNumber(QString()).has_value());
}

TEST(SidePanelRulesTest, ALogLineNamesAScriptLineAndTheValueInAngleBrackets) {
    const auto target = LogLineTarget(QStringLiteral("12: File not found <Pic.PNG>"), 20);
    ASSERT_TRUE(target.has_value());
    EXPECT_EQ(target->LineNumber, 12);
    EXPECT_EQ(target->Value, QStringLiteral("pic.png"));
    EXPECT_EQ(LogLineTarget(QStringLiteral("3: Unknown label"), 20)->Value, QString());
    for (const char* refused : {"12: past the script's end <a>", "Deck valid", "x12: no number <a>", "0: no line <a>", ""})
        EXPECT_FALSE(LogLineTarget(QString::fromLatin1(refused), 11).has_value()) << refused;
}

TEST(SidePanelRulesTest, ALogValueIsFoundFromTheFirstPlaceOfItsLine) {
    const QString script = QStringLiteral("IMAGE=1, pic.png\nTEXT=1, pic.png\nIMAGE=2, other.png");
    EXPECT_EQ(FindLogValue(script, QStringLiteral("TEXT=1, pic.png"), QStringLiteral("pic.png")), 25);
    EXPECT_EQ(FindLogValue(script, QStringLiteral("IMAGE=1, pic.png"), QStringLiteral("PIC.png")), 9);
    EXPECT_EQ(FindLogValue(script, QStringLiteral("IMAGE=2, other.png"), QStringLiteral("pic.png")), -1);
    EXPECT_EQ(FindLogValue(script, QStringLiteral("TEXT=1, pic.png"), QString()), -1);
}

// Two versions of three labels whose values differ for cards 2 and 7 only.
constexpr const char* ActiveVersion = "[NAME]=a|b|c|d|e|f|g|h\n[COST]=1|2|3|4|5|6|7|8\n[KIND]=x";
constexpr const char* ContextVersion = "[NAME]=a|B|c|d|e|f|G|h\n[COST]=1|2|3|4|5|6|7|8\n[KIND]=x";

TEST(VersionLabelsTest, TheDifferenceHoldsTheContextValuesOfTheDifferingCardsOnly) {
    const QString range = DiffLabelVersions(QString::fromLatin1(ContextVersion), QString::fromLatin1(ActiveVersion));
    EXPECT_EQ(range, QStringLiteral("2,7"));
    EXPECT_EQ(FilterLabelVersion(QString::fromLatin1(ContextVersion), range),
              QStringLiteral("[NAME]=B|G\n[COST]=2|7\n[KIND]="));
}

TEST(VersionLabelsTest, DifferencesFollowTheActiveVersionsValuesAndNames) {
    struct TCase {
        const char* Context;
        const char* Active;
        const char* Range;
    };
    const TCase cases[] = {
        {"A=1|2|3", "A=1|2|3", ""},
        {"A=1|2", "A=1|2|1|3", "4"},           // the context's values repeat
        {"a=1|2|3", "A=1|5|6", "2-3"},         // names ignore letter case
        {"B=1|2|3", "A=9|9|9", ""},            // a label only one side has is no difference
        {"A=1|2|3\nA=1|2|4", "A=1|2|3", "3"},  // every context line of the name counts
        {"A=1|2|3", "", ""},
    };
    for (const TCase& testCase : cases)
        EXPECT_EQ(DiffLabelVersions(QString::fromLatin1(testCase.Context), QString::fromLatin1(testCase.Active)),
                  QString::fromLatin1(testCase.Range))
            << testCase.Context << " / " << testCase.Active;
}

TEST(VersionLabelsTest, AnExportIsNamedAfterTheScriptAndTheVersionsTime) {
    EXPECT_EQ(VersionSheetName(QStringLiteral("14:03:59")), QStringLiteral("14_03_59"));
    EXPECT_EQ(VersionExportFileName(QStringLiteral("/cards/deck.txt"), QStringLiteral("/data/"), QStringLiteral("14:03:59")),
              QStringLiteral("/cards/deck_14_03_59.xlsx"));
    EXPECT_EQ(VersionExportFileName(QStringLiteral("/cards/deck.v2.tvm"), QStringLiteral("/data/"), QStringLiteral("09:00:00")),
              QStringLiteral("/cards/deck.v2_09_00_00.xlsx"));
    EXPECT_EQ(VersionExportFileName(QString(), QStringLiteral("/data/"), QStringLiteral("14:03:59")),
              QStringLiteral("/data/14_03_59.xlsx"));
}

// A panel shows the width set in a window of the designed width or wider; a narrower window
// takes twice its lack in proportion from the panel, down to what the panel's controls need.
TEST(SidePanelShownWidthTest, PanelsGiveUpWidthInANarrowWindowDownToTheirControlsNeeds) {
    const struct {
        int Wanted, Needed, Window;
        int Shown;
    } cases[] = {
        {217, 180, 1227, 217},  // designed width
        {217, 180, 1600, 217},  // wider
        {120, 60, 1016, 78},    // 120 x (2 x 1016 - 1227) / 1227, truncated
        {217, 180, 1016, 180},  // the controls' need
        {120, 60, 600, 60},     // far too narrow
        {100, 150, 1227, 150},  // set narrower than the controls need
    };
    for (const auto& entry : cases)
        EXPECT_EQ(SidePanelShownWidth(entry.Wanted, entry.Needed, entry.Window, 1227), entry.Shown)
            << entry.Wanted << " " << entry.Window;
}

TEST(BuiltInHintsTest, TwentyHintsEachWithItsBoldLead) {
    EXPECT_EQ(BuiltInHintText(1).left(26), QStringLiteral("<b>Hint:</b> as a start, y"));
    EXPECT_EQ(BuiltInHintText(12), QStringLiteral("<b>Hint:</b> you can get the same results as the \"Save images\" "
                                                  "button using the command SAVE in the script."));
    EXPECT_TRUE(BuiltInHintText(20).endsWith(QStringLiteral("always centered on the page.")));
    for (const int outside : {0, 21, -1}) EXPECT_TRUE(BuiltInHintText(outside).isEmpty()) << outside;
}

}  // namespace
}  // namespace tavomir
