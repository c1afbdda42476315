// The maze generator of FRAMEMAZE: a grid of cells whose walls are carved by a randomized
// depth-first search from a start cell, the deepest cell becoming the end.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

class TProgramRandom;

// A cell by column and row, both from 0; (-1, -1) for no cell.
struct TMazeCell {
    int Column = -1;
    int Row = -1;

    bool operator==(const TMazeCell&) const = default;
};

struct TMazeOptions {
    int StartColumn = 0;  // from 1; 0 (or a column outside the grid) for a random one
    int StartRow = 0;
    bool WithSolution = false;    // S: trace the way from the end back to the start
    bool WithVisitOrder = false;  // M: list the cells in the order they were carved
    bool EndOnBorder = false;     // E: start and end lie on the border, with their sides
};

class TMaze {
public:
    enum TWallState : std::uint8_t { WALL_CLOSED = 0, WALL_OPEN = 1, WALL_FIXED = 2 };
    // Directions 0 up, 1 right, 2 down, 3 left; a side code is the direction plus one.
    static constexpr int DirectionCount = 4;

    // A closed grid with fixed border walls. The mask lists the usable cells row by row (cell
    // (j mod width, j div width) for entry j); false excludes a cell and fixes its walls; cells
    // beyond the mask are usable. The start cell is chosen among the usable cells.
    TMaze(int width, int height, const TMazeOptions& options, const TarMatrixBool& mask, TProgramRandom& random);

    // Carves the maze and finds the end; then the solution and the visit order when asked.
    void Generate();

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Start and end from 1; 0 when there is none. Sides 1 top, 2 right, 3 bottom, 4 left, 0 none.
    int StartX() const { return FStartX; }
    int StartY() const { return FStartY; }
    int StartSide() const { return FStartSide; }
    int EndX() const { return FEndX; }
    int EndY() const { return FEndY; }
    int EndSide() const { return FEndSide; }
    int ExcludedCount() const { return FExcludedCount; }
    int VisitNumber(TMazeCell cell) const { return CellAt(cell).Visit; }

    // Sets the wall and the neighbour's opposite wall; a cell outside the grid is ignored.
    void SetWall(int column, int row, TWallState state, int direction);
    TWallState Wall(TMazeCell cell, int direction) const { return CellAt(cell).Walls[direction]; }
    // The neighbour in the direction; the grid wraps around at its edges.
    TMazeCell NeighbourCell(TMazeCell cell, int direction) const;

    // One code per wall in wall-number order: "0" open, "1" closed, "2" fixed.
    QString GetWallMap() const;
    static QString WallCode(TWallState state);

    // The cell that carries the visit number; (-1, -1) when none does.
    TMazeCell FindCellByVisit(int visit) const;
    // The steps from the cell (column and row from 1) back to the start along the carved tree.
    int DistanceToStart(int column, int row) const;

    // From the end back to the start, both included; empty without an end.
    void TraceSolution();
    // The cell of every visit number from 1 to width x height, (-1, -1) for a number none carries.
    void ListCellsByVisit();
    const std::vector<TMazeCell>& Solution() const { return FSolution; }
    const std::vector<TMazeCell>& VisitOrder() const { return FVisitOrder; }

private:
    struct TCellRecord {
        int Visit = 0;
        TWallState Walls[DirectionCount] = {WALL_CLOSED, WALL_CLOSED, WALL_CLOSED, WALL_CLOSED};
    };

    TCellRecord& CellAt(TMazeCell cell) { return FCells[std::size_t(cell.Column) * FHeight + cell.Row]; }
    const TCellRecord& CellAt(TMazeCell cell) const { return FCells[std::size_t(cell.Column) * FHeight + cell.Row]; }
    bool IsUsable(const TarMatrixBool& mask, int column, int row) const;
    void ChooseStart(const TMazeOptions& options, const TarMatrixBool& mask);
    void SetVisit(TMazeCell cell, int visit);
    // The neighbour the cell was carved from: through an open wall, the smallest visit number
    // below the cell's; (-1, -1) for the start.
    TMazeCell ParentCell(TMazeCell cell) const;
    void NoteDepth(TMazeCell cell, int depth, int& deepest);
    int BorderSide(TMazeCell cell) const;

    std::vector<TCellRecord> FCells;      // column by column
    std::vector<TMazeCell> FCellByVisit;  // index: visit number
    std::vector<TMazeCell> FSolution;
    std::vector<TMazeCell> FVisitOrder;
    TProgramRandom* FRandom;
    int FWidth;
    int FHeight;
    int FStartX = 0, FStartY = 0, FStartSide = 0;
    int FEndX = 0, FEndY = 0, FEndSide = 0;
    bool FEndOnBorder;
    bool FWithSolution;
    bool FWithVisitOrder;
    int FExcludedCount = 0;
};

}  // namespace tavomir
