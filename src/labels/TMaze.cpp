// The maze generator: a recursive backtracker over a grid whose border and excluded cells have
// fixed walls.
#include "labels/TMaze.h"

#include "vocabulary/TProgramRandom.h"

namespace tavomir {

namespace {

// Clockwise order, so the opposite of a direction lies two steps further; the numbers also index a
// cell's Walls.
constexpr int Up = 0, Right = 1, Down = 2, Left = 3;

// With four directions, Left (3) gives 5 % 4 = 1, which is Right.
int OppositeDirection(int direction) { return (direction + 2) % TMaze::DirectionCount; }

// A given start coordinate counts only inside the grid; outside it the coordinate is random.
int GivenCoordinate(int value, int size) { return value >= 1 && value <= size ? value : 0; }

}  // namespace

TMaze::TMaze(int width, int height, const TMazeOptions& options, const TarMatrixBool& mask, TProgramRandom& random)
    : FRandom(&random), FWidth(qMax(0, width)), FHeight(qMax(0, height)), FEndOnBorder(options.EndOnBorder),
      FWithSolution(options.WithSolution), FWithVisitOrder(options.WithVisitOrder) {
    // Visit numbers count from 1, so FCellByVisit has one slot more than there are cells and slot
    // 0 stays unused.
    const int cellCount = FWidth * FHeight;
    FCells.resize(std::size_t(cellCount));
    FCellByVisit.resize(std::size_t(cellCount) + 1);
    for (int column = 0; column < FWidth; ++column) {
        SetWall(column, 0, WALL_FIXED, Up);
        SetWall(column, FHeight - 1, WALL_FIXED, Down);
    }
    for (int row = 0; row < FHeight; ++row) {
        SetWall(0, row, WALL_FIXED, Left);
        SetWall(FWidth - 1, row, WALL_FIXED, Right);
    }
    // The mask runs row by row: at width 5, index 7 is column 2, row 1. Cells past the end of a
    // short mask count as usable, surplus entries are ignored.
    for (int index = 0; index < int(mask.size()) && index < cellCount; ++index) {
        if (mask[std::size_t(index)]) continue;
        ++FExcludedCount;
        // SetWall fixes the neighbour's side too, so Generate can't carve into an excluded cell
        // from any direction.
        for (int direction = 0; direction < DirectionCount; ++direction)
            SetWall(index % FWidth, index / FWidth, WALL_FIXED, direction);
    }
    // ChooseStart draws from the usable cells and needs at least one. Without a start, Generate
    // returns at once.
    if (FExcludedCount < cellCount) ChooseStart(options, mask);
}

bool TMaze::IsUsable(const TarMatrixBool& mask, int column, int row) const {
    const std::size_t index = std::size_t(row) * FWidth + column;
    return index >= mask.size() || mask[index];
}

// A given cell that the mask excludes, or a given column or row without any usable cell, gives
// way to a random usable cell: insisting on it would never find a start.
void TMaze::ChooseStart(const TMazeOptions& options, const TarMatrixBool& mask) {
    // 0 stands for a coordinate left to chance; given ones count from 1, while cells count from 0.
    const int givenColumn = GivenCoordinate(options.StartColumn, FWidth);
    const int givenRow = GivenCoordinate(options.StartRow, FHeight);
    std::vector<TMazeCell> matching, usable;
    for (int row = 0; row < FHeight; ++row)
        for (int column = 0; column < FWidth; ++column) {
            if (!IsUsable(mask, column, row)) continue;
            usable.push_back({column, row});
            if ((givenColumn == 0 || column == givenColumn - 1) && (givenRow == 0 || row == givenRow - 1))
                matching.push_back({column, row});
        }
    const std::vector<TMazeCell>& choices = matching.empty() ? usable : matching;
    // A single choice takes no number from FRandom, so the draws that follow in Generate are not
    // shifted.
    const TMazeCell start = choices.size() == 1 ? choices.front() : choices[std::size_t(FRandom->Below(int(choices.size())))];
    FStartX = start.Column + 1;
    FStartY = start.Row + 1;
    if (!FEndOnBorder) return;
    // The coordinates as given decide, the row first; a random one decides nothing.
    const int row = givenRow == FStartY ? givenRow : 0;
    const int column = givenColumn == FStartX ? givenColumn : 0;
    // Sides are numbered 1 top, 2 right, 3 bottom, 4 left, and the first match wins, as in
    // BorderSide: a start given in the bottom right corner gets 2.
    if (row == 1) FStartSide = 1;
    else if (column == FWidth) FStartSide = 2;
    else if (row == FHeight) FStartSide = 3;
    else if (column == 1) FStartSide = 4;
}

// Cell and index are written together, because going back in Generate and FindCellByVisit rely on
// both agreeing.
void TMaze::SetVisit(TMazeCell cell, int visit) {
    CellAt(cell).Visit = visit;
    FCellByVisit[std::size_t(visit)] = cell;
}

void TMaze::Generate() {
    if (FStartX == 0) return;
    TMazeCell current{FStartX - 1, FStartY - 1};
    int visited = 1, depth = 0, deepest = 0;
    SetVisit(current, 1);
    // With a single usable cell the loop below never runs, so no end is noted.
    const int usableCount = FWidth * FHeight - FExcludedCount;
    // Each cell's distance from the start along the carving, kept as it is carved: the same as
    // DistanceToStart, without walking back for every dead end.
    std::vector<int> depths(FCellByVisit.size(), 0);
    std::vector<int> candidates;
    while (visited < usableCount) {
        candidates.clear();
        // Visit 0 marks a cell not reached yet. The test for WALL_CLOSED keeps the carving off
        // fixed walls, and so off the wrapped neighbours that NeighbourCell gives at the border.
        for (int direction = 0; direction < DirectionCount; ++direction)
            if (VisitNumber(NeighbourCell(current, direction)) == 0 && Wall(current, direction) == WALL_CLOSED)
                candidates.push_back(direction);
        if (!candidates.empty()) {
            const int direction = candidates[std::size_t(FRandom->Below(int(candidates.size())))];
            SetWall(current.Column, current.Row, WALL_OPEN, direction);
            current = NeighbourCell(current, direction);
            SetVisit(current, ++visited);
            depths[std::size_t(visited)] = ++depth;
            NoteDepth(current, depth, deepest);
            continue;
        }
        // Back to the cell carved just before. Back at the start with cells left over, the mask
        // has cut them off: nothing more can be reached.
        const int visit = VisitNumber(current);
        if (visit <= 1) break;
        // The step back goes by visit number, not to the parent. If cell 5 was carved from cell 2,
        // a dead end at 5 leads to 4, then 3, then 2, so every earlier cell gets another try.
        current = FCellByVisit[std::size_t(visit - 1)];
        // The depth must be looked up, as it can even rise on the way back: with 1 to 4 carved in
        // a line, cell 5 carved from 2 has depth 2, but cell 4 has depth 3.
        depth = depths[std::size_t(visit - 1)];
    }
    if (FWithSolution) TraceSolution();
    if (FWithVisitOrder) ListCellsByVisit();
}

// Keeps the deepest cell so far as the end; among equals the first one carved stays. When the end
// must lie on the border, an inner cell returns before raising deepest, so a shallower border cell
// can still win.
void TMaze::NoteDepth(TMazeCell cell, int depth, int& deepest) {
    if (depth <= deepest) return;
    const int side = BorderSide(cell);
    if (FEndOnBorder && side == 0) return;
    FEndX = cell.Column + 1;
    FEndY = cell.Row + 1;
    if (FEndOnBorder) FEndSide = side;
    deepest = depth;
}

int TMaze::BorderSide(TMazeCell cell) const {
    if (cell.Row == 0) return 1;
    if (cell.Column == FWidth - 1) return 2;
    if (cell.Row == FHeight - 1) return 3;
    if (cell.Column == 0) return 4;
    return 0;
}

// Both cells sharing a wall store it, and this keeps the two copies equal. At the border the
// partner is the wrapped cell on the far side, whose outer wall is fixed as well.
void TMaze::SetWall(int column, int row, TWallState state, int direction) {
    if (column < 0 || column >= FWidth || row < 0 || row >= FHeight) return;
    const TMazeCell cell{column, row};
    CellAt(cell).Walls[direction] = state;
    CellAt(NeighbourCell(cell, direction)).Walls[OppositeDirection(direction)] = state;
}

// Wraps around at the edges. Adding the size less one avoids a negative remainder: Up from row 0
// at height 5 gives 4 % 5 = 4.
TMazeCell TMaze::NeighbourCell(TMazeCell cell, int direction) const {
    switch (direction) {
        case Up: return {cell.Column, (cell.Row + FHeight - 1) % FHeight};
        case Right: return {(cell.Column + 1) % FWidth, cell.Row};
        case Down: return {cell.Column, (cell.Row + 1) % FHeight};
        default: return {(cell.Column + FWidth - 1) % FWidth, cell.Row};
    }
}

QString TMaze::WallCode(TWallState state) {
    switch (state) {
        case WALL_OPEN: return QStringLiteral("0");
        case WALL_FIXED: return QStringLiteral("2");
        default: return QStringLiteral("1");
    }
}

// Each row gives its upper walls, its left walls and one right wall; the lower walls of the last
// row close the map. A grid 3 wide and 2 high gives 2 * 7 + 3 = 17 characters.
QString TMaze::GetWallMap() const {
    QString map;
    for (int row = 0; row < FHeight; ++row) {
        for (int column = 0; column < FWidth; ++column) map += WallCode(Wall({column, row}, Up));
        for (int column = 0; column < FWidth; ++column) map += WallCode(Wall({column, row}, Left));
        if (FWidth > 0) map += WallCode(Wall({FWidth - 1, row}, Right));
    }
    if (FHeight > 0)
        for (int column = 0; column < FWidth; ++column) map += WallCode(Wall({column, FHeight - 1}, Down));
    return map;
}

// Visit numbers are given once each, so the cell that got a number is the only one carrying it.
TMazeCell TMaze::FindCellByVisit(int visit) const {
    if (visit < 1 || visit >= int(FCellByVisit.size())) return {};
    const TMazeCell cell = FCellByVisit[std::size_t(visit)];
    return cell.Column >= 0 && VisitNumber(cell) == visit ? cell : TMazeCell{};
}

// Carving always leads to a higher visit number, so the open neighbour with a lower one is the
// cell this one was carved from. The start has none and returns a default cell, whose negative
// column ends the callers' loops.
TMazeCell TMaze::ParentCell(TMazeCell cell) const {
    TMazeCell parent;
    int parentVisit = VisitNumber(cell);
    for (int direction = 0; direction < DirectionCount; ++direction) {
        if (Wall(cell, direction) != WALL_OPEN) continue;
        const TMazeCell neighbour = NeighbourCell(cell, direction);
        if (VisitNumber(neighbour) >= parentVisit) continue;
        parent = neighbour;
        parentVisit = VisitNumber(neighbour);
    }
    return parent;
}

// Takes coordinates counted from 1. The result is 0 for the start, but also for a position outside
// the grid or a cell never reached.
int TMaze::DistanceToStart(int column, int row) const {
    if (column < 1 || column > FWidth || row < 1 || row > FHeight) return 0;
    TMazeCell cell{column - 1, row - 1};
    int steps = 0;
    for (TMazeCell parent = ParentCell(cell); parent.Column >= 0; parent = ParentCell(cell)) {
        cell = parent;
        ++steps;
    }
    return steps;
}

// Runs from the end back to the start, both included, so it holds one cell more than the distance
// between them.
void TMaze::TraceSolution() {
    FSolution.clear();
    if (FEndX == 0) return;
    TMazeCell cell{FEndX - 1, FEndY - 1};
    FSolution.push_back(cell);
    for (TMazeCell parent = ParentCell(cell); parent.Column >= 0; parent = ParentCell(cell)) {
        cell = parent;
        FSolution.push_back(cell);
    }
}

void TMaze::ListCellsByVisit() {
    FVisitOrder.clear();
    // Numbers never given, because cells were excluded or cut off, add default cells at the tail,
    // so the list always has one entry per grid cell.
    for (int visit = 1; visit <= FWidth * FHeight; ++visit) FVisitOrder.push_back(FindCellByVisit(visit));
}

}  // namespace tavomir
