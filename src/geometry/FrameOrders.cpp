// The orders of frame entry lists by their top left corners, by repeated selection, and the
// occupancy grid of frame entries over an area.
#include "geometry/FrameOrders.h"

#include <cstddef>
#include <vector>

#include "vocabulary/RectTexts.h"

namespace tavomir {

namespace {

struct TEntryPosition {
    QString Text;
    double X = 0;
    double Y = 0;
};

using TReplaces = bool (*)(const TEntryPosition& item, const TEntryPosition& candidate);

std::vector<TEntryPosition> ReadPositions(const QStringList& entries) {
    std::vector<TEntryPosition> positions;
    positions.reserve(std::size_t(entries.size()));
    for (const QString& entry : entries) {
        const TFloatRectValues values = ParseFloatRect(entry);
        positions.push_back({entry, values[0], values[1]});
    }
    return positions;
}

// The item that wins a scan from the first: each item that replaces the candidate becomes it.
std::size_t Candidate(const std::vector<TEntryPosition>& items, TReplaces replaces) {
    std::size_t candidate = 0;
    for (std::size_t index = 1; index < items.size(); ++index)
        if (replaces(items[index], items[candidate])) candidate = index;
    return candidate;
}

// Repeated selection: the picked item moves to the end of the output until none is left.
template <typename Pick>
void OrderBySelection(QStringList& entries, Pick pick) {
    std::vector<TEntryPosition> items = ReadPositions(entries);
    QStringList ordered;
    ordered.reserve(entries.size());
    while (!items.empty()) {
        const std::size_t picked = pick(items);
        ordered.append(items[picked].Text);
        items.erase(items.begin() + std::ptrdiff_t(picked));
    }
    entries = ordered;
}

void OrderByOneCandidate(QStringList& entries, TReplaces replaces) {
    OrderBySelection(entries, [replaces](const std::vector<TEntryPosition>& items) { return Candidate(items, replaces); });
}

// Two candidates, one for each end of a row (or column); the direction turns once the two meet,
// that is after the last item of a row.
void OrderByTwoCandidates(QStringList& entries, TReplaces first, TReplaces second) {
    bool takeFirst = true;
    OrderBySelection(entries, [&](const std::vector<TEntryPosition>& items) {
        const std::size_t firstCandidate = Candidate(items, first);
        const std::size_t secondCandidate = Candidate(items, second);
        const std::size_t picked = takeFirst ? firstCandidate : secondCandidate;
        if (firstCandidate == secondCandidate) takeFirst = !takeFirst;
        return picked;
    });
}

}  // namespace

void OrderFramesSnake(QStringList& entries) {
    OrderByTwoCandidates(
        entries, [](const TEntryPosition& item, const TEntryPosition& left) { return item.Y <= left.Y && item.X < left.X; },
        [](const TEntryPosition& item, const TEntryPosition& right) { return item.Y <= right.Y && item.X > right.X; });
}

void OrderFramesReversed(QStringList& entries) {
    OrderByOneCandidate(entries, [](const TEntryPosition& item, const TEntryPosition& candidate) {
        return item.Y <= candidate.Y && item.X > candidate.X;
    });
}

void OrderFramesByColumn(QStringList& entries) {
    OrderByOneCandidate(entries, [](const TEntryPosition& item, const TEntryPosition& candidate) {
        return item.X < candidate.X || (item.X == candidate.X && item.Y < candidate.Y);
    });
}

void OrderFramesSnakeByColumn(QStringList& entries) {
    OrderByTwoCandidates(
        entries,
        [](const TEntryPosition& item, const TEntryPosition& top) {
            return item.X < top.X || (item.X == top.X && item.Y < top.Y);
        },
        [](const TEntryPosition& item, const TEntryPosition& bottom) {
            return item.X < bottom.X || (item.X == bottom.X && item.Y > bottom.Y);
        });
}

void OrderFramesReversedByColumn(QStringList& entries) {
    OrderByOneCandidate(entries, [](const TEntryPosition& item, const TEntryPosition& candidate) {
        return item.X <= candidate.X && item.Y > candidate.Y;
    });
}

// Cells whose centre falls on the area's right or bottom edge or outside it mark nothing.
void BuildFrameGrid(const QStringList& areaEntries, const QStringList& cellEntries, TarMatrixBool& grid, int height,
                    int width) {
    grid.assign(std::size_t(qMax(0, height)) * std::size_t(qMax(0, width)), 0);
    double left = 2147483647, top = 2147483647, right = 0, bottom = 0;
    for (const QString& entry : areaEntries) {
        const TFloatRectValues area = ParseFloatRect(entry);
        left = qMin(left, area[0]);
        top = qMin(top, area[1]);
        right = qMax(right, area[0] + area[2]);
        bottom = qMax(bottom, area[1] + area[3]);
    }
    const double cellWidth = (right - left) / width, cellHeight = (bottom - top) / height;
    for (const QString& entry : cellEntries) {
        const TFloatRectValues cell = ParseFloatRect(entry);
        const double column = (cell[0] + cell[2] / 2 - left) / cellWidth;
        const double row = (cell[1] + cell[3] / 2 - top) / cellHeight;
        if (column >= 0 && column < width && row >= 0 && row < height)
            grid[std::size_t(column) + std::size_t(width) * std::size_t(row)] = 1;
    }
}

}  // namespace tavomir
