// What the frame functions do with the frame list beyond selecting: the five orders of FRAMELIST,
// the path search of FRAMEPATH over a grid of frames, the occupancy grid of FRAMEMAZE, the free
// text tags of TAGFRAME, and the frame name put into a line written on a group of frames.
#include "deck/TDeck.h"

#include <QSet>

#include <cmath>

#include "vocabulary/RectTexts.h"
#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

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

int Sign(double value) { return (value > 0) - (value < 0); }

}  // namespace

void TDeck::OrderFramesSnake(QStringList& entries) {
    OrderByTwoCandidates(
        entries, [](const TEntryPosition& item, const TEntryPosition& left) { return item.Y <= left.Y && item.X < left.X; },
        [](const TEntryPosition& item, const TEntryPosition& right) { return item.Y <= right.Y && item.X > right.X; });
}

void TDeck::OrderFramesReversed(QStringList& entries) {
    OrderByOneCandidate(entries, [](const TEntryPosition& item, const TEntryPosition& candidate) {
        return item.Y <= candidate.Y && item.X > candidate.X;
    });
}

void TDeck::OrderFramesByColumn(QStringList& entries) {
    OrderByOneCandidate(entries, [](const TEntryPosition& item, const TEntryPosition& candidate) {
        return item.X < candidate.X || (item.X == candidate.X && item.Y < candidate.Y);
    });
}

void TDeck::OrderFramesSnakeByColumn(QStringList& entries) {
    OrderByTwoCandidates(
        entries,
        [](const TEntryPosition& item, const TEntryPosition& top) {
            return item.X < top.X || (item.X == top.X && item.Y < top.Y);
        },
        [](const TEntryPosition& item, const TEntryPosition& bottom) {
            return item.X < bottom.X || (item.X == bottom.X && item.Y > bottom.Y);
        });
}

void TDeck::OrderFramesReversedByColumn(QStringList& entries) {
    OrderByOneCandidate(entries, [](const TEntryPosition& item, const TEntryPosition& candidate) {
        return item.X <= candidate.X && item.Y > candidate.Y;
    });
}

namespace {

// The cost of stepping from the current frame to a neighbour on the way to the end frame.
// Steps are counted around the frame: a neighbour on the far side of the current frame from the
// end costs that frame's size more; the shortest search takes the straight-line distance.
double PathStepCost(const TListFrame& frames, int current, int neighbour, int end, bool shortest) {
    const QPointF here = frames.FrameCentre(current), there = frames.FrameCentre(neighbour);
    const QPointF target = frames.FrameCentre(end);
    if (shortest) return std::hypot(target.x() - there.x(), target.y() - there.y());
    double cost = frames.CentreManhattanDistance(end, neighbour);
    if (std::abs(Sign(here.x() - target.x()) - Sign(here.x() - there.x())) == 2) cost += frames.FrameWidth(current);
    if (std::abs(Sign(here.y() - target.y()) - Sign(here.y() - there.y())) == 2) cost += frames.FrameHeight(current);
    return cost;
}

// The cheapest neighbour of the group not yet walked on, the first of equals; -1 when boxed in.
int NextPathStep(const TListFrame& frames, int current, int start, int end, const QString& group,
                 const QSet<int>& visited, bool shortest) {
    int chosen = -1;
    double bestCost = 999999;
    for (int direction = 1; direction <= 4; ++direction) {
        const int neighbour = frames.FindNeighbour(current, direction, group);
        if (neighbour < 0 || neighbour == start || visited.contains(neighbour)) continue;
        const double cost = PathStepCost(frames, current, neighbour, end, shortest);
        if (cost < bestCost) {
            bestCost = cost;
            chosen = neighbour;
        }
    }
    return chosen;
}

}  // namespace

