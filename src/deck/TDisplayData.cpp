// The grid of a DISPLAY image: how many cards across and down, and how large.
#include "deck/TDisplayData.h"

#include <cmath>

#include "vocabulary/CardRanges.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

int CeilDivide(int count, int divisor) { return divisor == 0 ? 0 : int(std::ceil(double(count) / divisor)); }

}  // namespace

// A grid of no cards (a last card before the first, an empty list) has no automatic columns and
// rows, rather than the results of 0 / 0 or the root of a negative number.
void TDisplayData::ComputeGrid(int cardCount, bool bestFit, double cellWidth, double cellHeight) {
    const int count = qMax(0, cardCount);
    if (ColumnsGiven != 0) {
        Columns = ColumnsGiven;
        Rows = RowsGiven != 0 ? RowsGiven : CeilDivide(count, Columns);
    } else if (bestFit) {
        const TFactorPair factors = FactorNearSquare(count);
        Columns = factors.Larger;
        Rows = factors.Smaller;
    } else {
        Columns = int(std::ceil(std::sqrt(double(count))));
        Rows = CeilDivide(count, Columns);
    }
    GridWidth = Columns * cellWidth;
    GridHeight = Rows * cellHeight;
}

void TDisplayData::ComputeDisplayGrid(bool bestFit, double cellWidth, double cellHeight) {
    ComputeGrid(LastCard - FirstCard + 1, bestFit, cellWidth, cellHeight);
}

void TDisplayData::ComputeDisplayGridForList(bool bestFit, double cellWidth, double cellHeight) {
    ComputeGrid(CountRangeItems(CardList), bestFit, cellWidth, cellHeight);
}

TCanvasSize LayoutDisplayGrids(std::vector<TDisplayData*>& grids, int deckLastCard, double cardWidth,
                               double cardHeight, bool bestFit, TCanvasSize canvas) {
    for (TDisplayData* grid : grids) {
        if (grid->LastCard == 0) grid->SetLastCard(deckLastCard);
        const double cellWidth = grid->AreaGiven ? grid->AreaWidth : cardWidth;
        const double cellHeight = grid->AreaGiven ? grid->AreaHeight : cardHeight;
        if (grid->HasCardList())
            grid->ComputeDisplayGridForList(bestFit, cellWidth, cellHeight);
        else
            grid->ComputeDisplayGrid(bestFit, cellWidth, cellHeight);
        canvas.Width = qMax(canvas.Width, grid->GridWidth);
        canvas.Height = qMax(canvas.Height, grid->GridHeight);
    }
    return canvas;
}

}  // namespace tavomir
