// The selection frame's handles and what a drag of them proposes.
#include "visual/TSelectionHandles.h"

#include <algorithm>
#include <cmath>

namespace tavomir {

// Computes the resize geometry of one frame: handle points, hit tests and the rectangle a drag
// leads to. EdgesAt walks what Handles returns and gives the first match's edge bits, Holds builds
// on EdgesAt, and Dragged takes such bits back together with an offset. Nothing here changes
// FFrame, so offsets count from the frame given at construction, not from the previous step.
std::array<TSelectionHandle, 8> TSelectionHandles::Handles() const {
    const float middleX = (FFrame.Left + FFrame.Right) / 2;
    const float middleY = (FFrame.Top + FFrame.Bottom) / 2;
    return {{
        {FFrame.Left, FFrame.Top, EdgeLeft | EdgeTop},
        {middleX, FFrame.Top, EdgeTop},
        {FFrame.Right, FFrame.Top, EdgeRight | EdgeTop},
        {FFrame.Right, middleY, EdgeRight},
        {FFrame.Right, FFrame.Bottom, EdgeRight | EdgeBottom},
        {middleX, FFrame.Bottom, EdgeBottom},
        {FFrame.Left, FFrame.Bottom, EdgeLeft | EdgeBottom},
        {FFrame.Left, middleY, EdgeLeft},
    }};
}

// The corners come first in Handles(), so a small frame whose handles overlap resizes by its corner.
int TSelectionHandles::EdgesAt(float x, float y) const {
    for (const TSelectionHandle& handle : Handles())
        if (std::abs(handle.X - x) <= FReach && std::abs(handle.Y - y) <= FReach) return handle.Edges;
    return EdgeNone;
}

bool TSelectionHandles::Holds(float x, float y) const {
    const bool inside = x >= FFrame.Left && x <= FFrame.Right && y >= FFrame.Top && y <= FFrame.Bottom;
    // A handle's reach extends past the frame, so a press just outside a side can still count.
    return inside || EdgesAt(x, y) != EdgeNone;
}

TFloatRect TSelectionHandles::Dragged(int edges, float offsetX, float offsetY) const {
    if (edges == EdgeNone)
        return {FFrame.Left + offsetX, FFrame.Top + offsetY, FFrame.Right + offsetX, FFrame.Bottom + offsetY};
    TFloatRect dragged = FFrame;
    // Each bit is tested on its own, so a corner moves two sides. With Left 10 and Right 50, an
    // offset of 60 gives min(70, 49), and Left stops at 49.
    if (edges & EdgeLeft) dragged.Left = std::min(FFrame.Left + offsetX, FFrame.Right - 1);
    if (edges & EdgeRight) dragged.Right = std::max(FFrame.Right + offsetX, FFrame.Left + 1);
    if (edges & EdgeTop) dragged.Top = std::min(FFrame.Top + offsetY, FFrame.Bottom - 1);
    if (edges & EdgeBottom) dragged.Bottom = std::max(FFrame.Bottom + offsetY, FFrame.Top + 1);
    return dragged;
}

}  // namespace tavomir
