// Dragging and snapping in the visual editor without a window: the grid arithmetic, the selection
// frame's handles, and the objects that follow a drag (group, frame) with their snap switches.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "visual/TFrameCoo.h"
#include "visual/TSelectionHandles.h"
#include "visual/TSelectionMoves.h"
#include "visual/TVisualObject.h"
#include "visual/TVisualSnap.h"
#include "visual/VisualCardArea.h"

namespace tavomir {

// GoogleTest finds this through the namespace of TFloatRect, so it has to stand in tavomir itself.
// Inside the unnamed namespace below it would not be found, and failures would show raw bytes.
void PrintTo(const TFloatRect& place, std::ostream* out) {
    *out << "(" << place.Left << ", " << place.Top << ", " << place.Right << ", " << place.Bottom << ")";
}

namespace {

TEST(TVisualSnap, ReleasedPositionSnapsToTheGridAndKeepsTheSize) {
    const TVisualSnap grid(600, 900, 3, 3);  // steps of 200 x 300
    // The top left corner goes to the nearest grid point and the size is carried along: 130 of 200
    // rounds up to 200, 100 of 300 rounds down to 0, and the 50 x 50 size stays.
    EXPECT_EQ(grid.SnapPosition({130, 100, 180, 150}), (TFloatRect{200, 0, 250, 50}));
    EXPECT_EQ(grid.SnapPosition({-90, 160, 10, 260}), (TFloatRect{0, 300, 100, 400}));
}

TEST(TVisualSnap, SizeGridGivesWholeStepsNeverZeroAndShiftMakesASquare) {
    const TVisualSnap grid(600, 600, 10, 10);
    // Each step is 60 pixels. The width of 4 would round to nothing and is raised to one step,
    // giving a right side of 70, while the height of 95 rounds to two steps, giving a bottom of
    // 140.
    EXPECT_EQ(grid.AdjustDragStep({10, 20, 14, 115}, true, false), (TFloatRect{10, 20, 70, 140}));
    EXPECT_EQ(grid.AdjustDragStep({10, 20, 14, 115}, false, false), (TFloatRect{10, 20, 14, 115}));
    // The square takes the longer side, so 100 x 30 becomes 100 x 100 and, in the next line, 30 x
    // 70 becomes 70 x 70. The top left corner stays.
    EXPECT_EQ(grid.AdjustDragStep({10, 20, 110, 50}, false, true), (TFloatRect{10, 20, 110, 120}));
    EXPECT_EQ(grid.AdjustDragStep({10, 20, 40, 90}, false, true), (TFloatRect{10, 20, 80, 90}));
    // Snapped first, then squared: 95 x 14 becomes 120 x 60, then 120 x 120.
    EXPECT_EQ(grid.AdjustDragStep({0, 0, 95, 14}, true, true), (TFloatRect{0, 0, 120, 120}));
}

TEST(TVisualSnap, StepCountsBelowOneCountAsOne) {
    const TVisualSnap grid(600, 900, 0, -4);
    EXPECT_DOUBLE_EQ(grid.StepWidth(), 600);
    EXPECT_DOUBLE_EQ(grid.StepHeight(), 900);
    // Percentages come out whole: 200 of 600 is 33.3 and gives 33.
    EXPECT_EQ(grid.PixelsToPercentX(200), 33);
    EXPECT_EQ(grid.PixelsToPercentY(450), 50);
}

TEST(VisualCardArea, IsAHundredPixelsACmWhenTheCardFitsAndWholeHundredsOtherwise) {
    EXPECT_EQ(VisualCardArea(6, 9, 800, 1000, 17), QSizeF(600, 900));
    // A board 63 x 88 cm in a view of 800 x 700: the height takes the room, the width follows.
    EXPECT_EQ(VisualCardArea(63, 88, 800, 700, 17), QSizeF(430, 600));
    // The side that takes the room is a whole number of hundreds and the other follows the card's
    // proportions: 700 * 63 / 88 is 501.1, rounded to 501.
    EXPECT_EQ(VisualCardArea(88, 63, 800, 700, 17), QSizeF(700, 501));
    // A tall card in a narrow view, a wide one in a low view: the short side takes the room, so
    // that the whole card shows.
    EXPECT_EQ(VisualCardArea(6, 9, 300, 700, 17), QSizeF(200, 300));
    EXPECT_EQ(VisualCardArea(9, 6, 700, 300, 17), QSizeF(300, 200));
    // No card size yet counts as 6 x 9 cm; a tiny view still gets a card area.
    EXPECT_EQ(VisualCardArea(0, 0, 800, 1000, 17), QSizeF(600, 900));
    // The longer side never drops below 100, even if that is more than the view offers. The width
    // follows as 100 * 6 / 9, rounded to 67.
    EXPECT_EQ(VisualCardArea(6, 9, 50, 50, 17), QSizeF(67, 100));
}

TEST(TSelectionHandles, CornersAndSidesResizeAndTheInsideMoves) {
    const TSelectionHandles handles({100, 100, 200, 160}, 4);
    // The second number is the reach of the handles on either side of an edge. The point is 1
    // pixel inside the left edge and 2 above the top, so it takes both edges and resizes from the
    // corner.
    EXPECT_EQ(handles.EdgesAt(101, 98), EdgeLeft | EdgeTop);
    EXPECT_EQ(handles.EdgesAt(150, 162), EdgeBottom);
    EXPECT_EQ(handles.EdgesAt(203, 130), EdgeRight);
    EXPECT_EQ(handles.EdgesAt(150, 130), EdgeNone);
    EXPECT_TRUE(handles.Holds(150, 130));
    // A point just outside the frame still counts as held while it is within reach of a handle;
    // 210 is 10 pixels off and does not.
    EXPECT_TRUE(handles.Holds(203, 163));
    EXPECT_FALSE(handles.Holds(210, 130));
    EXPECT_EQ(handles.Dragged(EdgeNone, 5, -5), (TFloatRect{105, 95, 205, 155}));
    EXPECT_EQ(handles.Dragged(EdgeRight | EdgeBottom, 20, 10), (TFloatRect{100, 100, 220, 170}));
    // Dragged past its opposite side an edge stops one pixel short of it.
    EXPECT_EQ(handles.Dragged(EdgeLeft, 500, 0), (TFloatRect{199, 100, 200, 160}));
}

// Objects with a layer at a place, optionally grouped or on a frame.
class SelectionMovesTest : public testing::Test {
protected:
    // The list is a parameter so that the same helper can fill the commands or the frame objects.
    // Both hold plain pointers, so the object is created on the heap and its address stays valid
    // while FOwned grows.
    TVisualObject& Add(std::vector<TVisualObject*>& list, TFloatRect place, const QString& group = QString(),
                       int frameIndex = -1) {
        FOwned.push_back(std::make_unique<TVisualObject>());
        TVisualObject& object = *FOwned.back();
        TVisualLayer layer;
        layer.Location = place;
        object.SetLayer(layer);
        object.SetGroup(group);
        object.SetFrameIndex(frameIndex);
        list.push_back(&object);
        return object;
    }
    static TFloatRect PlaceOf(const TVisualObject& object) {
        return {object.Left(), object.Top(), object.Right(), object.Bottom()};
    }
    // The steps are a count for each side, not a size: 10 on the 600 x 900 area gives steps of 60
    // x 90, and 3 gives 200 x 300.
    TSelectionMoves Moves(TSnapBoxes boxes, double steps = 10) {
        return TSelectionMoves(FObjects, TVisualSnap(600, 900, steps, steps), boxes);
    }

