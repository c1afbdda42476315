// One DISPLAY grid: an image of several cards side by side, saved to a file. Validation records
// the line's values here and computes the grid's columns, rows and size.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

class TDisplayData {
public:
    // Readers read the fields; writers use the setters.
    std::int32_t FirstCard = 0;     // validation makes 0 into 1
    std::int32_t LastCard = 0;      // 0 until validation sets the deck's last card
    std::int32_t ColumnsGiven = 0;  // cards across written in the width parameter, 0 automatic
    std::int32_t RowsGiven = 0;     // cards down written after an "x", 0 automatic
    std::int32_t Columns = 0;
    std::int32_t Rows = 0;
    std::int32_t CountAfterSlash = -1;  // the number written after "/", -1 when none
    double GridHeight = 0;              // rows times the cell height, in cm
    double GridWidth = 0;               // columns times the cell width
    QString CardList;                   // the range parameter; when given, the grid shows these cards
    QString TransparentColor;
    QString MaskFile;
    std::uint8_t BitDepth = 3;  // 0 for 4, 1 for 8, 2 for 16, 3 for 24 bits per pixel
    bool AreaGiven = false;     // the saved area (position and size) was given
    TRectLTRB AreaPixels;       // the saved area of each card
    double AreaWidth = 0;       // of the saved area, in cm; the cell size when given
    double AreaHeight = 0;
    std::int32_t ResizeHeight = 0;
    std::int32_t ResizeWidth = 0;
    std::int32_t ResizeHeightMode = 0;  // 1 when written with ">=", -1 with "<=", 0 otherwise
    std::int32_t ResizeWidthMode = 0;

    void SetFirstCard(std::int32_t value) { FirstCard = value; }
    void SetLastCard(std::int32_t value) { LastCard = value; }
    void SetColumnsGiven(std::int32_t value) { ColumnsGiven = value; }
    void SetRowsGiven(std::int32_t value) { RowsGiven = value; }
    void SetColumns(std::int32_t value) { Columns = value; }
    void SetRows(std::int32_t value) { Rows = value; }
    void SetCountAfterSlash(std::int32_t value) { CountAfterSlash = value; }
    void SetGridHeight(double value) { GridHeight = value; }
    void SetGridWidth(double value) { GridWidth = value; }
    void SetCardList(const QString& value) { CardList = value; }
    void SetTransparentColor(const QString& value) { TransparentColor = value; }
    void SetMaskFile(const QString& value) { MaskFile = value; }
    void SetBitDepth(std::uint8_t value) { BitDepth = value; }
    void SetAreaGiven(bool value) { AreaGiven = value; }
    void SetAreaPixels(const TRectLTRB& value) { AreaPixels = value; }
    void SetAreaWidth(double value) { AreaWidth = value; }
    void SetAreaHeight(double value) { AreaHeight = value; }
    void SetResizeHeight(std::int32_t value) { ResizeHeight = value; }
    void SetResizeWidth(std::int32_t value) { ResizeWidth = value; }
    void SetResizeHeightMode(std::int32_t value) { ResizeHeightMode = value; }
    void SetResizeWidthMode(std::int32_t value) { ResizeWidthMode = value; }

    bool HasCardList() const { return !CardList.isEmpty(); }

    // Columns, rows and the grid's size for the cards first to last; with best fit the columns
    // and rows are the two nearest factors of the card count.
    void ComputeDisplayGrid(bool bestFit, double cellWidth, double cellHeight);
    // The same for the cards of the card list.
    void ComputeDisplayGridForList(bool bestFit, double cellWidth, double cellHeight);

private:
    void ComputeGrid(int cardCount, bool bestFit, double cellWidth, double cellHeight);
};

// The canvas size that every grid fits in.
struct TCanvasSize {
    double Width = 0;
    double Height = 0;
};

// The end of a validation: a last card of 0 becomes the deck's last card, each grid is computed
// (the list form for a card list) over the saved area when given or the card, and the canvas
// grows to hold the widest and the highest grid.
TCanvasSize LayoutDisplayGrids(std::vector<TDisplayData*>& grids, int deckLastCard, double cardWidth,
                               double cardHeight, bool bestFit, TCanvasSize canvas);

}  // namespace tavomir
