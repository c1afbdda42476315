// Aligning and distributing the visual editor's groups, the position buttons' places, the rulers'
// ticks and the tool box's default lines, without a window.
#include <gtest/gtest.h>

#include <QString>

#include <optional>
#include <vector>

#include "deck/TDeck.h"
#include "visual/TVisualEditorState.h"
#include "visual/VisualGroupArrangement.h"
#include "visual/VisualGroups.h"
#include "visual/VisualRuler.h"
#include "visual/VisualToolDefaults.h"
#include "visual/VisualToolNumbers.h"

namespace tavomir {
namespace {

using TPlaces = std::vector<std::optional<TFloatRect>>;

// A member of width 2 x halfWidth round the centre, 10 high at the top.
TFloatRect AroundX(float center, float halfWidth) { return {center - halfWidth, 0, center + halfWidth, 10}; }

TEST(VisualGroupDistribution, LeavesOutTheLaterOfTwoEqualCentresAndSpreadsTheRest) {
    // Rounded centres 10, 30, 30 and 90: the second 30 takes no part; the three left count.
    const std::vector<TFloatRect> members = {AroundX(10, 5), AroundX(30, 4), AroundX(30.4F, 2), AroundX(90, 10)};
    // The result has one entry per member in the order given. An entry without a value means that
    // the member stays where it is, which holds for the first and last by centre and for one left
    // out as a duplicate.
    const TPlaces places = DistributeGroup(true, members);
    ASSERT_EQ(places.size(), 4U);
    EXPECT_FALSE(places[0]);
    EXPECT_FALSE(places[2]);
    EXPECT_FALSE(places[3]);
    ASSERT_TRUE(places[1]);
    // start = left of the first (5), end = right of the last (100): the middle centre is halfway.
    EXPECT_FLOAT_EQ((places[1]->Left + places[1]->Right) / 2, 52.5F);
    // Only the centre moves: the width of 8 and the vertical place are those of the member passed
    // in.
    EXPECT_FLOAT_EQ(places[1]->Right - places[1]->Left, 8);
    EXPECT_FLOAT_EQ(places[1]->Top, 0);
}

TEST(VisualGroupDistribution, OrdersByCentreNotByListAndWorksVertically) {
    // Listed out of order; vertical centres 80, 0, 35 and 50 after rounding.
    const std::vector<TFloatRect> members = {{0, 70, 5, 90}, {0, -5, 5, 5}, {0, 33, 5, 37}, {0, 48, 5, 52}};
    // Sorted by centre, the members are 1, 2, 3 and 0. Member 1 gives the start, its top at -5,
    // and member 0 the end, its bottom at 90.
    const TPlaces places = DistributeGroup(false, members);
    // start -5, end 90, three steps of 95 / 3: the second and third centres.
    ASSERT_TRUE(places[2] && places[3]);
    // The outer two stay although they stand first in the list; results are still indexed by list
    // position, not by sorted order.
    EXPECT_FALSE(places[0]);
    EXPECT_FALSE(places[1]);
    // One step is 31.67, so the centre goes from 35 to 26.67, and the next one from 50 to 58.33.
    EXPECT_NEAR((places[2]->Top + places[2]->Bottom) / 2, -5 + 95.0 / 3, 1e-4);
    EXPECT_NEAR((places[3]->Top + places[3]->Bottom) / 2, -5 + 2 * 95.0 / 3, 1e-4);
    EXPECT_FLOAT_EQ(places[3]->Left, 0);
}

TEST(VisualGroupDistribution, TwoMembersOrTwoDistinctCentresStay) {
    // There must be a member between two outer ones. In the second list 10 and 10.2 both round to
    // 10, which leaves only two distinct centres. For the empty list the inner loop does not run,
    // so it only shows that no entries come back.
    for (const std::vector<TFloatRect>& members :
         {std::vector<TFloatRect>{AroundX(10, 5), AroundX(70, 5)},
          std::vector<TFloatRect>{AroundX(10, 5), AroundX(10.2F, 5), AroundX(70, 5)}, std::vector<TFloatRect>{}}) {
        for (const auto& place : DistributeGroup(true, members)) EXPECT_FALSE(place);
    }
}

TEST(VisualGroupAlignment, EdgesMoveOnlyTheMembersThatDifferAndCentresMoveAll) {
    // The outermost edges are left 0, top 5, right 80 and bottom 40; each edge alignment moves the
    // others onto one of these and keeps their size. For Top, the first member goes from 20-40 to
    // 5-25.
    const std::vector<TFloatRect> members = {{10, 20, 30, 40}, {50, 5, 60, 25}, {0, 5, 80, 15}};
    struct TCase {
        TGroupAlignment Alignment;
        std::vector<std::optional<TFloatRect>> Expected;
    };
    const std::vector<TCase> cases = {
        {TGroupAlignment::Top, {TFloatRect{10, 5, 30, 25}, std::nullopt, std::nullopt}},
        {TGroupAlignment::Bottom, {std::nullopt, TFloatRect{50, 20, 60, 40}, TFloatRect{0, 30, 80, 40}}},
        {TGroupAlignment::Left, {TFloatRect{0, 20, 20, 40}, TFloatRect{0, 5, 10, 25}, std::nullopt}},
        {TGroupAlignment::Right, {TFloatRect{60, 20, 80, 40}, TFloatRect{70, 5, 80, 25}, std::nullopt}},
        // Horizontal centres 20, 55 and 40: mean 115 / 3.
        {TGroupAlignment::CenterHorizontal,
         {TFloatRect{115.0F / 3 - 10, 20, 115.0F / 3 + 10, 40}, TFloatRect{115.0F / 3 - 5, 5, 115.0F / 3 + 5, 25},
          TFloatRect{115.0F / 3 - 40, 5, 115.0F / 3 + 40, 15}}},
        // Vertical centres 30, 15 and 10: mean 55 / 3.
        {TGroupAlignment::CenterVertical,
         {TFloatRect{10, 55.0F / 3 - 10, 30, 55.0F / 3 + 10}, TFloatRect{50, 55.0F / 3 - 10, 60, 55.0F / 3 + 10},
          TFloatRect{0, 55.0F / 3 - 5, 80, 55.0F / 3 + 5}}},
    };
    for (const TCase& test : cases) {
        const TPlaces places = AlignGroup(test.Alignment, members);
        ASSERT_EQ(places.size(), test.Expected.size());
        for (std::size_t index = 0; index < places.size(); ++index) {
            // Checked with ASSERT before the places are read, because dereferencing an empty
            // optional is undefined.
            ASSERT_EQ(places[index].has_value(), test.Expected[index].has_value()) << int(test.Alignment) << " " << index;
            if (!places[index]) continue;
            // A tolerance is needed because means such as 115 / 3 have no exact float value.
            EXPECT_NEAR(places[index]->Left, test.Expected[index]->Left, 1e-4) << int(test.Alignment) << " " << index;
            EXPECT_NEAR(places[index]->Top, test.Expected[index]->Top, 1e-4) << int(test.Alignment) << " " << index;
            EXPECT_NEAR(places[index]->Right, test.Expected[index]->Right, 1e-4) << int(test.Alignment) << " " << index;
            EXPECT_NEAR(places[index]->Bottom, test.Expected[index]->Bottom, 1e-4) << int(test.Alignment) << " " << index;
        }
    }
}

TEST(VisualPositionButtons, ClickPlacesAndRightReleaseExtends) {
    // An object of 100 x 50 at (40, 30) on a card area of 600 x 900.
    const TFloatRect place{40, 30, 140, 80};
    struct TCase {
        const char* Caption;
        TFloatRect Aligned;
        TFloatRect Extended;
    };
    // The first letter of a caption is the vertical position and the second the horizontal one,
    // with "x" leaving that axis alone when aligning. When extending, the named edges go to the
    // card's edges and the opposite ones stay, so "TR" turns 40-140 across into 40-600. A "C"
    // beside an edge letter changes nothing on its axis, but "CC" fills the card, "Cx" its height
    // and "xC" its width.
    const std::vector<TCase> cases = {
        {"TL", {0, 0, 100, 50}, {0, 0, 140, 80}},
        {"TC", {250, 0, 350, 50}, {40, 0, 140, 80}},
        {"TR", {500, 0, 600, 50}, {40, 0, 600, 80}},
        {"CL", {0, 425, 100, 475}, {0, 30, 140, 80}},
        {"CC", {250, 425, 350, 475}, {0, 0, 600, 900}},
        {"CR", {500, 425, 600, 475}, {40, 30, 600, 80}},
        {"BL", {0, 850, 100, 900}, {0, 30, 140, 900}},
        {"BC", {250, 850, 350, 900}, {40, 30, 140, 900}},
        {"BR", {500, 850, 600, 900}, {40, 30, 600, 900}},
        {"Cx", {40, 425, 140, 475}, {40, 0, 140, 900}},
        {"xC", {250, 30, 350, 80}, {0, 30, 600, 80}},
    };
    for (const TCase& test : cases) {
        EXPECT_EQ(AlignedToCard(QString::fromLatin1(test.Caption), place, 600, 900), test.Aligned) << test.Caption;
        EXPECT_EQ(ExtendedToCard(QString::fromLatin1(test.Caption), place, 600, 900), test.Extended) << test.Caption;
    }
}

TEST(VisualGroups, ToggleCycleAndToggleAll) {
    // Toggling clears the group only if it is the same one; a different group is replaced, not
    // cleared first.
    EXPECT_EQ(ToggledGroup(QString(), QStringLiteral("One")), u"One");
    EXPECT_EQ(ToggledGroup(QStringLiteral("One"), QStringLiteral("One")), QString());
    EXPECT_EQ(ToggledGroup(QStringLiteral("Two"), QStringLiteral("One")), u"One");
    const QStringList names = {QStringLiteral("A"), QStringLiteral("One"), QStringLiteral("Two")};
    // The cycle runs from no group through the names and back to no group after the last. A name
    // that is not in the list starts again at the first.
    EXPECT_EQ(NextGroupInCycle(QString(), names), u"A");
    EXPECT_EQ(NextGroupInCycle(QStringLiteral("One"), names), u"Two");
    EXPECT_EQ(NextGroupInCycle(QStringLiteral("Two"), names), QString());
    EXPECT_EQ(NextGroupInCycle(QStringLiteral("Gone"), names), u"A");

    // Two objects with a layer and a definition without one.
    TVisualObject first, second, definition;
    // Having a layer is what makes an object count here, so the definition is passed over even
    // though it has a group.
    first.SetLayer(TVisualLayer{});
    second.SetLayer(TVisualLayer{});
    second.SetGroup(QStringLiteral("One"));
    definition.SetGroup(QStringLiteral("Two"));
    // The commands hold pointers to the local objects, so changes made through the list show up in
    // first, second and definition.
    const std::vector<TVisualCommand> commands = {{&first}, {&second}, {&definition}};
    // As long as one layered object is outside the group, the call adds the missing ones. It
    // returns only the objects it changed, so second, already in "One", is not listed.
    EXPECT_EQ(ToggleGroupAll(commands, QStringLiteral("One")), std::vector<TVisualObject*>{&first});
    EXPECT_EQ(first.Group(), u"One");
    EXPECT_EQ(GroupMembers(commands, QStringLiteral("One")), (std::vector<TVisualObject*>{&first, &second}));
    // Every layered object in "One" already: all of them lose their group, the definition keeps its.
    EXPECT_EQ(ToggleGroupAll(commands, QStringLiteral("One")), (std::vector<TVisualObject*>{&first, &second}));
    EXPECT_EQ(first.Group(), QString());
    EXPECT_EQ(second.Group(), QString());
    EXPECT_EQ(definition.Group(), u"Two");
}

TEST(VisualRuler, TicksAtTenthsHalvesAndNumberedUnits) {
    // 2 cm over 200 view pixels, 40 pixels thick.
    const std::vector<TRulerTick> ticks = RulerTicks(40, 200, 2);
    // The ticks come in three runs: 20 tenths, 4 halves and 2 units. Halves that fall on a whole
    // unit are still included, so a position can occur more than once, with different lengths.
    ASSERT_EQ(ticks.size(), 20U + 4U + 2U);
    // A tick sits on the last pixel of its interval: a tenth is 10 pixels, so the first is at 10 -
    // 1 = 9. Lengths are a quarter, a third and half of the thickness, here 10, 13 and 20. The
    // last field is the number to show, 0 for ticks without one.
    EXPECT_EQ(ticks[0], (TRulerTick{9, 10, 0}));
    EXPECT_EQ(ticks[19], (TRulerTick{199, 10, 0}));
    EXPECT_EQ(ticks[20], (TRulerTick{49, 13, 0}));
    EXPECT_EQ(ticks[24], (TRulerTick{99, 20, 1}));
    EXPECT_EQ(ticks[25], (TRulerTick{199, 20, 2}));
    // 2.54 cm (one inch shown in cm) over 254 pixels: 25 tenths, 5 halves, 2 units; halves round
    // to even (254 x 1 / 5.08 = 50).
    const std::vector<TRulerTick> inch = RulerTicks(20, 254, 2.54);
    ASSERT_EQ(inch.size(), 25U + 5U + 2U);
    // Index 25 is the first half, after the 25 tenths: 50 - 1 = 49.
    EXPECT_EQ(inch[25].Position, 49);
    // The second unit ends at 254 x 2 / 2.54 = 200, so its tick is at 199. The remaining 0.54 cm
    // gets no numbered tick.
    EXPECT_EQ(inch.back(), (TRulerTick{199, 10, 2}));
    // Without an extent in units or in pixels there is no scale, and the list is empty instead of
    // dividing by zero.
    EXPECT_TRUE(RulerTicks(20, 254, 0).empty());
    EXPECT_TRUE(RulerTicks(20, 0, 3).empty());
}

TEST(VisualRuler, PictureIsWhiteWithBlackTicksFromTheOuterEdge) {
    const QImage horizontal = RulerPicture(40, true, 200, 2);
    ASSERT_EQ(horizontal.size(), QSize(200, 40));
    EXPECT_EQ(horizontal.pixel(99, 0), qRgb(0, 0, 0));
    // The end pixel is drawn too: a tick of length 20 covers rows 0 to 20, and the tenth at 9 with
    // length 10 is black at row 10 and white at row 11.
    EXPECT_EQ(horizontal.pixel(99, 20), qRgb(0, 0, 0));
    EXPECT_EQ(horizontal.pixel(99, 39), qRgb(255, 255, 255));
    EXPECT_EQ(horizontal.pixel(9, 10), qRgb(0, 0, 0));
    EXPECT_EQ(horizontal.pixel(9, 11), qRgb(255, 255, 255));
    // For the vertical ruler the length runs down and the ticks run across from the left edge.
    // With 300 pixels for 3 units the second unit ends at 200, so its tick is in row 199.
    const QImage vertical = RulerPicture(40, false, 300, 3);
    ASSERT_EQ(vertical.size(), QSize(40, 300));
    EXPECT_EQ(vertical.pixel(0, 199), qRgb(0, 0, 0));
    EXPECT_EQ(vertical.pixel(39, 199), qRgb(255, 255, 255));
    // A ruler without thickness gives a null image, so callers must allow for one.
    EXPECT_TRUE(RulerPicture(0, true, 200, 2).isNull());
}

TEST(VisualToolDefaults, LinesOfDrawingsTextsAndDefinitions) {
    const TPlacementCursor place = [](int width, int height) { return QStringLiteral("0%,0%,%1%,%2%").arg(width).arg(height); };
    struct TCase {
        std::uint8_t Tool;
        const char* FullParams;
        const char* Others;
        const char* Data;
        int Replay;
        int Direction;
    };
    // A full line is the range, the data for tools that take some, the place and then the other
    // parameters. Empty data still takes up its item, hence the two commas for Icons and Image;
    // without them the place would be read one item too early. Layer, HtmlFont and EndLayer have
    // no range or place, so their full line is empty and anything they need is in the other
    // parameters.
    const std::vector<TCase> cases = {
        {VisualToolNo::Rectangle, "1-3,0%,0%,20%,20%,#000000", "#000000", "", -1, 0},
        {VisualToolNo::Button, "1-3,0%,0%,20%,20%,5%,I", "5%,I", "", -1, 0},
        {VisualToolNo::Grid, "1-3,0%,0%,100%,20%,#000000,1%,4,4", "#000000,1%,4,4", "", -1, 0},
        {VisualToolNo::Line, "1-3,0%,0%,100%,100%,#000000", "#000000", "", -1, 1},
        {VisualToolNo::Text, "1-3,TEXT,0%,0%,100%,20%", "", "TEXT", 7, 0},
        {VisualToolNo::Symbol, "1-3,INF,0%,0%,20%,20%,#000000", "#000000", "INF", 7, 0},
        {VisualToolNo::Icons, "1-3,,0%,0%,100%,20%,5%,5%", "5%,5%", "", 7, 0},
        {VisualToolNo::Image, "1-3,,0%,0%,100%,20%", "", "", -1, 0},
        {VisualToolNo::RtfText, "1-3,RTFTEXT,0%,0%,100%,20%", "", "RTFTEXT", -1, 0},
        {VisualToolNo::Layer, "", "100", "", -1, 0},
        {VisualToolNo::HtmlFont, "", "FontName,Arial,32,,#000000", "", -1, 0},
        {VisualToolNo::EndLayer, "", "", "", -1, 0},
    };
    for (const TCase& test : cases) {
        // The replay index 7 is passed for every tool, but only Text, Symbol and Icons keep it;
        // the other rows expect -1.
        const std::optional<TVisualObjectRequest> request = ToolDefaultRequest(test.Tool, QStringLiteral("1-3"), 7, place);
        ASSERT_TRUE(request) << int(test.Tool);
        EXPECT_EQ(request->FullParams, QString::fromLatin1(test.FullParams)) << int(test.Tool);
        EXPECT_EQ(request->OtherParams, QString::fromLatin1(test.Others)) << int(test.Tool);
        EXPECT_EQ(request->Data, QString::fromLatin1(test.Data)) << int(test.Tool);
        EXPECT_EQ(request->ReplayIndex, test.Replay) << int(test.Tool);
        // Line is the one row with a direction, 1, and the rest expect 0.
        EXPECT_EQ(request->Direction, test.Direction) << int(test.Tool);
        // The range is set even for tools whose full line leaves it out.
        EXPECT_EQ(request->Range, u"1-3");
        EXPECT_EQ(request->CardNumber, 1);
        EXPECT_EQ(request->FrameIndex, -1);
        EXPECT_TRUE(request->Comment.isEmpty());
    }
    // Tool number 0 has no default line and gives no request, so a caller has to test the result
    // before using it.
    EXPECT_FALSE(ToolDefaultRequest(0, QStringLiteral("1-3"), 0, place));
    int tools = 0;
    // Of the numbers 0 to 44, 39 give a request and six do not. Giving another of these numbers a
    // default line, or taking one away, changes this count.
    for (std::uint8_t tool = 0; tool < 45; ++tool) tools += ToolDefaultRequest(tool, QStringLiteral("1"), 0, place) ? 1 : 0;
    EXPECT_EQ(tools, 39);
}

}  // namespace
}  // namespace tavomir
