// TQuadCorners and InitIdentityQuad: the four corners to which a picture's corners are carried
// by TRANSFORM, in percent of the picture's width and height.
#pragma once

namespace tavomir {

// Top-left, top-right, bottom-right and bottom-left corner, x then y each.
struct TQuadCorners {
    int X0 = 0;
    int Y0 = 0;
    int X1 = 100;
    int Y1 = 0;
    int X2 = 100;
    int Y2 = 100;
    int X3 = 0;
    int Y3 = 100;
    friend bool operator==(const TQuadCorners&, const TQuadCorners&) = default;
};

// The corners that carry a picture onto itself: no projection.
inline void InitIdentityQuad(TQuadCorners& quad) { quad = TQuadCorners{}; }

}  // namespace tavomir
