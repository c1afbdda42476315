// Selections on the frames of the card state (frame functions work on the frames one of them
// made, a group): along a line between two frames, within a disk, in a rectangle or a triangle
// spanned by frames, the places where a pattern of frames repeats over a grid
// (CardFrameSelections.cpp); paths over a grid of frames and the names a mask selects
// (CardFramePaths.cpp). The selections name frames; a reference or mask may use labels and
// counters, and "n!mask" consumes the frames it used.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/TCardState.h"
#include "deck/TKeyedList.h"
#include "vocabulary/ValueHolders.h"

namespace tavomir {

// How FRAMEPATH searches and what it takes away afterwards.
struct TFramePathOptions {
    bool Shortest = false;   // straight-line distances instead of steps around the grid
    bool DropEnd = false;    // delete the end frame after a path was found
    bool DropStart = false;  // delete the start frame
    bool DropPath = false;   // delete the frames between them
    bool KeepEnd = true;     // the path ends with the end frame
    bool KeepStart = true;   // the path begins with the start frame
};

// Selections within the group of the first named frame: new lists of coordinate texts; empty when
// a named frame does not exist.
QStringList FramesOnLine(TCardState& state, const QString& startFrame, const QString& endFrame);
QStringList FramesInDisk(TCardState& state, const QString& centreFrame, const QString& radiusFrame, bool hexagon,
                         bool ring, bool straightLines, bool pointyTop);
QStringList FramesInRect(TCardState& state, const QString& startFrame, const QString& endFrame);
QStringList FramesInTriangle(TCardState& state, const QString& frameA, const QString& frameB, const QString& frameC);
// Each entry's key is a coordinate text and its object the column, row and round of the
// repeated pattern that took it.
TKeyedList<TObjIntTri> FramesInPattern(TCardState& state, const QString& frames, const QString& pattern,
                                       const QString& filter, int& maxColumn, int& maxRow, int& maxRound);

// Paths over a grid of frames, and the names of the frames a mask (angle brackets allowed)
// selects, in selection order.
QStringList FindFramePath(TCardState& state, const QString& startFrame, const QString& endFrame,
                          const TFramePathOptions& options, const QString& exclusions);
QStringList FrameNamesByMask(TCardState& state, const QString& mask);

}  // namespace tavomir
