// The visual editor's frames page without a window: frame groups that hand objects over to the
// frame of the same name, an object placed in a frame, and a frame deleted from the block.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "visual/TVisualEditorState.h"
#include "visual/VisualFrameNames.h"

namespace tavomir {
namespace {

// A 6 x 9 cm card of 600 x 900 pixels shown 1:1, with the frames A/title, B/title and B/body and
// one rectangle in A/title, one in B/body and one without frame.
class VisualFrames : public ::testing::Test {
protected:
    // The order of the frame lines sets the frame indexes used below: A/title is 0, B/title 1 and
    // B/body 2.
    void SetUp() override {
        State.SetCardSizePx(600, 900);
        State.SetCardArea(600, 900);
        State.CreateBackgroundObjects();
        State.SetCardCount(3);
        State.LoadVisualBlock(QStringLiteral("<A/title>=10%,10%,50%,20%\r\n<B/title>=20%,60%,40%,10%\r\n"
                                             "<B/body>=0%,0%,100%,50%\r\n"
                                             "RECTANGLE=1-3,<A/title>,#FF0000\r\n"
                                             "RECTANGLE=1-3,<B/body>,#00FF00\r\n"
                                             "RECTANGLE=1-3,5%,5%,10%,10%,#0000FF\r\n"));
    }
    TVisualObject& Command(int line) { return *State.Commands().at(static_cast<std::size_t>(line)).Object; }
    // The object must have a layer, since the result of Layer() is dereferenced unchecked.
    static TFloatRect PlaceOf(const TVisualObject& object) { return object.Layer()->Location; }
    std::vector<bool> Checks() const {
        std::vector<bool> checks;
        for (const TVisualFrame& frame : State.Frames()) checks.push_back(frame.Checked);
        return checks;
    }

