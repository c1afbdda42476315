// The orders FRAMELIST puts frame entries in and the occupancy grid FRAMEMAZE builds from frame
// entries; an entry is a coordinate text "x,y,w,h", ordered by its top left corner.
#pragma once

#include <QStringList>

#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

// Row by row, each row turning back from the end of the one before.
void OrderFramesSnake(QStringList& entries);
// Row by row, each from right to left.
void OrderFramesReversed(QStringList& entries);
// Column by column, each from top to bottom.
void OrderFramesByColumn(QStringList& entries);
// Column by column, each column turning back from the end of the one before.
void OrderFramesSnakeByColumn(QStringList& entries);
// Column by column, each from bottom to top.
void OrderFramesReversedByColumn(QStringList& entries);

// A grid of height rows and width columns over the area the area entries span together, with
// the squares marked that the centre of a cell entry falls in.
void BuildFrameGrid(const QStringList& areaEntries, const QStringList& cellEntries, TarMatrixBool& grid, int height,
                    int width);

}  // namespace tavomir
