// What the frame functions do with the frame list beyond selecting: the path search of FRAMEPATH
// over a grid of frames, and the names of the frames TAGFRAME tags.
#include "deck/CardFrameSelections.h"

#include <QSet>

#include <cmath>

#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

int Sign(double value) { return (value > 0) - (value < 0); }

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
QStringList FindFramePath(TCardState& state, const QString& startFrame, const QString& endFrame,
                          const TFramePathOptions& options, const QString& exclusions) {
    TCarriedState& carried = state.Carried;
    TListFrame& frames = carried.Frames;
    const int start = frames.IndexOfName(startFrame);
    const int end = frames.IndexOfName(endFrame);
    // Without both frames nothing was searched, so nothing is taken away either.
    if (start < 0 || end < 0) return {};
    using TNamedEntry = std::pair<QString, QString>;  // a frame's name and coordinate text
    auto namedEntry = [&frames](int index) {
        return TNamedEntry{frames.GetFrame(index).Name, frames.GetFrame(index).JoinFrameValue()};
    };
    const TNamedEntry startEntry = namedEntry(start), endEntry = namedEntry(end);
    QStringList path;
    if (options.KeepStart) path.append(startEntry.second);
    const QString group = frames.GetFrame(start).Group;
    QSet<int> visited;
    std::vector<TNamedEntry> passed;
    for (int current = start;;) {
        const int chosen = NextPathStep(frames, current, start, end, group, visited, options.Shortest);
        if (chosen < 0) return {};
        if (chosen == end) break;
        passed.push_back(namedEntry(chosen));
        path.append(passed.back().second);
        visited.insert(chosen);
        current = chosen;
    }
    if (options.KeepEnd) path.append(endEntry.second);

    QSet<QString> excluded;
    for (const int index : frames.SelectByMask(exclusions, carried.Run.Counters, &carried.Labels.List(), carried.Run))
        excluded.insert(frames.GetFrame(index).JoinFrameValue());
    auto dropUnlessExcluded = [&](const TNamedEntry& frame) {
        if (!excluded.contains(frame.second)) frames.DeleteByName(frame.first);
    };
    if (options.DropStart) dropUnlessExcluded(startEntry);
    if (options.DropPath)
        for (const TNamedEntry& frame : passed) dropUnlessExcluded(frame);
    if (options.DropEnd) dropUnlessExcluded(endEntry);
    return path;
}

QStringList FrameNamesByMask(TCardState& state, const QString& mask) {
    TCarriedState& carried = state.Carried;
    const TListFrame& frames = carried.Frames;
    QStringList names;
    for (const int index :
         frames.SelectByMask(StripAngleBrackets(mask), carried.Run.Counters, &carried.Labels.List(), carried.Run))
        names.append(frames.GetFrame(index).Name);
    return names;
}

}  // namespace tavomir
