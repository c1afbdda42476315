// TDeckIcons' ICON definitions with their lookups, and the random layout that deals every defined
// icon onto a grid so that touching edges match.
#include "deck/TDeckIcons.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "vocabulary/IntegerText.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// A layout that cannot be completed and is asked to repeat until it is would otherwise run until
// Cancel, which batch mode never sees.
constexpr int MaxIconLayoutPasses = 1000;
// Copy numbers and column counts come from the script; a grid past this size is not laid out
// rather than exhausting memory.
constexpr qint64 MaxIconLayoutCells = 1000000;

// The 0-based character of a boundary at a 1-based edge; a null character past its end.
QChar EdgeChar(const QString& boundary, int edge) {
    return edge - 1 < boundary.size() ? boundary[edge - 1] : QChar();
}

// One cell's neighbour: the edge of the cell that touches it, the edge of the neighbour that
// faces back, and the neighbour's boundary (or border characters); an empty text imposes nothing.
struct TNeighbour {
    int Edge;
    int FacingEdge;
    QString Boundary;
};

bool FitsNeighbours(const QString& boundary, const std::vector<TNeighbour>& neighbours) {
    return std::all_of(neighbours.begin(), neighbours.end(), [&](const TNeighbour& neighbour) {
        return neighbour.Boundary.isEmpty() ||
               EdgeChar(boundary, neighbour.Edge) == EdgeChar(neighbour.Boundary, neighbour.FacingEdge);
    });
}

// The layout's two grids, the borders around them and the placed tiles' boundaries.
class TIconGrid {
public:
    TIconGrid(const TDeckIcons& icons, int rows, int columns, bool square, const QString& borderText)
        : FIcons(icons), FRows(rows), FColumns(columns), FEdges(square ? 4 : 6), FSquare(square),
          FKeys(std::size_t(rows) * std::size_t(columns)), FTurns(FKeys.size(), 0) {
        const QStringList items = borderText.isEmpty() ? QStringList() : SplitSequence(borderText).Items();
        for (int edge = 0; edge < FEdges; ++edge)
            FBorders.append(items.isEmpty() ? QString() : items[edge % items.size()]);
    }

    int Edges() const { return FEdges; }
    int CellCount() const { return int(FKeys.size()); }
    void Place(int cell, const QString& key, int turns) {
        FKeys[std::size_t(cell)] = key;
        FTurns[std::size_t(cell)] = turns;
    }

    // The cells row by row: each turned tile preceded by one "+" per step and key character.
    QString KeyString(int keyLength) const {
        QString result;
        for (std::size_t cell = 0; cell < FKeys.size(); ++cell)
            if (!FKeys[cell].isEmpty()) result += QString(FTurns[cell] * keyLength, u'+') + FKeys[cell];
        return result;
    }

    std::vector<TNeighbour> Neighbours(int cell) const {
        const int row = cell / FColumns;
        const int column = cell % FColumns;
        return FSquare ? SquareNeighbours(row, column) : HexNeighbours(row, column);
    }

private:
    // The turned boundary of the tile placed at a cell; empty for none.
    QString Tile(int row, int column) const {
        const std::size_t cell = std::size_t(row) * std::size_t(FColumns) + std::size_t(column);
        if (FKeys[cell].isEmpty()) return QString();
        return RotateBoundary(FIcons.GetIconBoundary(FKeys[cell]), FTurns[cell]);
    }
    QString Border(int side, int index) const { return BorderChar(FBorders[side], index, FEdges); }
    bool LastRow(int row) const { return row == FRows - 1; }
    bool LastColumn(int column) const { return column == FColumns - 1; }

    // Edges 1 top, 2 right, 3 bottom, 4 left; the borders in the same order.
    std::vector<TNeighbour> SquareNeighbours(int row, int column) const {
        return {
            {1, 3, row > 0 ? Tile(row - 1, column) : Border(0, column)},
            {4, 2, column > 0 ? Tile(row, column - 1) : Border(3, row)},
            {2, 4, LastColumn(column) ? Border(1, row) : QString()},
            {3, 1, LastRow(row) ? Border(2, column) : QString()},
        };
    }

