// The alpha of a mask picture stretched over an area, by which an area effect is faded pixel by
// pixel.
#pragma once

#include <QImage>

#include <vector>

namespace tavomir {

// The mask's pixel for an area's column (row) is its position scaled from the span to the mask's
// width (height), rounded half to even and never past the mask's last column (row). The columns
// and rows of the spans are worked out once, so a pixel's alpha costs lookups only.
class TScaledMask {
public:
    TScaledMask() = default;
    // A null mask is no mask: IsUsed is false. The spans are the sizes the mask is stretched over.
    TScaledMask(const QImage& mask, int spanWidth, int spanHeight);

    bool IsUsed() const { return !FMask.isNull(); }
    // The alpha (0..255) at the column and row counted from the area's top-left pixel.
    int Alpha(int column, int row) const;

    // The channel moved toward the effect's value by alpha / 255, the step truncated toward zero.
    static int Fade(int channel, int effect, int alpha) { return channel + (effect - channel) * alpha / 255; }

private:
    QImage FMask;  // ARGB32
    int FSpanWidth = 1;
    int FSpanHeight = 1;
    std::vector<int> FColumns;
    std::vector<int> FRows;
};

}  // namespace tavomir
