// Maze wall numbers: a grid W cells wide has 2W + 1 walls to a row.
#include "labels/MazeWalls.h"

namespace tavomir {

int MazeWallNumber(int width, int column, int row, int side) {
    const int rowStride = 2 * width + 1;
    switch (side) {
        case MAZE_TOP: return row * rowStride + column;
        case MAZE_RIGHT: return row * rowStride + width + column + 1;
        case MAZE_BOTTOM: return (row + 1) * rowStride + column;
        case MAZE_LEFT: return row * rowStride + width + column;
        default: return -1;
    }
}

int MazeWallCount(int width, int height) { return height * (2 * width + 1) + width; }

}  // namespace tavomir