    // Flat-topped tiles whose odd columns sit half a tile lower. Edges 1 top, 2 upper right,
    // 3 lower right, 4 bottom, 5 lower left, 6 upper left; the borders in the same order.
    std::vector<TNeighbour> HexNeighbours(int row, int column) const {
        std::vector<TNeighbour> neighbours{
            {1, 4, row > 0 ? Tile(row - 1, column) : Border(0, column)},
            {4, 1, LastRow(row) ? Border(3, column) : QString()},
        };
        if (column % 2 == 1) {
            neighbours.push_back({6, 3, Tile(row, column - 1)});
            neighbours.push_back({5, 2, LastRow(row) ? Border(4, row) : Tile(row + 1, column - 1)});
            neighbours.push_back({2, 5, LastColumn(column) ? Border(1, row) : QString()});
            neighbours.push_back({3, 6, LastRow(row) || LastColumn(column) ? Border(2, row) : QString()});
        } else {
            neighbours.push_back({6, 3, row == 0 || column == 0 ? Border(5, row) : Tile(row - 1, column - 1)});
            neighbours.push_back({5, 2, column == 0 ? Border(4, row) : Tile(row, column - 1)});
            neighbours.push_back({2, 5, row > 0 && !LastColumn(column) ? Tile(row - 1, column + 1) : Border(1, row)});
            neighbours.push_back({3, 6, LastColumn(column) ? Border(2, row) : QString()});
        }
        return neighbours;
    }

    const TDeckIcons& FIcons;
    int FRows;
    int FColumns;
    int FEdges;
    bool FSquare;
    QStringList FBorders;
    std::vector<QString> FKeys;
    std::vector<int> FTurns;
};

// The first turn of the key that fits the cell's neighbours; -1 when none does. A key without a
// boundary fits unturned.
int FittingTurn(const TDeckIcons& icons, const TIconGrid& grid, int cell, const QString& key) {
    const QString boundary = icons.GetIconBoundary(key);
    if (boundary.isEmpty()) return 0;
    const std::vector<TNeighbour> neighbours = grid.Neighbours(cell);
    for (int turns = 0; turns < grid.Edges(); ++turns)
        if (FitsNeighbours(RotateBoundary(boundary, turns), neighbours)) return turns;
    return -1;
}

}  // namespace

void TDeckIcons::DefineIcon(const QString& key, const TIconData& icon) {
    if (TIconData* existing = FIconKeys.ObjectOf(key)) {
        *existing = icon;
        return;
    }
    FIconKeys.Add(key, std::make_unique<TIconData>(icon));
}

QString TDeckIcons::GetIconFile(const QString& key, int keyLength) const {
    if (keyLength == 0) {
        const TIconData* icon = FIconKeys.ObjectOf(key);
        return icon ? icon->File : QString();
    }
    const QString padded = key.leftJustified(keyLength, QChar(255));
    for (int index = 0; index < FIconKeys.Count(); ++index)
        if (FIconKeys.Key(index).leftJustified(keyLength, QChar(255)).compare(padded, Qt::CaseInsensitive) == 0)
            return FIconKeys.Object(index)->File;
    return QString();
}

QPointF TDeckIcons::GetIconFactors(const QString& key, const TIconExpressionEvaluator& evaluate) const {
    const TIconData* icon = FIconKeys.ObjectOf(key);
    if (!icon) return {100, 100};
    return {evaluate(icon->WidthFactor), evaluate(icon->HeightFactor)};
}

QPointF TDeckIcons::GetIconOffsets(const QString& key, const TIconExpressionEvaluator& evaluate) const {
    const TIconData* icon = FIconKeys.ObjectOf(key);
    if (!icon) return {0, 0};
    return {evaluate(icon->OffsetX), evaluate(icon->OffsetY)};
}

double TDeckIcons::GetIconAngle(const QString& key, const TIconExpressionEvaluator& evaluate) const {
    const TIconData* icon = FIconKeys.ObjectOf(key);
    return icon ? evaluate(icon->Angle) : 0.0;
}

