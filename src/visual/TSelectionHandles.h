// TSelectionHandles: the geometry of the visual editor's selection frame: where its eight handles
// sit, which edges a press takes hold of, and the place a drag of those edges proposes.
#pragma once

#include <array>

#include "visual/TVisualLayer.h"

namespace tavomir {

// The edges a press holds; none moves the whole frame.
enum TSelectionEdge { EdgeNone = 0, EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

struct TSelectionHandle {
    float X = 0;  // view pixels
    float Y = 0;
    int Edges = EdgeNone;
};

class TSelectionHandles {
public:
    // reach: how far from a handle's centre a press still takes it, in view pixels.
    TSelectionHandles(const TFloatRect& frame, float reach) : FFrame(frame), FReach(reach) {}

    // The four corners and the middles of the four sides, clockwise from the top-left corner.
    std::array<TSelectionHandle, 8> Handles() const;
    // The edges of the handle under the point; EdgeNone when the point is on no handle.
    int EdgesAt(float x, float y) const;
    // Whether the point lies inside the frame or on one of its handles.
    bool Holds(float x, float y) const;
    // The frame with the held edges moved by the offset (the whole frame for EdgeNone), each side
    // staying at least one pixel from its opposite.
    TFloatRect Dragged(int edges, float offsetX, float offsetY) const;

private:
    TFloatRect FFrame;
    float FReach;
};

}  // namespace tavomir
