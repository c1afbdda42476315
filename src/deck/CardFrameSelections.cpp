// Geometric selections on a group of frames (the frames one frame function made): along a line
// between two frames, within a disk, in a rectangle or a triangle spanned by frames, and the
// places where a pattern of frames repeats over a grid.
#include "deck/CardFrameSelections.h"

#include <QSet>

#include <algorithm>
#include <cmath>

#include "deck/CardFrames.h"
#include "geometry/Geometry.h"
#include "vocabulary/RectTexts.h"

namespace tavomir {

namespace {

// The walk along a line has reached its end in an axis once it stands at or beyond the end in
// the direction it moves; an axis it does not move in counts as reached.
bool AxisReached(double position, double end, double step) {
    if (step > 0) return position >= end;
    if (step < 0) return position <= end;
    return true;
}

QPointF EntryCentre(const QString& entry) {
    const TFloatRectValues values = ParseFloatRect(entry);
    return {values[0] + values[2] / 2, values[1] + values[3] / 2};
}

// The selected frames as the first coordinate text their names expand to, without repeats.
// The names are taken first: expanding a name may change the list.
QStringList FramesOfGroupWhere(TCardState& state, int firstIndex, const std::function<bool(int)>& selected) {
    const TListFrame& frames = state.Carried.Frames;
    const QString group = frames.GetFrame(firstIndex).Group;
    QStringList names;
    for (int index = 0; index < frames.Count(); ++index)
        if (frames.GetFrame(index).Group == group && selected(index)) names.append(frames.GetFrame(index).Name);
    QStringList entries;
    QSet<QString> seen;
    for (const QString& name : names) {
        const QString entry = ExpandFrameList(state, name).value(0);
        if (seen.contains(entry)) continue;
        seen.insert(entry);
        entries.append(entry);
    }
    return entries;
}

}  // namespace

QStringList FramesOnLine(TCardState& state, const QString& startFrame, const QString& endFrame) {
    const TListFrame& frames = state.Carried.Frames;
    const int start = frames.IndexOfName(startFrame);
    const int end = frames.IndexOfName(endFrame);
    if (start < 0 || end < 0) return {};
    QStringList entries{ExpandFrameList(state, startFrame).value(0)};
    const QPointF from = frames.FrameCentre(start), to = frames.FrameCentre(end);
    const double smallerSide = qMin(frames.FrameWidth(start), frames.FrameHeight(start));
    const double stepCount = std::trunc(frames.CentreDistance(start, end) * 1.6 / smallerSide);
    // Frames that share a centre or lie closer than a step have nothing between them.
    if (std::isfinite(stepCount) && stepCount >= 1) {
        const QPointF step = (to - from) / stepCount;
        const QString group = frames.GetFrame(start).Group;
        QPointF point = from;
        while (!AxisReached(point.x(), to.x(), step.x()) || !AxisReached(point.y(), to.y(), step.y())) {
            int nearest = -1;
            double nearestDistance = 999999;
            for (int index = 0; index < frames.Count(); ++index) {
                if (frames.GetFrame(index).Group != group) continue;
                const double distance = frames.DistanceToPoint(index, point);
                if (distance < nearestDistance) {
                    nearest = index;
                    nearestDistance = distance;
                }
            }
            if (nearest >= 0) {
                const QString entry = ExpandFrameList(state, frames.GetFrame(nearest).Name).value(0);
                if (!entries.contains(entry)) entries.append(entry);
            }
            point += step;
        }
    }
    entries.append(ExpandFrameList(state, endFrame).value(0));
    return entries;
}

// Hexagon steps with any of the hexagon, ring or straight-lines switches, else centre distances
// with a tenth more reach; the ring keeps only the frames exactly as far as the radius frame.
QStringList FramesInDisk(TCardState& state, const QString& centreFrame, const QString& radiusFrame, bool hexagon,
                         bool ring, bool straightLines, bool pointyTop) {
    const TListFrame& frames = state.Carried.Frames;
    const int centre = frames.IndexOfName(centreFrame);
    const int radius = frames.IndexOfName(radiusFrame);
    if (centre < 0 || radius < 0) return {};
    const double hexagonSize = frames.FrameMaxSide(centre) / 2;
    const bool hexagonSteps = hexagon || ring || straightLines;
    const double limit = hexagonSteps ? frames.HexDistance(centre, radius, hexagonSize, false, pointyTop)
                                      : 1.1 * frames.CentreDistance(centre, radius);
    return FramesOfGroupWhere(state, centre, [&](int index) {
        const double distance = hexagonSteps ? frames.HexDistance(centre, index, hexagonSize, straightLines, pointyTop)
                                             : frames.CentreDistance(centre, index);
        return ring ? distance == limit : distance <= limit;
    });
}

// Both margins come from the start frame, whichever frame is larger.
QStringList FramesInRect(TCardState& state, const QString& startFrame, const QString& endFrame) {
    const TListFrame& frames = state.Carried.Frames;
    const int start = frames.IndexOfName(startFrame);
    const int end = frames.IndexOfName(endFrame);
    if (start < 0 || end < 0) return {};
    const double marginX = 0.1 * frames.FrameWidth(start), marginY = 0.1 * frames.FrameHeight(start);
    const QPointF topLeft = frames.FrameCentre(start) - QPointF(marginX, marginY);
    const QPointF bottomRight = frames.FrameCentre(end) + QPointF(marginX, marginY);
    return FramesOfGroupWhere(state, start, [&](int index) {
        const QPointF centre = frames.FrameCentre(index);
        return centre.x() >= topLeft.x() && centre.x() <= bottomRight.x() && centre.y() >= topLeft.y() &&
               centre.y() <= bottomRight.y();
    });
}

QStringList FramesInTriangle(TCardState& state, const QString& frameA, const QString& frameB, const QString& frameC) {
    const TListFrame& frames = state.Carried.Frames;
    const int a = frames.IndexOfName(frameA), b = frames.IndexOfName(frameB), c = frames.IndexOfName(frameC);
    if (a < 0 || b < 0 || c < 0) return {};
    const QPointF pointA = frames.FrameCentre(a), pointB = frames.FrameCentre(b), pointC = frames.FrameCentre(c);
    return FramesOfGroupWhere(
        state, a, [&](int index) { return PointInTriangle(frames.FrameCentre(index), pointA, pointB, pointC); });
}

// The pattern is laid over the frames again and again: each round takes the frames under the
// pattern, keeps those whose pattern cell lies in the filter, and moves the pattern to the
// first frame left. A move to the right is the next column, any other the next row.
TKeyedList<TObjIntTri> FramesInPattern(TCardState& state, const QString& frames, const QString& pattern,
                                       const QString& filter, int& maxColumn, int& maxRow, int& maxRound) {
    QStringList remaining = ExpandFrameList(state, frames);
    const QStringList cells = ExpandFrameList(state, pattern);
    const QStringList filterCells = ExpandFrameList(state, filter);
    maxColumn = maxRow = maxRound = 0;
    TKeyedList<TObjIntTri> result;
    if (remaining.isEmpty()) return result;
    const QPointF origin = EntryCentre(remaining.front());
    QPointF previousFirst = origin, displacement(0, 0);
    int column = 1, row = 1;
    for (int round = 1;; ++round) {
        std::vector<int> taken;
        for (int index = 0; index < remaining.size(); ++index) {
            const QPointF centre = EntryCentre(remaining[index]) - displacement;
            for (const QString& cell : cells) {
                if (!PointInFloatRect(centre, cell)) continue;
                taken.push_back(index);
                const QPointF cellCentre = EntryCentre(cell);
                const bool kept = std::any_of(filterCells.begin(), filterCells.end(), [&](const QString& filterCell) {
                    return PointInFloatRect(cellCentre, filterCell);
                });
                if (!kept) continue;
                result.Add(remaining[index], std::make_unique<TObjIntTri>(column, row, round));
                maxRound = qMax(maxRound, round);
            }
        }
        if (taken.empty()) break;
        taken.erase(std::unique(taken.begin(), taken.end()), taken.end());
        for (auto index = taken.rbegin(); index != taken.rend(); ++index) remaining.removeAt(*index);
        if (remaining.isEmpty()) break;
        const QPointF first = EntryCentre(remaining.front());
        if (first.x() > previousFirst.x()) {
            maxColumn = qMax(maxColumn, ++column);
        } else {
            maxRow = qMax(maxRow, ++row);
            column = 1;
        }
        previousFirst = first;
        displacement = first - origin;
    }
    return result;
}

}  // namespace tavomir