bool TDeckIcons::GetIconFlags(const QString& key) const {
    const TIconData* icon = FIconKeys.ObjectOf(key);
    return icon && icon->AlphaGiven;
}

TDrawParams TDeckIcons::GetIconDrawParams(const QString& key) const {
    const TIconData* icon = FIconKeys.ObjectOf(key);
    return icon ? icon->Placement : TDrawParams();
}

QString TDeckIcons::GetIconBoundary(const QString& key) const {
    const TIconData* icon = FIconKeys.ObjectOf(key);
    return icon ? icon->Boundary : QString();
}

int TDeckIcons::GetIconNumber(const QString& key) const {
    const TIconData* icon = FIconKeys.ObjectOf(key);
    return icon ? ParseInteger(icon->Number).value_or(1) : 1;
}

int TDeckIcons::GetIconTotal() const {
    qint64 total = 0;
    for (int index = 0; index < FIconKeys.Count(); ++index) total += GetIconNumber(FIconKeys.Key(index));
    return int(std::clamp<qint64>(total, INT_MIN, INT_MAX));
}

QString TDeckIcons::GetIconDeal() const {
    QString deal;
    for (int index = 0; index < FIconKeys.Count(); ++index) {
        const QString& key = FIconKeys.Key(index);
        for (int copy = 0; copy < GetIconNumber(key); ++copy) deal += key + u'\n';
    }
    return deal;
}

int TDeckIcons::GetShortestIconKey() const {
    int shortest = 0;
    for (int index = 0; index < FIconKeys.Count(); ++index) {
        const int length = int(FIconKeys.Key(index).size());
        if (index == 0 || length < shortest) shortest = length;
    }
    return shortest;
}

int TDeckIcons::GetLongestIconKey() const {
    int longest = 0;
    for (int index = 0; index < FIconKeys.Count(); ++index) longest = std::max(longest, int(FIconKeys.Key(index).size()));
    return longest;
}

QString RotateBoundary(const QString& boundary, int steps) {
    if (boundary.contains(u'|')) {
        const QStringList turned = SplitSequence(boundary).Items();
        return turned.isEmpty() ? QString() : turned[steps % turned.size()];
    }
    if (boundary.isEmpty()) return boundary;
    const int shift = steps % int(boundary.size());
    return boundary.right(shift) + boundary.left(boundary.size() - shift);
}

QString BorderChar(const QString& borderItem, int index, int edges) {
    if (borderItem.isEmpty()) return QString();
    const QChar edge = borderItem[index % borderItem.size()];
    return edge == u' ' ? QString() : QString(edges, edge);
}

QString TDeckIcons::RandomIconLayout(int columns, int keyLength, const QString& borderText, bool repeatUntilComplete,
                                     bool squareGrid, TProgramRandom& random,
                                     const std::function<bool()>& betweenPasses) const {
    const int total = GetIconTotal();
    if (total <= 0 || columns < 1 || total > MaxIconLayoutCells) return QString();
    const int rows = (total + columns - 1) / columns;
    if (qint64(rows) * columns > MaxIconLayoutCells) return QString();
    TIconGrid grid(*this, rows, columns, squareGrid, borderText);
    for (int pass = 1;; ++pass) {
        QStringList pool = GetIconDeal().split(u'\n', Qt::SkipEmptyParts);
        bool incomplete = false;
        for (int cell = 0; cell < grid.CellCount() && !pool.isEmpty(); ++cell) {
            int candidate = random.Below(int(pool.size()));
            for (int tries = 1;; ++tries, ++candidate) {
                if (tries > pool.size()) {
                    grid.Place(cell, QStringLiteral(" "), 0);
                    incomplete = true;
                    break;
                }
                const qsizetype pick = candidate % pool.size();
                const int turns = FittingTurn(*this, grid, cell, pool[pick]);
                if (turns < 0) continue;
                grid.Place(cell, pool[pick], turns);
                pool.removeAt(pick);
                break;
            }
        }
        const bool goOn = betweenPasses ? betweenPasses() : true;
        if (!repeatUntilComplete || !incomplete || !goOn || pass == MaxIconLayoutPasses) break;
    }
    return grid.KeyString(keyLength);
}

}  // namespace tavomir
