// The executor of the grid of equal cells.
#include "render/GridExecutors.h"

#include <QPointF>

#include <functional>
#include <optional>

#include "render/PatternedLines.h"
#include "render/TShapeStyle.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr int ColorIndex = 5;
constexpr int ThicknessIndex = 6;
constexpr int ColumnsIndex = 7;
constexpr int RowsIndex = 8;
constexpr int PatternIndex = 9;

// The rectangle in the deck's unit, read once, and the pixels its edges and cell lines fall on:
// every one converted as a position, so that a line between two cells lies where the cells meet.
class TGridRectangle {
public:
    TGridRectangle(const TExecutorCall& call, const TExecutorParameters& parameters)
        : FUnits(call.Deck.Geometry()), FState(call.State), FCanvas(call.Card == 0),
          FX(ReadDeckUnit(call, parameters, 1, true)),
          FY(ReadDeckUnit(call, parameters, 2, false)), FWidth(ReadDeckUnit(call, parameters, 3, true)),
          FHeight(ReadDeckUnit(call, parameters, 4, false)) {}

    TRectLTRB Pixels() const { return {Column(0, 1), Row(0, 1), Column(1, 1), Row(1, 1)}; }
    // The pixel column at part / parts of the width from the left edge.
    int Column(int part, int parts) const { return UnitToPixelX(FUnits, FState, FCanvas, FX + FWidth * part / parts); }
    int Row(int part, int parts) const { return UnitToPixelY(FUnits, FState, FCanvas, FY + FHeight * part / parts); }

private:
    const TDeckGeometry& FUnits;
    const TCardState& FState;
    bool FCanvas;
    double FX, FY, FWidth, FHeight;
};

struct TGridLines {
    int Columns = 1;
    int Rows = 1;
    QString Pattern;
    int Distance = 1;
};

void DrawFrame(QPainter& painter, const TRectLTRB& edges, const TGridLines& lines) {
    const int right = edges.Right - 1, bottom = edges.Bottom - 1;
    const auto segment = [&](QPointF from, QPointF to) { DrawPatternedLine(painter, from, to, lines.Pattern, lines.Distance); };
    segment(QPointF(edges.Left, edges.Top), QPointF(right, edges.Top));
    segment(QPointF(edges.Left, edges.Top), QPointF(edges.Left, bottom));
    segment(QPointF(right, edges.Top), QPointF(right, bottom));
    segment(QPointF(edges.Left, bottom), QPointF(right, bottom));
}

// Calls draw with the pixel of every cell line 1 .. parts - 1, once for each pixel: lines that
// round to the pixel of the one before would draw it again. The pixel only moves one way as the
// line's number grows, so the first line at the next pixel is found by halving, and a grid of
// far more cells than pixels costs a few steps a pixel rather than one a cell.
void ForEachCellLine(int parts, const std::function<int(int)>& pixelOf, const std::function<void(int)>& draw) {
    for (int line = 1; line < parts;) {
        const int pixel = pixelOf(line);
        draw(pixel);
        int same = line, other = parts;
        while (other - same > 1) {
            const int middle = same + (other - same) / 2;
            (pixelOf(middle) == pixel ? same : other) = middle;
        }
        line = other;
    }
}

void DrawCellLines(QPainter& painter, const TGridRectangle& rectangle, const TRectLTRB& edges,
                   const TGridLines& lines) {
    ForEachCellLine(lines.Columns, [&](int column) { return rectangle.Column(column, lines.Columns); }, [&](int x) {
        DrawPatternedLine(painter, QPointF(x, edges.Top), QPointF(x, edges.Bottom - 2), lines.Pattern, lines.Distance);
    });
    ForEachCellLine(lines.Rows, [&](int row) { return rectangle.Row(row, lines.Rows); }, [&](int y) {
        DrawPatternedLine(painter, QPointF(edges.Left, y), QPointF(edges.Right - 2, y), lines.Pattern, lines.Distance);
    });
}

}  // namespace

bool ExecGrid(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!StartShape(call, parameters)) return false;
    const TGridRectangle rectangle(call, parameters);
    TShapeStyle style(call, parameters, ColorIndex, std::nullopt, ThicknessIndex);
    const TGridLines lines{RoundHalfEvenInt(parameters.Number(ColumnsIndex)), RoundHalfEvenInt(parameters.Number(RowsIndex)),
                           parameters.ForCard(PatternIndex).toUpper(), style.Thickness()};
    const TRectLTRB edges = rectangle.Pixels();
    style.Draw(edges, {edges.Left, edges.Top, edges.Right - 1, edges.Bottom - 1}, [&](QPainter& painter) {
        DrawFrame(painter, edges, lines);
        DrawCellLines(painter, rectangle, edges, lines);
    });
    return true;
}

}  // namespace tavomir
