// The visual editor's undo list: records exchange their state with their objects, the ends refuse
// and a new record after an undo cuts the undone ones off.
#include <gtest/gtest.h>

#include "visual/TVisualObject.h"
#include "visual/TVisualUndoList.h"

namespace tavomir {
namespace {

// Checks an undo list that holds records of objects' states and an index of the last record in
// force, -1 when there is none. A test pushes a record before it edits the object, because the
// record has to hold the state from before the edit. Undo and Redo then swap that state with the
// object's current one, so a single record serves both directions. The objects are locals that the
// list reaches through pointers.
TVisualObject ObjectAt(TFloatRect place, const QString& params) {
    TVisualObject object;
    TVisualLayer layer;
    layer.Location = place;
    object.SetLayer(layer);
    object.SetParams(params);
    object.SetData(QStringLiteral("Ann"));
    object.SetDataLabel(QStringLiteral("[NAMES]"));
    return object;
}

TFloatRect PlaceOf(const TVisualObject& object) { return {object.Left(), object.Top(), object.Right(), object.Bottom()}; }

TEST(VisualUndoList, UndoThenRedoRestoresBothStates) {
    TVisualObject object = ObjectAt({10, 20, 30, 40}, QStringLiteral("#FF0000"));
    TVisualUndoList undo;
    undo.Push(&object, true);
    EXPECT_EQ(undo.Index(), 0);
    object.SetLeft(50);
    object.SetParams(QStringLiteral("#00FF00"));
    object.SetData(QString());
    object.SetDataLabel(QString());
    // The range text was empty when the record was pushed, so the undo has to clear it again, not
    // just put back values that were set.
    object.SetRangeText(QStringLiteral("{N}"));

    const TObjVisUndo* undone = undo.Undo();
    ASSERT_NE(undone, nullptr);
    EXPECT_TRUE(undone->Rerender);
    EXPECT_EQ(PlaceOf(object), (TFloatRect{10, 20, 30, 40}));
    EXPECT_EQ(object.Params(), "#FF0000");
    EXPECT_EQ(object.Data(), "Ann");
    EXPECT_EQ(object.DataLabel(), "[NAMES]");
    EXPECT_TRUE(object.RangeText().isEmpty());
    EXPECT_EQ(undo.Index(), -1);

    ASSERT_NE(undo.Redo(), nullptr);
    // SetLeft moved the left edge alone, so the left edge at 50 lies beyond the right one at 30.
    // The redo must bring this place back as it was, without reordering the edges.
    EXPECT_EQ(PlaceOf(object), (TFloatRect{50, 20, 30, 40}));
    EXPECT_EQ(object.Params(), "#00FF00");
    EXPECT_TRUE(object.Data().isEmpty());
    EXPECT_EQ(object.RangeText(), "{N}");
    EXPECT_EQ(undo.Index(), 0);
}

TEST(VisualUndoList, TheEndsOfTheListChangeNothing) {
    TVisualObject object = ObjectAt({1, 2, 3, 4}, QStringLiteral("A"));
    TVisualUndoList undo;
    EXPECT_EQ(undo.Undo(), nullptr);
    EXPECT_EQ(undo.Redo(), nullptr);
    // A null object adds no record, so the count stays 0.
    undo.Push(nullptr, false);
    EXPECT_EQ(undo.Count(), 0);

    undo.Push(&object, false);
    object.SetParams(QStringLiteral("B"));
    EXPECT_EQ(undo.Redo(), nullptr);
    EXPECT_EQ(object.Params(), "B");
    ASSERT_NE(undo.Undo(), nullptr);
    EXPECT_EQ(undo.Undo(), nullptr);
    EXPECT_EQ(object.Params(), "A");
    EXPECT_EQ(undo.Index(), -1);
}

TEST(VisualUndoList, ANewRecordAfterAnUndoCutsOffTheUndoneOnes) {
    TVisualObject object = ObjectAt({0, 0, 10, 10}, QStringLiteral("A"));
    TVisualUndoList undo;
    undo.Push(&object, false);
    object.SetParams(QStringLiteral("B"));
    undo.Push(&object, false);
    object.SetParams(QStringLiteral("C"));
    ASSERT_NE(undo.Undo(), nullptr);
    EXPECT_EQ(object.Params(), "B");

    // The undone record, now holding C, is dropped and the new one with B takes its place at index
    // 1. The count is therefore 2, not 3, and nothing is left to redo.
    undo.Push(&object, false);
    object.SetParams(QStringLiteral("D"));
    EXPECT_EQ(undo.Count(), 2);
    EXPECT_EQ(undo.Redo(), nullptr);
    ASSERT_NE(undo.Undo(), nullptr);
    EXPECT_EQ(object.Params(), "B");
    ASSERT_NE(undo.Undo(), nullptr);
    EXPECT_EQ(object.Params(), "A");
}

TEST(VisualUndoList, ForgettingAnObjectKeepsTheOthersRecordsAndThePositionInForce) {
    TVisualObject kept = ObjectAt({0, 0, 10, 10}, QStringLiteral("K1"));
    TVisualObject gone = ObjectAt({0, 0, 10, 10}, QStringLiteral("G1"));
    TVisualUndoList undo;
    undo.Push(&kept, false);
    kept.SetParams(QStringLiteral("K2"));
    undo.Push(&gone, false);
    gone.SetParams(QStringLiteral("G2"));
    undo.Push(&kept, false);
    kept.SetParams(QStringLiteral("K3"));
    ASSERT_NE(undo.Undo(), nullptr);  // kept back to K2; two records in force

    // The records are kept, gone, kept with the index at 1. Removing the middle one, which is in
    // force, lowers the index to 0, so the next redo still reaches the record holding K3.
    undo.Forget(&gone);
    EXPECT_EQ(undo.Count(), 2);
    EXPECT_EQ(undo.Index(), 0);
    ASSERT_NE(undo.Redo(), nullptr);
    EXPECT_EQ(kept.Params(), "K3");
    ASSERT_NE(undo.Undo(), nullptr);
    ASSERT_NE(undo.Undo(), nullptr);
    EXPECT_EQ(kept.Params(), "K1");
    EXPECT_EQ(undo.Undo(), nullptr);
}

}  // namespace
}  // namespace tavomir
