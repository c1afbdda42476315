// TSelectionMoves: what a drag of the visual editor's selected object does to it and to the
// objects that move with it (its group, the other objects of its frame and the frame's picture),
// and the snapping on release.
#pragma once

#include <vector>

#include "visual/TVisualSnap.h"

namespace tavomir {

class TFrameCoo;
class TVisualObject;

// The editor's four snap boxes as they stand.
struct TSnapBoxes {
    bool SnapGrid = false;
    bool SizeGrid = false;
    bool AlwaysSnapGrid = false;
    bool AlwaysSizeGrid = false;
};

// The objects a move may reach, in the editor's order.
struct TMovableObjects {
    std::vector<TVisualObject*> Commands;      // the commands list
    std::vector<TVisualObject*> FrameObjects;  // the frames list
    std::vector<TFrameCoo*> Frames;            // by frame index
};

class TSelectionMoves {
public:
    TSelectionMoves(TMovableObjects objects, TVisualSnap grid, TSnapBoxes boxes)
        : FObjects(std::move(objects)), FGrid(grid), FBoxes(boxes) {}

    // One step of a drag, before it is shown: the proposed place adjusted (sizes on the grid,
    // squares with Shift), the selected object put there with its Moved and Resized switches,
    // and its group or frame brought along. Returns the place applied.
    TFloatRect DragStep(TVisualObject& selected, const TFloatRect& proposed, bool isMove, bool square);
    // On release with "Snap grid" or "Always snap grid": the object's left and top on the grid,
    // its group and frame brought along.
    void SnapSelectionToGrid(TVisualObject& selected);
    // On release without: the object, its group and its frame lose their position snap.
    void ClearSnapFlags(TVisualObject& selected);

private:
    void MoveGroup(const TVisualObject& selected, double offsetX, double offsetY, bool snapSize);
    void SnapGroup(const TVisualObject& selected, double offsetX, double offsetY, bool snapPosition);
    // The frame takes the object's place in whole percentages; its other objects take the place.
    TFrameCoo* FrameOf(const TVisualObject& object) const;
    void FrameFollows(const TVisualObject& selected);
    template <typename TAction>
    void ForGroupMembers(const TVisualObject& selected, TAction action);
    template <typename TAction>
    void ForFrameMembers(const TVisualObject& selected, TAction action);

    TMovableObjects FObjects;
    TVisualSnap FGrid;
    TSnapBoxes FBoxes;
};

}  // namespace tavomir
