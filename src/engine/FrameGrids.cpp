// FRAME blocks turned into frame definitions.
#include "engine/FrameGrids.h"

#include <QPoint>

#include <algorithm>
#include <vector>

#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

// A found frame in grid cells: 1-based left column and top row, width and height.
struct TGridFrame {
    QChar Character;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Holds a private copy of the grid that is used up as frames are found: a space means empty or
// already taken, so no separate visited map is kept.
class TFrameGrid {
public:
    explicit TFrameGrid(const QStringList& rows) : FRows(rows) {
        for (const QString& row : FRows) FColumns = std::max(FColumns, static_cast<int>(row.size()));
        // Padding to the longest row makes the grid rectangular, so At can index every column of
        // every row without a length test.
        for (QString& row : FRows) row = row.leftJustified(FColumns, u' ');
    }

    int Columns() const { return FColumns; }
    int RowCount() const { return static_cast<int>(FRows.size()); }
    QChar At(int column, int row) const { return FRows[row][column]; }

    // The region of the cell's character around it, blanked so that it is not found again.
    TGridFrame TakeRegion(int column, int row) {
        // The cell must not be blank: blanking a space changes nothing, so the fill would keep
        // finding the same cells and never end.
        const QChar character = At(column, row);
        int left = column, right = column, top = row, bottom = row;
        std::vector<QPoint> pending{QPoint(column, row)};
        // Cells are blanked when they are put on the stack, not when taken off, so each enters it
        // once at most.
        FRows[row][column] = u' ';
        while (!pending.empty()) {
            const QPoint cell = pending.back();
            pending.pop_back();
            left = std::min(left, cell.x());
            right = std::max(right, cell.x());
            top = std::min(top, cell.y());
            bottom = std::max(bottom, cell.y());
            for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1)}) {
                const QPoint next = cell + step;
                // The comparison is case-sensitive, so "a" and "A" side by side form two regions.
                if (!Inside(next) || At(next.x(), next.y()) != character) continue;
                FRows[next.y()][next.x()] = u' ';
                pending.push_back(next);
            }
        }
        // Zero-based inclusive bounds become a 1-based corner and a size: columns 2 to 4 give Left
        // 3 and Width 3. An L-shaped region's box may cover cells of other characters, which still
        // yield their own frames.
        return {character, left + 1, top + 1, right - left + 1, bottom - top + 1};
    }

    void Blank(int column, int row) { FRows[row][column] = u' '; }

private:
    bool Inside(QPoint cell) const {
        return cell.x() >= 0 && cell.y() >= 0 && cell.x() < FColumns && cell.y() < RowCount();
    }

    QStringList FRows;
    int FColumns = 0;
};

// A percentage rounded to one decimal, halves to the even digit, in its shortest form.
QString PercentText(double percent) {
    // Scaling by ten keeps one decimal: 33.333 becomes 333, then 33.3.
    return FloatToPointText(static_cast<double>(RoundHalfEven(percent * 10.0)) / 10.0) + u'%';
}

// In a grid of 4 columns and 2 rows, an A filling the right half of the top row gives
// "<A>=50%,0%,50%,50%". Both counts must be above zero.
QString FrameLine(const TGridFrame& frame, int columns, int rows) {
    const double columnPercent = 100.0 / columns;
    const double rowPercent = 100.0 / rows;
    return u'<' + QString(frame.Character) + QStringLiteral(">=") + PercentText(columnPercent * (frame.Left - 1)) +
           u',' + PercentText(rowPercent * (frame.Top - 1)) + u',' + PercentText(columnPercent * frame.Width) + u',' +
           PercentText(rowPercent * frame.Height);
}

bool IsSplitCharacter(QChar character, const QStringList& splitCharacters) {
    // An entry matches only as a whole, so one of two characters never matches a cell.
    return splitCharacters.contains(QString(character), Qt::CaseInsensitive);
}

}  // namespace

QStringList FrameGridLines(const QStringList& rows, const QStringList& splitCharacters) {
    TFrameGrid grid(rows);
    QStringList lines;
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.Columns(); ++column) {
            const QChar character = grid.At(column, row);
            // Also skips cells that an earlier region blanked.
            if (character == u' ') continue;
            TGridFrame frame{character, column + 1, row + 1, 1, 1};
            if (IsSplitCharacter(character, splitCharacters)) grid.Blank(column, row);
            else frame = grid.TakeRegion(column, row);
            lines.append(FrameLine(frame, grid.Columns(), grid.RowCount()));
        }
    }
    return lines;
}

}  // namespace tavomir
