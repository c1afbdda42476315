// The arithmetic that places equal items (icons, pattern tiles) in a frame as an aligned grid,
// and the small file routines of the picture directives that keep temporary copies; the folder
// scan and the sheet packing they share with the frame functions are in geometry/ImageSheets.h.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "geometry/ImageSheets.h"
#include "render/TOccupiedSlots.h"
#include "platform/TResult.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// The slots still free in the last line of n items laid in lines across the frame (down it when
// rowsFirst is off); 0 when the n-th item opens a line. Sizes scaled by percentages other than
// 100 are truncated to whole pixels. The integer and the F forms allow the frame one percent of
// slack; the R form keeps the scaled sizes as reals and allows none.
int FreeSlotsInLastLine(int n, int frameWidth, int frameHeight, int itemWidth, int itemHeight, int widthPercent,
                        int heightPercent, bool rowsFirst);
int FreeSlotsInLastLineF(int n, int frameWidth, int frameHeight, int itemWidth, int itemHeight, double widthPercent,
                         double heightPercent, bool rowsFirst);
int FreeSlotsInLastLineR(int n, int frameWidth, int frameHeight, double itemWidth, double itemHeight,
                         double widthPercent, double heightPercent, bool rowsFirst);

struct TFlowLines {
    int Lines = 1;      // at least one
    int MostPerLine = 0;
};

// Items of one length laid one after another, a new line starting when the next does not fit;
// an item longer than the line still gets a line of its own.
TFlowLines CountFlowLines(int count, double available, double itemLength);

// One item of a grid in a frame. Index runs from 1 to Count. Occupied holds the slot numbers that
// hold something, shared by the items of one grid: when there are any, a line is aligned by the
// distinct numbers in it rather than by the slots up to the last.
struct TItemArrangement {
    int Index = 1;
    int Count = 1;
    int FrameLeft = 0;
    int FrameTop = 0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    double ItemWidth = 0;
    double ItemHeight = 0;
    double WidthPercent = 100;   // the cell's size in percent of the item's
    double HeightPercent = 100;
    QString HorizontalAlignment = QStringLiteral("CENTER");  // LEFT, CENTER, RIGHT
    QString VerticalAlignment = QStringLiteral("CENTER");    // TOP, CENTER, BOTTOM
    bool Reverse = false;     // lines counted from the far side
    bool RowsFirst = true;    // fill rows; off: fill columns
    bool SpreadH = false;     // the frame's width shared equally by the columns
    bool SpreadV = false;     // the frame's height shared equally by the rows
    bool SingleLine = false;  // every item on one line
    const TOccupiedSlots* Occupied = nullptr;
};

// The item's rectangle; nothing when the item or a cell has no size or no cell fits a line.
// The plain form works in whole pixels (sizes and percentages truncated) and re-flows a grid too
// large for the frame before spreading; the F form takes real percentages and does not re-flow;
// the R form keeps sizes as reals, rounding only the rectangle's edges, and numbers reversed
// items from the end.
std::optional<TRectLTRB> ArrangeItemInFrame(const TItemArrangement& item);
std::optional<TRectLTRB> ArrangeItemInFrameF(const TItemArrangement& item);
std::optional<TRectLTRB> ArrangeItemInFrameR(const TItemArrangement& item);
// The grid cell of ICONS and PATTERN with real object sizes: the R form, except that reversed
// lines keep their items in order, as the whole-pixel grid does.
std::optional<TRectLTRB> IconGridCellFloat(const TItemArrangement& item);

// "text|a|b|c".
QString FormatLoopEntry(const QString& text, int first, int second, int third);

// The file's size in bytes; -1 when it is not found.
qint64 FileSizeOf(const QString& fileName);

// The file copied into the run's temporary folder under the instance tag and its own name,
// unless a copy of the same size is already there; the copy's path.
QString CopyToTempIfChanged(const QString& fileName);
// The same temporary name with the extension (".png") instead of the file's; a copy there is
// replaced. The file's own name when the old copy could not be removed.
QString CopyToTempWithExt(const QString& fileName, const QString& extension);

}  // namespace tavomir
