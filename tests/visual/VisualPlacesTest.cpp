// Places and coordinates of the visual editor: percentages into view pixels and back, fractions of
// the card, the grid, line directions, and the VISUAL line's switches kept in the settings.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <limits>
#include <tuple>
#include <vector>

#include "platform/SettingsFile.h"
#include "visual/TVisualCoordinateFormat.h"
#include "visual/VisualParamItems.h"
#include "visual/VisualPlaces.h"

namespace tavomir {
namespace {

const TFloatRect CardArea{0, 0, 600, 900};

TEST(VisualCoordinateFormat, WritesPercentagesPlainOrAsFractions) {
    struct TCase {
        double Extent, Steps, Origin, Value;
        bool Snapped, Size;
        const char* Text;
    };
    const std::vector<TCase> cases = {
        {600, 10, 100, 75, false, false, "12.5%"},
        {600, 10, 100, 200, false, false, "{100/3}%"},
        {600, 10, 100, 400, false, false, "{200/3}%"},
        {700, 10, 100, 1, false, false, "{1/7}%"},
        {600, 10, 100, 100.5, false, false, "16.75%"},
        {600, 10, 100, 0, false, true, "0%"},
        {600, 10, 100, -60, false, false, "-10%"},
        // ORIGIN at 50 % draws every percentage at half its size: half the card is 100 %.
        {600, 10, 50, 300, false, false, "100%"},
        {600, 10, 50, 200, false, false, "{200/3}%"},
        {600, 4, 50, 130, true, false, "50%"},
        {600, 3, 200, 400, true, false, "{100/3}%"},
        // Snapped to the grid: 3 columns put 130 px on the first line at a third.
        {600, 3, 100, 130, true, false, "{100/3}%"},
        {600, 3, 100, 420, true, false, "{200/3}%"},
        {600, 4, 100, 130, true, false, "25%"},
        {600, 4, 100, 60, true, false, "0%"},
        // A size never snaps to nothing: one step instead.
        {600, 4, 100, 60, true, true, "25%"},
        {600, 3, 100, 20, true, true, "{100/3}%"},
        // A size that is not snapped may be 0.
        {600, 4, 100, 0, false, true, "0%"},
        // Float places of two-decimal percentages stay two decimals.
        {600, 10, 100, double(float(600 * 33.33 / 100)), false, false, "33.33%"},
        {900, 10, 100, double(float(900 * 12.34 / 100)), false, false, "12.34%"},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Text);
        const TVisualCoordinateFormat format(testCase.Extent, testCase.Steps, testCase.Origin);
        EXPECT_EQ(format.Format(testCase.Value, testCase.Snapped, testCase.Size), testCase.Text);
    }
}

TEST(VisualCoordinateFormat, PlacesBeyondAnyCardStayNumbers) {
    const TVisualCoordinateFormat format(600, 10, 100);
    EXPECT_EQ(format.Format(1e300, false, false), "1.66666666666667E299%");
    EXPECT_EQ(format.Format(1e20 / 3, false, false), "5.55555555555556E18%");
    EXPECT_EQ(format.Format(std::numeric_limits<double>::infinity(), false, false), "INF%");
    EXPECT_EQ(format.Format(std::numeric_limits<double>::quiet_NaN(), true, true), "NAN%");
}

TEST(VisualCoordinateFormat, ACardAreaWithoutWidthWritesZero) {
    EXPECT_EQ(TVisualCoordinateFormat(0, 10, 100).Format(50, false, false), "0%");
    EXPECT_EQ(TVisualCoordinateFormat(600, 0, 100).Format(75, true, false), "12.5%");
}

TEST(LineDirection, FromTwoPointsOrAPointAndAnExtent) {
    struct TCase {
        QStringList Items;
        bool TwoPoints;
        int Direction;
    };
    const std::vector<TCase> cases = {
        {{"1-5", "10%", "10%", "50%", "60%"}, true, 1},
        {{"1-5", "10%", "60%", "50%", "10%"}, true, 2},
        {{"1-5", "50%", "10%", "10%", "60%"}, true, 3},
        {{"1-5", "50%", "60%", "10%", "10%"}, true, 4},
        {{"1-5", "10%", "10%", "10%", "10%"}, true, 1},
        {{"1-5", "10%", "10%", "40%", "-5%"}, false, 2},
        {{"1-5", "10%", "10%", "-40%", "5"}, false, 3},
        {{"1-5", "10%", "10%", "-0.5", "-5%"}, false, 4},
        // Unreadable items count as 0.
        {{"1-5", "[X]", "{A}%", "-1%", "abc"}, true, 3},
        {{"1-5"}, true, 1},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Items.join(u',').toStdString());
        EXPECT_EQ(LineDirection(testCase.Items, 1, testCase.TwoPoints), testCase.Direction);
    }
}