    std::vector<std::unique_ptr<TVisualObject>> FOwned;
    TMovableObjects FObjects;
    TFrameCoo FFrame;
};

TEST_F(SelectionMovesTest, MovingOneGroupMemberMovesTheOthersByTheSameWholePixels) {
    TVisualObject& dragged = Add(FObjects.Commands, {10, 10, 50, 50}, "G");
    TVisualObject& member = Add(FObjects.Commands, {100, 200, 120, 230}, "G");
    TVisualObject& stranger = Add(FObjects.Commands, {300, 300, 320, 320}, "H");
    TSelectionMoves moves = Moves({.SizeGrid = true});
    // The 40 x 40 size becomes one step each way, 60 x 90, while the dragged object keeps its
    // fractional position of 30.4. The group follows by whole pixels only: the offset of 20.4 and
    // -5 moves the member by 20 and -5.
    EXPECT_EQ(moves.DragStep(dragged, {30.4F, 5, 70.4F, 45}, true, false), (TFloatRect{30.4F, 5, 90.4F, 95}));
    EXPECT_EQ(PlaceOf(member), (TFloatRect{120, 195, 140, 225}));
    // The member's switch is set by the size grid although its own 20 x 30 size has not changed.
    EXPECT_TRUE(member.SnapSize());
    EXPECT_EQ(PlaceOf(stranger), (TFloatRect{300, 300, 320, 320}));
    EXPECT_TRUE(dragged.Moved());
    EXPECT_TRUE(dragged.Resized());  // the size grid made 40 x 40 into 60 x 90
}

TEST_F(SelectionMovesTest, ResizingLeavesTheGroupWhereItIsAndMarksOnlyTheSize) {
    TVisualObject& dragged = Add(FObjects.Commands, {10, 10, 50, 50}, "G");
    TVisualObject& member = Add(FObjects.Commands, {100, 200, 120, 230}, "G");
    // The first flag is false for a resize. Only the right side moves, from 50 to 80, so there is
    // no offset to pass on to the group.
    Moves({}).DragStep(dragged, {10, 10, 80, 50}, false, false);
    EXPECT_EQ(PlaceOf(member), (TFloatRect{100, 200, 120, 230}));
    EXPECT_FALSE(dragged.Moved());
    EXPECT_TRUE(dragged.Resized());
}

TEST_F(SelectionMovesTest, AnObjectOnAFrameTakesTheFrameAndItsObjectsAlongInWholePercentages) {
    FObjects.Frames.push_back(&FFrame);
    TVisualObject& dragged = Add(FObjects.Commands, {60, 90, 240, 360}, "", 0);
    TVisualObject& sharing = Add(FObjects.Commands, {60, 90, 240, 360}, "", 0);
    TVisualObject& picture = Add(FObjects.FrameObjects, {60, 90, 240, 360}, "", 0);
    TVisualObject& other = Add(FObjects.Commands, {0, 0, 10, 10});
    TSelectionMoves moves = Moves({});
    moves.DragStep(dragged, {100, 95, 280, 365}, true, false);
    // A second step shows that the frame is worked out from the object's present place and not
    // added up from rounded steps: 103 of 600 is 17.2, giving 17. The objects sharing the frame
    // move in pixels and land on 103, not on the 102 that 17% would give.
    moves.DragStep(dragged, {103, 97, 283, 367}, true, false);
    EXPECT_DOUBLE_EQ(FFrame.X(), 17);  // 103 of 600 pixels
    EXPECT_DOUBLE_EQ(FFrame.Y(), 11);  // 97 of 900
    EXPECT_DOUBLE_EQ(FFrame.W(), 30);
    EXPECT_DOUBLE_EQ(FFrame.H(), 30);
    EXPECT_EQ(PlaceOf(sharing), (TFloatRect{103, 97, 283, 367}));
    EXPECT_EQ(PlaceOf(picture), (TFloatRect{103, 97, 283, 367}));
    EXPECT_EQ(PlaceOf(other), (TFloatRect{0, 0, 10, 10}));
}

TEST_F(SelectionMovesTest, SnappingOnReleaseMovesTheGroupByTheSameOffsetAndSetsTheirSwitch) {
    TVisualObject& dragged = Add(FObjects.Commands, {130, 40, 180, 90}, "G");
    TVisualObject& member = Add(FObjects.Commands, {400, 400, 420, 420}, "G");
    Moves({.SnapGrid = true}, 3).SnapSelectionToGrid(dragged);
    EXPECT_EQ(PlaceOf(dragged), (TFloatRect{200, 0, 250, 50}));
    // The member moves by the dragged object's offset of +70 and -40 and is not snapped itself, so
    // the distances within the group are kept even though it ends up off the grid.
    EXPECT_EQ(PlaceOf(member), (TFloatRect{470, 360, 490, 380}));
    EXPECT_TRUE(dragged.SnapPosition());
    EXPECT_TRUE(member.SnapPosition());
}

TEST_F(SelectionMovesTest, AlwaysSnapSnapsButLeavesThePositionSwitchToTheSnapBox) {
    TVisualObject& dragged = Add(FObjects.Commands, {130, 40, 180, 90});
    dragged.SetSnapPosition(true);
    Moves({.AlwaysSnapGrid = true}, 3).SnapSelectionToGrid(dragged);
    EXPECT_EQ(PlaceOf(dragged), (TFloatRect{200, 0, 250, 50}));
    // The switch was on before the release and is cleared, because it follows SnapGrid, which is
    // off here, even though the object did snap.
    EXPECT_FALSE(dragged.SnapPosition());
}

TEST_F(SelectionMovesTest, AReleaseWithoutSnapClearsThePositionSwitchOfGroupAndFrame) {
    FObjects.Frames.push_back(&FFrame);
    TVisualObject& dragged = Add(FObjects.Commands, {0, 0, 10, 10}, "G", 0);
    TVisualObject& member = Add(FObjects.Commands, {0, 0, 10, 10}, "G");
    TVisualObject& sharing = Add(FObjects.Commands, {0, 0, 10, 10}, "", 0);
    TVisualObject& picture = Add(FObjects.FrameObjects, {0, 0, 10, 10}, "", 0);
    TVisualObject& other = Add(FObjects.Commands, {0, 0, 10, 10});
    for (TVisualObject* object : FObjects.Commands) object->SetSnapPosition(true);
    // The loop above covers only the commands; frame objects are in a list of their own and need
    // the switch set separately.
    picture.SetSnapPosition(true);
    Moves({}).ClearSnapFlags(dragged);
    // Each of these is reached another way: the member through the group, the sharing object
    // through the frame, and the picture through the list of frame objects. An object with neither
    // group nor frame keeps its switch.
    for (const TVisualObject* object : {&dragged, &member, &sharing, &picture})
        EXPECT_FALSE(object->SnapPosition());
    EXPECT_TRUE(other.SnapPosition());
}

}  // namespace
}  // namespace tavomir
