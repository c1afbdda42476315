// The span flood fill of FILL and the painting of its region.
#include "render/FloodFill.h"

#include <QPainter>

#include <utility>

namespace tavomir {

namespace {

// Both formats store one QRgb per pixel, which the scan line casts rely on. Other formats,
// premultiplied ones included, go through a copy.
bool Is32Bit(const QImage& bitmap) {
    return bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32;
}

// Whether a pixel belongs to the region (before it is marked reached).
struct TFloodTest {
    TColor Color;
    TFloodMode Mode;
    // The two comparisons must agree: area mode takes pixels equal to the colour, border mode
    // those that differ.
    bool Takes(QRgb pixel) const { return (PixelToColor(pixel) == Color) == (Mode == TFloodMode::Area); }
};

// A flood with its own stack of seeds instead of recursion, so a large region cannot exhaust the
// call stack. It reads the bitmap without changing it; progress is kept in FRegion.Reached. Use an
// object for one Run, because the result is moved out of it.
class TSpanFlood {
public:
    TSpanFlood(const QImage& bitmap, const TFloodTest& test) : FBitmap(bitmap), FTest(test) {
        FRegion.Width = bitmap.width();
        FRegion.Reached.assign(std::size_t(bitmap.width()) * std::size_t(bitmap.height()), 0);
        // Starts inside out, so the first span sets all four sides through min and max.
        FRegion.Box = {bitmap.width(), bitmap.height(), -1, -1};
    }

    TFloodRegion Run(QPoint start) {
        // The start must lie inside the bitmap; FloodRegion checks this.
        FPending.push_back(start);
        while (!FPending.empty()) {
            const QPoint seed = FPending.back();
            FPending.pop_back();
            // A seed is tested again when taken, since another span may have reached its pixel
            // while it waited.
            if (Open(seed.x(), seed.y())) FillSpan(seed.x(), seed.y());
        }
        // A start pixel that was not open leaves the starting box, which becomes the usual empty
        // one.
        if (FRegion.Box.Left > FRegion.Box.Right) FRegion.Box = {0, 0, -1, -1};
        return std::move(FRegion);
    }

private:
    const QRgb* Line(int y) const { return reinterpret_cast<const QRgb*>(FBitmap.constScanLine(y)); }

    // The mark is looked up before the colour, so each pixel joins at most one span and the loop
    // comes to an end.
    bool Open(int x, int y) const { return !FRegion.Contains(x, y) && FTest.Takes(Line(y)[x]); }

    // Marks the run of open pixels through (x, y) and queues the open pixels above and below it.
    void FillSpan(int x, int y) {
        int left = x, right = x;
        while (left > 0 && Open(left - 1, y)) --left;
        while (right < FBitmap.width() - 1 && Open(right + 1, y)) ++right;
        std::uint8_t* reached = &FRegion.Reached[std::size_t(y) * std::size_t(FRegion.Width)];
        // The span is marked before its neighbours are queued, so the rows above and below cannot
        // lead back into it.
        for (int column = left; column <= right; ++column) reached[column] = 1;
        TRectLTRB& box = FRegion.Box;
        box = {std::min(box.Left, left), std::min(box.Top, y), std::max(box.Right, right), std::max(box.Bottom, y)};
        for (const int row : {y - 1, y + 1})
            if (row >= 0 && row < FBitmap.height()) QueueOpenRuns(left, right, row);
    }

    // One seed for each run of open pixels of the row between left and right.
    void QueueOpenRuns(int left, int right, int row) {
        // With open columns 2, 3 and 5 the seeds are 2 and 5. One seed a run is enough, because
        // FillSpan widens it both ways, even past left and right.
        bool inRun = false;
        for (int column = left; column <= right; ++column) {
            const bool open = Open(column, row);
            if (open && !inRun) FPending.emplace_back(column, row);
            inRun = open;
        }
    }

    // Held by reference, so the bitmap must outlive the flood.
    const QImage& FBitmap;
    TFloodTest FTest;
    TFloodRegion FRegion;
    std::vector<QPoint> FPending;
};

bool IsPlainColor(const QBrush& brush) { return brush.style() == Qt::SolidPattern; }

// Replaces the pixels without blending; the colour passed in is opaque.
void PaintPlain(QImage& bitmap, const TFloodRegion& region, QRgb color) {
    for (int y = region.Box.Top; y <= region.Box.Bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        for (int x = region.Box.Left; x <= region.Box.Right; ++x)
            if (region.Contains(x, y)) line[x] = color;
    }
}

// The brush laid over the region's box as a painter lays it over the whole bitmap, then put on
// the region's pixels over what they hold.
void PaintPattern(QImage& bitmap, const TFloodRegion& region, const QBrush& brush, QPoint brushOrigin) {
    const TRectLTRB& box = region.Box;
    // The box includes its ends, hence the + 1 on both sides.
    QImage layer(box.Right - box.Left + 1, box.Bottom - box.Top + 1, QImage::Format_ARGB32_Premultiplied);
    // When the layer cannot be allocated, the region stays unpainted.
    if (layer.isNull()) return;
    layer.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the layer is read; the patch below needs the
        // same.
        QPainter painter(&layer);
        // Moves the origin into the layer's coordinates: origin (0, 0) with a box at (30, 20)
        // becomes (-30, -20), which keeps the pattern in step with the whole bitmap.
        painter.setBrushOrigin(brushOrigin - QPoint(box.Left, box.Top));
        painter.fillRect(layer.rect(), brush);
    }
    // Blending happens on a copy of the whole box, and only reached pixels are copied back. Pixels
    // of the box outside the region therefore keep their colour, while transparent parts of a
    // pattern show what was there.
    QImage patch = bitmap.copy(box.Left, box.Top, layer.width(), layer.height());
    {
        QPainter painter(&patch);
        painter.drawImage(0, 0, layer);
    }
    for (int y = box.Top; y <= box.Bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(bitmap.scanLine(y));
        const auto* painted = reinterpret_cast<const QRgb*>(patch.constScanLine(y - box.Top));
        for (int x = box.Left; x <= box.Right; ++x)
            if (region.Contains(x, y)) line[x] = painted[x - box.Left];
    }
}

}  // namespace

TFloodRegion FloodRegion(const QImage& bitmap, QPoint start, TColor color, TFloodMode mode) {
    if (!bitmap.rect().contains(start)) return {};
    // Calls itself once with a 32-bit copy. The copy has the same size, so the region fits the
    // original bitmap too.
    if (!Is32Bit(bitmap)) return FloodRegion(bitmap.convertToFormat(QImage::Format_RGB32), start, color, mode);
    return TSpanFlood(bitmap, {color, mode}).Run(start);
}

void PaintRegion(QImage& bitmap, const TFloodRegion& region, const QBrush& brush, QPoint brushOrigin) {
    // Contains computes its index from the region's width, so a region made for a bitmap of
    // another width is ignored.
    if (region.IsEmpty() || region.Width != bitmap.width()) return;
    if (!Is32Bit(bitmap)) {
        const QImage::Format format = bitmap.format();
        QImage wide = bitmap.convertToFormat(QImage::Format_RGB32);
        PaintRegion(wide, region, brush, brushOrigin);
        // Converts back, so the caller's bitmap keeps its format; colours that format cannot hold
        // are approximated.
        bitmap = wide.convertToFormat(format);
        return;
    }
    if (IsPlainColor(brush)) PaintPlain(bitmap, region, brush.color().rgb());
    else PaintPattern(bitmap, region, brush, brushOrigin);
}

}  // namespace tavomir
