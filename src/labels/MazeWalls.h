// The numbering of the walls of a maze grid, shared by the maze generator's wall map and the
// frames made from maze cells and walls.
#pragma once

namespace tavomir {

// Sides of a cell, clockwise from the top.
enum TMazeSide { MAZE_TOP = 1, MAZE_RIGHT = 2, MAZE_BOTTOM = 3, MAZE_LEFT = 4 };

// Walls are numbered row by row from 0: a row's top walls from left to right, then its
// vertical walls (each cell's left wall, then the last cell's right wall); after the last row
// its bottom walls. Column and row count from 0; -1 for another side.
int MazeWallNumber(int width, int column, int row, int side);
int MazeWallCount(int width, int height);

}  // namespace tavomir