TEST(RectFromParams, PlacesPlainPercentagesOnTheCardArea) {
    struct TCase {
        std::uint8_t Tool;
        const char* Params;
        std::optional<TFloatRect> Place;
    };
    const std::vector<TCase> cases = {
        {29, "1-10,10%,10%,20%,20%,#FF0000", TFloatRect{60, 90, 180, 270}},
        {29, "1-10,0,0,100%,100%", TFloatRect{0, 0, 600, 900}},
        {29, "1-10, 10% , 10%%,20%,20%", TFloatRect{60, 90, 180, 270}},
        {24, "1-10,50%,10%,10%,60%,#000000", TFloatRect{300, 90, 60, 540}},
        {38, "1-10,10%,10%,50%,50%,5%", TFloatRect{60, 90, 300, 450}},
        {25, "1-10,50%,60%,-40%,-50%", TFloatRect{300, 540, 60, 90}},
        {36, "1-10,Hello,10%,10%,50%,10%", TFloatRect{60, 90, 360, 180}},
        {36, "1-10,\"a, b\",10%,10%,50%,10%", TFloatRect{60, 90, 360, 180}},
        // Anything but a plain percentage or 0 leaves the place to the drawing.
        {29, "1-10,1,10%,20%,20%", std::nullopt},
        {29, "1-10,{100/3}%,10%,20%,20%", std::nullopt},
        {29, "1-10,[X],10%,20%,20%", std::nullopt},
        {29, "1-10,10%,10%,20%", std::nullopt},
        // Tools that take no place from their parameters.
        {2, "1-10,#FF0000", std::nullopt},
        {8, "Arial,12,10%,10%,10%", std::nullopt},
    };
    for (const TCase& testCase : cases) {
        SCOPED_TRACE(testCase.Params);
        EXPECT_EQ(RectFromParams(testCase.Tool, testCase.Params, CardArea), testCase.Place);
    }
    // With ORIGIN percentages the place is where the build draws it.
    EXPECT_EQ(RectFromParams(29, "1,10%,10%,20%,20%", CardArea, 50, 200), (TFloatRect{30, 180, 90, 540}));
    // The card area's corner is where percentages start.
    EXPECT_EQ(RectFromParams(29, "1,10%,10%,20%,20%", TFloatRect{5, 7, 605, 907}), (TFloatRect{65, 97, 185, 277}));
}

TEST(CardRectToView, ScalesCardPixelsOntoTheCardArea) {
    EXPECT_EQ(CardRectToView(CardArea, TRectLTRB{75, 150, 300, 525}, QSize(750, 1050)),
              (TFloatRect{60, float(150 * 900.0 / 1050), 240, 450}));
    EXPECT_EQ(CardRectToView(TFloatRect{10, 20, 70, 110}, TRectLTRB{0, 0, 30, 45}, QSize(60, 90)),
              (TFloatRect{10, 20, 40, 65}));
    // A card without pixels maps everything onto the whole card area.
    EXPECT_EQ(CardRectToView(CardArea, TRectLTRB{1, 2, 3, 4}, QSize(0, 0)), CardArea);
}

TEST(VisualParamItems, SplitJoinAndLabelReferences) {
    TParamItems items = SplitParamItems("LABELRANGE([K], 2), \"a, b\" ,c,\"say \"\"hi\"\"\"");
    EXPECT_EQ(items.Values, (QStringList{"LABELRANGE([K]", "2)", "a, b", "c", "say \"hi\""}));
    EXPECT_EQ(items.Written, (QStringList{"LABELRANGE([K]", "2)", "\"a, b\"", "c", "\"say \"\"hi\"\"\""}));
    JoinParamItems(items, 1);
    EXPECT_EQ(items.Values.front(), "LABELRANGE([K],2)");
    EXPECT_EQ(items.WrittenFrom(1), "\"a, b\",c,\"say \"\"hi\"\"\"");
    QStringList closing{"LABELRANGE([K]", ")", "x"};
    JoinParamItems(closing, 1);
    EXPECT_EQ(closing, (QStringList{"LABELRANGE([K])", "x"}));
    // An open parenthesis takes in the items up to the one that closes it, or all of them.
    for (const auto& [params, first, rest] : std::vector<std::tuple<QString, QString, QString>>{
             {"LABELRANGE([K],2),1%,2%", "LABELRANGE([K],2)", "1%,2%"},
             {"LABELRANGE([K],a,b,),x", "LABELRANGE([K],a,b)", "x"},
             {"f(a,b,c", "f(a,b,c", ""},
             {"(,)", "()", ""},
             {"f(x),y", "f(x)", "y"},
             {"plain,y", "plain", "y"},
         }) {
        TParamItems joined = SplitParamItems(params);
        JoinOpenFirstItem(joined);
        EXPECT_EQ(joined.Values.front(), first);
        EXPECT_EQ(joined.WrittenFrom(1), rest);
    }
    EXPECT_TRUE(SplitParamItems("").Values.isEmpty());
    EXPECT_EQ(SplitParamItems(",").Values, (QStringList{"", ""}));

    EXPECT_EQ(ReplaceLabelRefs("[Names],x,[NAMES] and [COST],[OTHER]", {"[NAMES]", "[COST]"}),
              "{NAMES?},x,{NAMES?} and {COST?},[OTHER]");
}

}  // namespace
}  // namespace tavomir
