// The executor of the grid of equal cells.
#include "render/GridExecutors.h"

#include <QPointF>

#include <optional>

#include "render/PatternedLines.h"
#include "render/TShapeStyle.h"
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
        : FDeck(call.Deck), FCanvas(call.Card == 0), FX(ReadDeckUnit(call, parameters, 1, true)),
          FY(ReadDeckUnit(call, parameters, 2, false)), FWidth(ReadDeckUnit(call, parameters, 3, true)),
          FHeight(ReadDeckUnit(call, parameters, 4, false)) {}

    TRectLTRB Pixels() const { return {Column(0, 1), Row(0, 1), Column(1, 1), Row(1, 1)}; }
    // The pixel column at part / parts of the width from the left edge.
    int Column(int part, int parts) const { return FDeck.UnitToPixelX(FCanvas, FX + FWidth * part / parts); }
    int Row(int part, int parts) const { return FDeck.UnitToPixelY(FCanvas, FY + FHeight * part / parts); }

private:
    const TDeck& FDeck;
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

// Lines that round to the same pixel as the one before are drawn once: a grid of more cells than
// pixels repeats them.
void DrawCellLines(QPainter& painter, const TGridRectangle& rectangle, const TRectLTRB& edges,
                   const TGridLines& lines) {
    std::optional<int> drawn;
    for (int column = 1; column < lines.Columns; ++column) {
        const int x = rectangle.Column(column, lines.Columns);
        if (drawn == x) continue;
        drawn = x;
        DrawPatternedLine(painter, QPointF(x, edges.Top), QPointF(x, edges.Bottom - 2), lines.Pattern, lines.Distance);
    }
    drawn.reset();
    for (int row = 1; row < lines.Rows; ++row) {
        const int y = rectangle.Row(row, lines.Rows);
        if (drawn == y) continue;
        drawn = y;
        DrawPatternedLine(painter, QPointF(edges.Left, y), QPointF(edges.Right - 2, y), lines.Pattern, lines.Distance);
    }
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
