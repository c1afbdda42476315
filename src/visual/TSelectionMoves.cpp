// A drag of the visual editor's selected object and the objects that go with it.
#include "visual/TSelectionMoves.h"

#include "visual/TFrameCoo.h"
#include "visual/TVisualObject.h"

namespace tavomir {

namespace {

// Applies a drag step or a release snap to the selected object and carries the result to its
// companions. The old place is read before the new one is written to the layer; group members then
// shift by the difference, while frame members take the very same rectangle. The frame's
// percentages are taken from the selected object once it has been placed. The snap boxes are
// copied in at construction, so a later change of them does not reach this instance.
TFloatRect PlaceOf(const TVisualObject& object) { return {object.Left(), object.Top(), object.Right(), object.Bottom()}; }

void Place(TVisualObject& object, const TFloatRect& place) {
    // An object without a layer has nowhere to keep a place and is left as it is.
    if (TVisualLayer* layer = object.Layer()) layer->Location = place;
}

}  // namespace

template <typename TAction>
void TSelectionMoves::ForGroupMembers(const TVisualObject& selected, TAction action) {
    // Ungrouped objects share an empty group name, so without this return they would all count as
    // one group.
    if (selected.Group().isEmpty()) return;
    for (TVisualObject* member : FObjects.Commands)
        if (member != &selected && member->Layer() != nullptr && member->Group() == selected.Group()) action(*member);
}

template <typename TAction>
void TSelectionMoves::ForFrameMembers(const TVisualObject& selected, TAction action) {
    // A negative index means no frame; without this return, all frameless objects would match each
    // other.
    if (selected.FrameIndex() < 0) return;
    for (const auto* list : {&FObjects.Commands, &FObjects.FrameObjects})
        for (TVisualObject* member : *list)
            if (member != &selected && member->Layer() != nullptr && member->FrameIndex() == selected.FrameIndex())
                action(*member);
}

TFrameCoo* TSelectionMoves::FrameOf(const TVisualObject& object) const {
    const int index = object.FrameIndex();
    // Both ends are checked, so an index with no entry in Frames gives null and callers skip the
    // frame work.
    if (index < 0 || index >= static_cast<int>(FObjects.Frames.size())) return nullptr;
    return FObjects.Frames[static_cast<std::size_t>(index)];
}

// The frame is written from its percentages, so they follow the object's place as it now stands:
// taken before the step, they would lag one step behind the object after the last one.
void TSelectionMoves::FrameFollows(const TVisualObject& selected) {
    TFrameCoo* frame = FrameOf(selected);
    if (frame == nullptr) return;
    frame->SetX(FGrid.PixelsToPercentX(selected.Left()));
    frame->SetY(FGrid.PixelsToPercentY(selected.Top()));
    frame->SetW(FGrid.PixelsToPercentX(selected.Width()));
    frame->SetH(FGrid.PixelsToPercentY(selected.Height()));
}

TFloatRect TSelectionMoves::DragStep(TVisualObject& selected, const TFloatRect& proposed, bool isMove, bool square) {
    // Must be read before Place below overwrites it: the group offset and the Moved and Resized
    // switches are differences from it.
    const TFloatRect old = PlaceOf(selected);
    const TFloatRect place = FGrid.AdjustDragStep(proposed, FBoxes.SizeGrid || FBoxes.AlwaysSizeGrid, square);
    // The offset comes from the adjusted place, not the proposed one, so the group keeps step with
    // the object: from Left 40 to 45, members shift by 5. A resize leaves the group where it is.
    if (isMove) MoveGroup(selected, place.Left - old.Left, place.Top - old.Top, FBoxes.SizeGrid);
    selected.SetSnapSize(FBoxes.SizeGrid);
    if (place.Left != old.Left || place.Top != old.Top) selected.SetMoved(true);
    if (Width(place) != Width(old) || Height(place) != Height(old)) selected.SetResized(true);
    Place(selected, place);
    // This comes after the group move, so a member of both the group and the frame ends at the
    // frame's rectangle.
    if (FrameOf(selected) != nullptr) {
        FrameFollows(selected);
        ForFrameMembers(selected, [&](TVisualObject& member) {
            Place(member, place);
            member.SetSnapSize(FBoxes.SizeGrid);
        });
    }
    return place;
}

void TSelectionMoves::MoveGroup(const TVisualObject& selected, double offsetX, double offsetY, bool snapSize) {
    ForGroupMembers(selected, [&](TVisualObject& member) {
        Place(member, MovedByRounded(PlaceOf(member), offsetX, offsetY));
        member.SetSnapSize(snapSize);
    });
}

void TSelectionMoves::SnapGroup(const TVisualObject& selected, double offsetX, double offsetY, bool snapPosition) {
    ForGroupMembers(selected, [&](TVisualObject& member) {
        Place(member, MovedByRounded(PlaceOf(member), offsetX, offsetY));
        member.SetSnapPosition(snapPosition);
    });
}

void TSelectionMoves::SnapSelectionToGrid(TVisualObject& selected) {
    if (selected.Layer() == nullptr) return;
    const TFloatRect old = PlaceOf(selected);
    const TFloatRect place = FGrid.SnapPosition(old);
    Place(selected, place);
    selected.SetSnapPosition(FBoxes.SnapGrid);
    // The group shifts by the selected object's correction instead of snapping member by member,
    // which keeps its spacing up to rounding.
    SnapGroup(selected, place.Left - old.Left, place.Top - old.Top, FBoxes.SnapGrid);
    if (FrameOf(selected) != nullptr) {
        FrameFollows(selected);
        ForFrameMembers(selected, [&](TVisualObject& member) {
            Place(member, place);
            member.SetSnapPosition(FBoxes.SnapGrid);
        });
    }
}

void TSelectionMoves::ClearSnapFlags(TVisualObject& selected) {
    if (selected.Layer() == nullptr) return;
    selected.SetSnapPosition(false);
    const auto clear = [](TVisualObject& member) { member.SetSnapPosition(false); };
    // Unlike the snapping path, this needs no entry in Frames: members are matched by frame index
    // alone, and no place changes.
    ForGroupMembers(selected, clear);
    ForFrameMembers(selected, clear);
}

}  // namespace tavomir