    TDeck Deck;
    TVisualEditorState State{Deck};
};

TEST(VisualFrameNames, TheGroupIsThePartBeforeTheFirstSlash) {
    EXPECT_EQ(FrameNameSuffix(QStringLiteral("A/title")), "title");
    // Only the first slash splits, so later ones stay in the suffix; a name without a slash is
    // returned whole.
    EXPECT_EQ(FrameNameSuffix(QStringLiteral("A/b/c")), "b/c");
    EXPECT_EQ(FrameNameSuffix(QStringLiteral("title")), "title");
    EXPECT_TRUE(InFrameGroup(QStringLiteral("B/title"), QStringLiteral("B")));
    // The group has to match the whole part before the slash, so "BB" is not in "B". A bare name
    // without a slash belongs to no group, and an empty group name matches nothing.
    EXPECT_FALSE(InFrameGroup(QStringLiteral("BB/title"), QStringLiteral("B")));
    EXPECT_FALSE(InFrameGroup(QStringLiteral("B"), QStringLiteral("B")));
    EXPECT_FALSE(InFrameGroup(QStringLiteral("/title"), QString()));
}

TEST_F(VisualFrames, ChoosingAGroupChecksItsFramesAndLeavesTheObjectsWithoutTakeOver) {
    ASSERT_EQ(State.Frames().size(), 3U);
    ASSERT_EQ(State.FrameGroups().Items, QStringList({"A", "B"}));
    const TFloatRect before = PlaceOf(Command(0));
    // With false as the second argument only the check marks change, so the list of moved objects
    // is empty and the rectangle stays in A/title.
    EXPECT_TRUE(State.ChooseFrameGroup(QStringLiteral("B"), false).empty());
    EXPECT_EQ(Checks(), std::vector<bool>({false, true, true}));
    EXPECT_EQ(Command(0).FrameIndex(), 0);
    EXPECT_EQ(PlaceOf(Command(0)), before);
    State.CheckAllFrames();
    EXPECT_EQ(Checks(), std::vector<bool>({true, true, true}));
}

TEST_F(VisualFrames, TakingOverMovesAnObjectOfATitleFrameOntoTheChosenGroupsTitle) {
    const std::vector<TVisualObject*> moved = State.ChooseFrameGroup(QStringLiteral("B"), true);
    // The green rectangle is listed although it was already in B/body: the result holds the
    // objects placed in the chosen group's frames, not just those that changed frame.
    EXPECT_EQ(moved, std::vector<TVisualObject*>({&Command(0), &Command(1)}));
    EXPECT_EQ(Command(0).FrameIndex(), 1);
    // B/title is 20%,60%,40%,10% of 600 x 900: left 120, top 540, width 240 and height 90, which
    // gives right 360 and bottom 630.
    EXPECT_EQ(PlaceOf(Command(0)), (TFloatRect{120, 540, 360, 630}));
    EXPECT_EQ(Command(1).FrameIndex(), 2);
    EXPECT_EQ(PlaceOf(Command(1)), (TFloatRect{0, 0, 600, 450}));
    // An object without a frame has no name to match and is left alone.
    EXPECT_EQ(Command(2).FrameIndex(), -1);
    // The block is written with the frame name in capitals, though it was loaded as "B/title".
    EXPECT_TRUE(State.GetVisualBlock().contains(QStringLiteral("RECTANGLE=1-3,<B/TITLE>,#FF0000")))
        << State.GetVisualBlock().toStdString();
}

// The card bitmap's pixels are rounded first, then the view's: a card of 708 pixels on a card
// area of 600 puts 33.3 % at round(round(235.76) x 600 / 708) = 200.
TEST_F(VisualFrames, AnObjectPlacedInAFrameIsRoundedOnTheCardBitmapFirst) {
    State.SetCardSizePx(708, 1063);
    TFrameCoo frame;
    frame.SetX(33.3);
    frame.SetY(10);
    frame.SetW(33.3);
    frame.SetH(50);
    State.PlaceObjectInFrame(Command(2), frame);
    // Vertically, 10 % of 1063 is 106.3, rounded to 106, and 106 x 900 / 1063 = 89.7 becomes 90.
    // The bottom edge at 60 % is 637.8, rounded to 638, which becomes 540.
    EXPECT_EQ(PlaceOf(Command(2)), (TFloatRect{200, 90, 400, 540}));
}

TEST_F(VisualFrames, ADeletedFrameLeavesTheBlockAndItsObjectKeepsThePlaceWithoutIt) {
    const std::size_t objectsBefore = State.Objects().size();
    // Taken before the deletion, because afterwards the front of the list is B/title.
    TVisualObject* deleted = State.Frames().front().Object;
    ASSERT_TRUE(State.DeleteFrame(deleted));
    // A rectangle is not a frame, so the call returns false and removes nothing; the object count
    // below drops by one only.
    EXPECT_FALSE(State.DeleteFrame(&Command(0)));
    EXPECT_EQ(State.Objects().size(), objectsBefore - 1);
    ASSERT_EQ(State.Frames().size(), 2U);
    // The red rectangle's frame is gone, so its index becomes -1 rather than pointing at the frame
    // that moved into position 0.
    EXPECT_EQ(Command(0).FrameIndex(), -1);
    // B/body moved up to position 1, and its object with it.
    EXPECT_EQ(Command(1).FrameIndex(), 1);
    // The remaining frames are renumbered without a gap: each frame object's own index and frame
    // index must equal its position in the list, or objects would refer to the wrong frame.
    for (int position = 0; position < 2; ++position) {
        EXPECT_EQ(State.Frames()[position].Object->Index(), position);
        EXPECT_EQ(State.Frames()[position].Object->FrameIndex(), position);
    }
    EXPECT_EQ(State.FrameBoxNames(), QStringList({"B/TITLE", "B/BODY"}));
    // Group A had a single frame, so the group disappears with it.
    EXPECT_EQ(State.FrameGroups().Items, QStringList({"B"}));
    const QString block = State.GetVisualBlock();
    EXPECT_FALSE(block.contains(QStringLiteral("<A/TITLE>"))) << block.toStdString();
    // The rectangle's place is now written out with the deleted frame's percentages, so it still
    // covers 10%,10%,50%,20%.
    EXPECT_TRUE(block.contains(QStringLiteral("RECTANGLE=1-3,10%,10%,50%,20%,#FF0000"))) << block.toStdString();
    EXPECT_TRUE(block.contains(QStringLiteral("RECTANGLE=1-3,<B/BODY>,#00FF00"))) << block.toStdString();
}

TEST_F(VisualFrames, GroupNamesAreTheDistinctObjectGroupsSorted) {
    Command(0).SetGroup(QStringLiteral("zeta"));
    Command(1).SetGroup(QStringLiteral("alpha"));
    Command(2).SetGroup(QStringLiteral("zeta"));
    // "zeta" is set on two objects but listed once, and the order is alphabetical rather than that
    // of the lines.
    EXPECT_EQ(State.GroupNames(), QStringList({"alpha", "zeta"}));
}

}  // namespace
}  // namespace tavomir
