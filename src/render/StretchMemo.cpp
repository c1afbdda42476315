/*
 * Keeps the rows of the last few picture stretches in a queue per thread and replays them when the
 * same pixels are asked for with the same sizes, window and filter. A request is clipped to the
 * target and looked up; on a miss it is stretched once into an image of its own, which is stored
 * and then handed to the consumer row by row, just as on a hit. Requests that are plain copies,
 * empty or too large go straight to StretchRows and leave the queue as it was.
 */
#include "render/StretchMemo.h"

#include <cstring>
#include <deque>

namespace tavomir {

namespace {

// A few entries: a card draws few distinct pictures, and each entry keeps two images alive.
constexpr std::size_t MaxEntries = 4;
// Bounds the rows of one entry, not its source: at four bytes a pixel, 4096 x 2048 pixels just
// fit.
constexpr qsizetype MaxEntryBytes = qsizetype(32) << 20;

struct TStretched {
    QImage Source;  // shares the pixels it was made from
    QSize SourceSize;
    QSize TargetSize;
    QRect Window;
    TStretchFilter Filter = TStretchFilter::Linear;
    QImage Rows;    // the window's rows, ARGB32
};

std::deque<TStretched>& Memory() {
    thread_local std::deque<TStretched> entries;
    return entries;
}

// Equal cache keys settle it without reading pixels. Otherwise whole rows are compared, padding
// included, so a difference there costs only a new stretch.
bool SamePixels(const QImage& one, const QImage& other) {
    if (one.cacheKey() == other.cacheKey()) return true;
    if (one.size() != other.size() || one.format() != other.format()) return false;
    const auto rowBytes = std::size_t(one.bytesPerLine());
    for (int y = 0; y < one.height(); ++y)
        if (std::memcmp(one.constScanLine(y), other.constScanLine(y), rowBytes) != 0) return false;
    return true;
}

// The cheap comparisons come first, so pixels are read only when the geometry and filter match.
// The result points into the queue and is good only until that entry is dropped.
const TStretched* Find(const QImage& picture, QSize sourceSize, QSize targetSize, const QRect& window,
                       TStretchFilter filter) {
    for (const TStretched& entry : Memory())
        if (entry.SourceSize == sourceSize && entry.TargetSize == targetSize && entry.Window == window &&
            entry.Filter == filter && SamePixels(entry.Source, picture))
            return &entry;
    return nullptr;
}

void Hand(const QImage& rows, const QRect& window, const TRowConsumer& consume) {
    for (int y = 0; y < rows.height(); ++y)
        consume(window.top() + y, reinterpret_cast<const QRgb*>(rows.constScanLine(y)));
}

}  // namespace

void StretchRowsRemembered(const QImage& picture, QSize sourceSize, QSize targetSize, const QRect& window,
                           TStretchFilter filter, const TRowConsumer& consume) {
    // The clipped window is the key, so windows differing only outside the target share an entry:
    // for a 100 x 50 target, left -10 and width 60 become left 0 and width 50.
    const QRect inside = window.intersected(QRect(QPoint(0, 0), targetSize));
    const bool copies = sourceSize.boundedTo(picture.size()) == targetSize;
    if (copies || inside.isEmpty() || qsizetype(inside.width()) * inside.height() * 4 > MaxEntryBytes) {
        StretchRows(picture, sourceSize, targetSize, window, filter, consume);
        return;
    }
    if (const TStretched* kept = Find(picture, sourceSize, targetSize, inside, filter)) {
        Hand(kept->Rows, inside, consume);
        return;
    }
    QImage rows(inside.size(), QImage::Format_ARGB32);
    if (rows.isNull()) {
        StretchRows(picture, sourceSize, targetSize, window, filter, consume);
        return;
    }
    rows.fill(0);
    StretchRows(picture, sourceSize, targetSize, inside, filter, [&](int row, const QRgb* pixels) {
        std::memcpy(rows.scanLine(row - inside.top()), pixels, std::size_t(inside.width()) * sizeof(QRgb));
    });
    std::deque<TStretched>& memory = Memory();
    // The entry added first goes first; a hit does not move an entry back in the queue.
    if (memory.size() >= MaxEntries) memory.pop_front();
    memory.push_back({picture, sourceSize, targetSize, inside, filter, rows});
    Hand(memory.back().Rows, inside, consume);
}

void ForgetStretchedPictures() { Memory().clear(); }

}  // namespace tavomir
