// Geometric selections on a group of frames (the frames one frame function made): along a line
// between two frames, within a disk, in a rectangle or a triangle spanned by frames, and the
// places where a pattern of frames repeats over a grid.
#include "deck/TDeck.h"

#include <QSet>

#include <algorithm>
#include <cmath>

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

}  // namespace

// The selected frames as the first coordinate text their names expand to, without repeats.
// The names are taken first: expanding a name may change the list.
QStringList TDeck::FramesOfGroupWhere(int firstIndex, const std::function<bool(int)>& selected) {
    const QString group = Frames().GetFrame(firstIndex).Group;
    QStringList names;
    for (int index = 0; index < Frames().Count(); ++index)
        if (Frames().GetFrame(index).Group == group && selected(index)) names.append(Frames().GetFrame(index).Name);
    QStringList entries;
    QSet<QString> seen;
    for (const QString& name : names) {
        const QString entry = ExpandFrameList(name).value(0);
        if (seen.contains(entry)) continue;
        seen.insert(entry);
        entries.append(entry);
    }
    return entries;
}

QStringList TDeck::FramesOnLine(const QString& startFrame, const QString& endFrame) {
    const int start = Frames().IndexOfName(startFrame);
    const int end = Frames().IndexOfName(endFrame);
    if (start < 0 || end < 0) return {};
    QStringList entries{ExpandFrameList(startFrame).value(0)};
    const QPointF from = Frames().FrameCentre(start), to = Frames().FrameCentre(end);
    const double smallerSide = qMin(Frames().FrameWidth(start), Frames().FrameHeight(start));
    const double stepCount = std::trunc(Frames().CentreDistance(start, end) * 1.6 / smallerSide);
    // Frames that share a centre or lie closer than a step have nothing between them.
    if (std::isfinite(stepCount) && stepCount >= 1) {
        const QPointF step = (to - from) / stepCount;
        const QString group = Frames().GetFrame(start).Group;
        QPointF point = from;
        while (!AxisReached(point.x(), to.x(), step.x()) || !AxisReached(point.y(), to.y(), step.y())) {
            int nearest = -1;
            double nearestDistance = 999999;
            for (int index = 0; index < Frames().Count(); ++index) {
                if (Frames().GetFrame(index).Group != group) continue;
                const double distance = Frames().DistanceToPoint(index, point);
                if (distance < nearestDistance) {
                    nearest = index;
                    nearestDistance = distance;
                }
            }
            if (nearest >= 0) {
                const QString entry = ExpandFrameList(Frames().GetFrame(nearest).Name).value(0);
                if (!entries.contains(entry)) entries.append(entry);
            }
            point += step;
        }
    }
    entries.append(ExpandFrameList(endFrame).value(0));
    return entries;
}

// Hexagon steps with any of the hexagon, ring or straight-lines switches, else centre distances
// with a tenth more reach; the ring keeps only the frames exactly as far as the radius frame.
QStringList TDeck::FramesInDisk(const QString& centreFrame, const QString& radiusFrame, bool hexagon, bool ring,
                                bool straightLines, bool pointyTop) {
    const int centre = Frames().IndexOfName(centreFrame);
    const int radius = Frames().IndexOfName(radiusFrame);
    if (centre < 0 || radius < 0) return {};
    const double hexagonSize = Frames().FrameMaxSide(centre) / 2;
    const bool hexagonSteps = hexagon || ring || straightLines;
    const double limit = hexagonSteps ? Frames().HexDistance(centre, radius, hexagonSize, false, pointyTop)
                                      : 1.1 * Frames().CentreDistance(centre, radius);
    return FramesOfGroupWhere(centre, [&](int index) {
        const double distance = hexagonSteps
                                    ? Frames().HexDistance(centre, index, hexagonSize, straightLines, pointyTop)
                                    : Frames().CentreDistance(centre, index);
        return ring ? distance == limit : distance <= limit;
    });
}

// Both margins come from the start frame, whichever frame is larger.
QStringList TDeck::FramesInRect(const QString& startFrame, const QString& endFrame) {
    const int start = Frames().IndexOfName(startFrame);
    const int end = Frames().IndexOfName(endFrame);
    if (start < 0 || end < 0) return {};
    const double marginX = 0.1 * Frames().FrameWidth(start), marginY = 0.1 * Frames().FrameHeight(start);
    const QPointF topLeft = Frames().FrameCentre(start) - QPointF(marginX, marginY);
    const QPointF bottomRight = Frames().FrameCentre(end) + QPointF(marginX, marginY);
    return FramesOfGroupWhere(start, [&](int index) {
        const QPointF centre = Frames().FrameCentre(index);
        return centre.x() >= topLeft.x() && centre.x() <= bottomRight.x() && centre.y() >= topLeft.y() &&
               centre.y() <= bottomRight.y();
    });
}

QStringList TDeck::FramesInTriangle(const QString& frameA, const QString& frameB, const QString& frameC) {
    const int a = Frames().IndexOfName(frameA), b = Frames().IndexOfName(frameB), c = Frames().IndexOfName(frameC);
    if (a < 0 || b < 0 || c < 0) return {};
    const QPointF pointA = Frames().FrameCentre(a), pointB = Frames().FrameCentre(b), pointC = Frames().FrameCentre(c);
    return FramesOfGroupWhere(
        a, [&](int index) { return PointInTriangle(Frames().FrameCentre(index), pointA, pointB, pointC); });
}

// The pattern is laid over the frames again and again: each round takes the frames under the
// pattern, keeps those whose pattern cell lies in the filter, and moves the pattern to the
// first frame left. A move to the right is the next column, any other the next row.
TKeyedList<TObjIntTri> TDeck::FramesInPattern(const QString& frames, const QString& pattern, const QString& filter,
                                              int& maxColumn, int& maxRow, int& maxRound) {
    QStringList remaining = ExpandFrameList(frames);
    const QStringList cells = ExpandFrameList(pattern);
    const QStringList filterCells = ExpandFrameList(filter);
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
                const bool kept = std::any_of(filterCells.begin(), filterCells.end(),
                                              [&](const QString& filterCell) { return PointInFloatRect(cellCentre, filterCell); });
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