// A greedy walk from the start frame over neighbouring frames of its group, each step to the
// neighbour nearest to the end frame that the path has not used; it fails where it is boxed in.
QStringList TDeck::FindFramePath(const QString& startFrame, const QString& endFrame, const TFramePathOptions& options,
                                 const QString& exclusions) {
    const int start = FFrames->IndexOfName(startFrame);
    const int end = FFrames->IndexOfName(endFrame);
    // Without both frames nothing was searched, so nothing is taken away either.
    if (start < 0 || end < 0) return {};
    using TNamedEntry = std::pair<QString, QString>;  // a frame's name and coordinate text
    auto namedEntry = [this](int index) {
        return TNamedEntry{FFrames->GetFrame(index).Name, FFrames->GetFrame(index).JoinFrameValue()};
    };
    const TNamedEntry startEntry = namedEntry(start), endEntry = namedEntry(end);
    QStringList path;
    if (options.KeepStart) path.append(startEntry.second);
    const QString group = FFrames->GetFrame(start).Group;
    QSet<int> visited;
    std::vector<TNamedEntry> passed;
    for (int current = start;;) {
        const int chosen = NextPathStep(*FFrames, current, start, end, group, visited, options.Shortest);
        if (chosen < 0) return {};
        if (chosen == end) break;
        passed.push_back(namedEntry(chosen));
        path.append(passed.back().second);
        visited.insert(chosen);
        current = chosen;
    }
    if (options.KeepEnd) path.append(endEntry.second);

    QSet<QString> excluded;
    for (const int index : FFrames->SelectByMask(exclusions, FRun.Counters, &FLabels, FRun))
        excluded.insert(FFrames->GetFrame(index).JoinFrameValue());
    auto dropUnlessExcluded = [&](const TNamedEntry& frame) {
        if (!excluded.contains(frame.second)) DeleteFrames(frame.first);
    };
    if (options.DropStart) dropUnlessExcluded(startEntry);
    if (options.DropPath)
        for (const TNamedEntry& frame : passed) dropUnlessExcluded(frame);
    if (options.DropEnd) dropUnlessExcluded(endEntry);
    return path;
}

// Cells whose centre falls on the area's right or bottom edge or outside it mark nothing.
void TDeck::BuildFrameGrid(const QStringList& areaEntries, const QStringList& cellEntries, TarMatrixBool& grid,
                           int height, int width) {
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

void TDeck::SetFrameTag(const QString& name, const QString& tag) {
    FFrameTags.SetValueOf(name, tag);
}

QString TDeck::GetFrameTag(const QString& name) const {
    const TObjString* entry = FFrameTags.ObjectOf(name);
    return entry ? entry->Value : QString();
}

void TDeck::TagFrames(const QString& mask, const QString& tags) {
    const QStringList items = SplitSequence(tags).Items();
    if (items.isEmpty()) return;
    const std::vector<int> selected = FFrames->SelectByMask(StripAngleBrackets(mask), FRun.Counters, &FLabels, FRun);
    for (std::size_t position = 0; position < selected.size(); ++position) {
        const QString& name = FFrames->GetFrame(selected[position]).Name;
        if (!name.isEmpty()) SetFrameTag(name, items[qsizetype(position % std::size_t(items.size()))]);
    }
}

QString TDeck::GetFrameTags(const QString& mask) {
    QStringList tags;
    for (const int index : FFrames->SelectByMask(StripAngleBrackets(mask), FRun.Counters, &FLabels, FRun))
        tags.append(GetFrameTag(FFrames->GetFrame(index).Name));
    return tags.join(u'|');
}

// A line drawn on a group of frames names its frame by the padded coordinates written into it.
QString TDeck::FillFrameNameMarker(const QString& line) const {
    const QChar marker = FRun.Markers.FrameNameChar;
    if (!line.contains(marker)) return line;
    for (const qsizetype row : FrameRefRowsIn(line)) {
        const QString& first = FFrameReferences[row].First;
        QString filled = line;
        filled.replace(marker, first.mid(first.indexOf(u'¦') + 1));
        return filled;
    }
    return line;
}

}  // namespace tavomir
