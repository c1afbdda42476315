// The grid of equal items in a frame and the temporary copies of the picture directives.
#include "render/ItemLayout.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/ImageResolution.h"
#include "platform/TempFiles.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/SmallHelpers.h"

namespace tavomir {

namespace {

// How an arrangement treats sizes: whole pixels throughout, real percentages on whole pixels,
// or real sizes rounded only at the end.
enum class TArrangeForm { Whole, RealPercent, Real, RealGrid };

// A size scaled by a percentage other than 100, truncated to a whole pixel; the slack keeps
// 33.333... percent of 300 at 100.
double ScaledWhole(double percent, double size) {
    // A size at exactly 100 percent passes through unchanged, fraction included; 50 percent of 25
    // gives 12.
    return percent == 100 ? size : std::trunc(percent * size / 100 + 1e-9);
}

// The slots free in the last line when lines hold perLine items.
int FreeSlotsForLine(int n, int perLine) {
    // A line that holds nothing would make the remainder below divide by zero.
    if (perLine <= 0) return 0;
    // This counts the items before the n-th in its line, so the n-th's own slot counts as free:
    // with 3 per line, n = 8 gives 7 % 3 = 1 and 2 free slots, n = 7 gives 0.
    const int used = (n - 1) % perLine;
    return used == 0 ? 0 : perLine - used;
}

int FreeSlotsWhole(int n, int frameWidth, int frameHeight, double itemWidth, double itemHeight, bool rowsFirst) {
    // One percent of slack lets a line that is slightly too long still count as fitting: a frame
    // of 300 becomes 303 and holds three items of 101, where a plain division would give two.
    const int frame = RoundHalfEvenInt((rowsFirst ? frameWidth : frameHeight) * 1.01);
    const int item = int(rowsFirst ? itemWidth : itemHeight);
    return item <= 0 ? 0 : FreeSlotsForLine(n, frame / item);
}

// The arithmetic of one arrangement; the form decides where values are truncated.
class TArrangement {
public:
    // Whole() reads FForm while the sizes are being initialised, so FForm must stay declared
    // before FWidth and FHeight. Percentages are truncated in the Whole form alone; RealPercent
    // truncates the sizes but keeps the percentages.
    TArrangement(const TItemArrangement& item, TArrangeForm form)
        : FItem(item), FForm(form), FIndex(item.Index),
          FWidth(Whole(item.ItemWidth)), FHeight(Whole(item.ItemHeight)),
          FWidthPercent(form == TArrangeForm::Whole ? std::trunc(item.WidthPercent) : item.WidthPercent),
          FHeightPercent(form == TArrangeForm::Whole ? std::trunc(item.HeightPercent) : item.HeightPercent) {}

    // Changes FIndex, FWidth and FHeight as it goes, so an object serves for one call; a second
    // would start from the renumbered index and the spread sizes.
    std::optional<TRectLTRB> Run();

private:
    bool RealSizes() const { return FForm == TArrangeForm::Real || FForm == TArrangeForm::RealGrid; }
    double Whole(double value) const { return RealSizes() ? value : std::trunc(value); }
    // Truncation goes towards zero, so an overhang of -3 gives -1, not -2.
    double Half(double value) const { return RealSizes() ? value / 2 : std::trunc(value / 2); }
    // The frame arrives as a double, so the division is real before it is rounded: 100 over 3
    // columns gives 33, and the three together cover 99 pixels.
    double Spread(double frame, int parts) const {
        return RealSizes() ? frame / parts : RoundHalfEvenInt(frame / parts);
    }
    double Cell(double percent, double size) const {
        if (RealSizes()) return percent == 100 ? size : percent * size / 100;
        return ScaledWhole(percent, size);
    }
    void Grid(int& columns, int& rows) const;
    int ItemsInLine(int line, int perLine, int place) const;
    double Offset(const QString& alignment, const char16_t* start, const char16_t* end, double room) const;

    // Held by reference: the caller's record has to outlive the arrangement.
    const TItemArrangement& FItem;
    const TArrangeForm FForm;
    int FIndex;
    double FWidth;
    double FHeight;
    double FWidthPercent;
    double FHeightPercent;
};

// Columns and rows of the whole grid: a line of every item, or two factors near a square (the
// larger along the lines), re-flowed when they do not fit except in the F form.
void TArrangement::Grid(int& columns, int& rows) const {
    const TItemArrangement& item = FItem;
    const bool rowsFirst = item.RowsFirst;
    if (item.SingleLine) {
        columns = rowsFirst ? item.Count : 1;
        rows = rowsFirst ? 1 : item.Count;
        return;
    }
    const TFactorPair factors = FactorNearSquare(item.Count);
    columns = rowsFirst ? factors.Larger : factors.Smaller;
    rows = rowsFirst ? factors.Smaller : factors.Larger;
    // The test compares the items' own sizes with the frame; the cell percentages play no part in
    // it.
    const bool fits = item.FrameWidth >= FWidth * columns && item.FrameHeight >= FHeight * rows;
    if (fits || FForm == TArrangeForm::RealPercent) return;
    if (rowsFirst) {
        // Five items of 40 in a frame of 100 flow two to a line, giving 2 columns and 3 rows.
        const TFlowLines flow = CountFlowLines(item.Count, item.FrameWidth, FWidth);
        columns = flow.MostPerLine;
        rows = flow.Lines;
    } else {
        const TFlowLines flow = CountFlowLines(item.Count, item.FrameHeight, FHeight);
        rows = flow.MostPerLine;
        columns = flow.Lines;
    }
}

// The items on the line: the slots up to the last item, or the distinct occupied slots in it.
int TArrangement::ItemsInLine(int line, int perLine, int place) const {
    // Adds the slots before this item in its line to the items from this one to the last, capped
    // at a full line. With 7 items, 3 per line, item 7 gives 0 + 7 - 7 + 1 = 1, and item 4 gives
    // 4, capped to 3.
    if (FItem.Occupied == nullptr || FItem.Occupied->IsEmpty()) return std::min(perLine, place + FItem.Count - FIndex + 1);
    return FItem.Occupied->InLine(line, perLine);
}

// A text that equals neither end, compared with regard to case, centres. The room is negative when
// the line is longer than the frame, and the line then overhangs it.
double TArrangement::Offset(const QString& alignment, const char16_t* start, const char16_t* end, double room) const {
    if (alignment == QStringView(start)) return 0;
    if (alignment == QStringView(end)) return room;
    return Half(room);
}

std::optional<TRectLTRB> TArrangement::Run() {
    const TItemArrangement& item = FItem;
    // The index must be turned round before line and place are worked out from it: of 5 items, the
    // first becomes the fifth. RealGrid skips this and only turns the order of the lines, further
    // down.
    if (FForm == TArrangeForm::Real && item.Reverse) FIndex = item.Count - FIndex + 1;
    // Taken before spreading overwrites FWidth and FHeight, because the last steps need the item's
    // own size back.
    const double halfWidth = FWidth / 2, halfHeight = FHeight / 2;
    int columns = 1, rows = 1;
    // The columns and rows found here serve only to share out the frame; the number of cells per
    // line is worked out afresh below.
    Grid(columns, rows);
    if (item.SpreadH && columns > 0) FWidth = Spread(item.FrameWidth, columns);
    if (item.SpreadV && rows > 0) FHeight = Spread(item.FrameHeight, rows);
    // Checked after spreading, since a narrow frame can round to nothing: 1 pixel over 3 columns
    // gives 0.
    if (FWidth <= 0 || FHeight <= 0) return std::nullopt;
    const double cellWidth = Cell(FWidthPercent, FWidth), cellHeight = Cell(FHeightPercent, FHeight);
    // Centres the item on its cell; below 100 percent this is negative and neighbouring items
    // overlap.
    const double offsetX = Half(cellWidth - FWidth), offsetY = Half(cellHeight - FHeight);
    const double frameWidth = item.FrameWidth, frameHeight = item.FrameHeight;
    const double along = item.RowsFirst ? cellWidth : cellHeight;
    if (along <= 0) return std::nullopt;
    // The slack also makes up for spread sizes that were rounded up: 200 over 3 columns gives 67,
    // and 202 / 67 still holds three, while 200 / 67 would hold two.
    const int perLine = int(std::trunc(RoundHalfEvenInt((item.RowsFirst ? frameWidth : frameHeight) * 1.01) / along));
    if (perLine <= 0) return std::nullopt;
    const int line = (FIndex - 1) / perLine, place = (FIndex - 1) % perLine;
    const int lines = (item.Count - 1) / perLine + 1;
    const int inLine = ItemsInLine(line, perLine, place);
    const int lineFromStart = item.Reverse ? lines - line - 1 : line;
    double x = item.FrameLeft, y = item.FrameTop;
    if (item.RowsFirst) {
        // Along the fill direction each line is aligned by its own number of items, so a short
        // last line can be centred by itself; across it the lines are aligned as one block.
        x += Offset(item.HorizontalAlignment, u"LEFT", u"RIGHT", frameWidth - inLine * cellWidth) + place * cellWidth;
        y += Offset(item.VerticalAlignment, u"TOP", u"BOTTOM", frameHeight - lines * cellHeight) +
             lineFromStart * cellHeight;
    } else {
        // The same with the axes exchanged: the lines are now columns.
        x += Offset(item.HorizontalAlignment, u"LEFT", u"RIGHT", frameWidth - lines * cellWidth) +
             lineFromStart * cellWidth;
        y += Offset(item.VerticalAlignment, u"TOP", u"BOTTOM", frameHeight - inLine * cellHeight) + place * cellHeight;
    }
    const double left = x + offsetX, top = y + offsetY;
    // Each edge is rounded by itself rather than adding a rounded width, so cells at 100 percent
    // that share a real edge share the rounded one too; widths may then differ by a pixel.
    TRectLTRB rect{RoundHalfEvenInt(left), RoundHalfEvenInt(top), RoundHalfEvenInt(left + FWidth),
                   RoundHalfEvenInt(top + FHeight)};
    // A spread item keeps its own size, centred on the cell it was given.
    if (item.SpreadH) {
        // Three columns in a frame of 100 have cells of 33; an item 20 wide in the first, 0 to 33,
        // has its centre at 16.5 and ends up from 6 to 26, as halves round to the even number.
        const double centre = (double(rect.Left) + rect.Right) / 2;
        rect.Left = RoundHalfEvenInt(centre - halfWidth);
        rect.Right = RoundHalfEvenInt(centre + halfWidth);
    }
    if (item.SpreadV) {
        const double centre = (double(rect.Top) + rect.Bottom) / 2;
        rect.Top = RoundHalfEvenInt(centre - halfHeight);
        rect.Bottom = RoundHalfEvenInt(centre + halfHeight);
    }
    return rect;
}

QString TempCopyName(const QString& fileName) {
    return TempFilePath(TempInstanceTag() + QFileInfo(fileName).fileName());
}

}  // namespace

int FreeSlotsInLastLine(int n, int frameWidth, int frameHeight, int itemWidth, int itemHeight, int widthPercent,
                        int heightPercent, bool rowsFirst) {
    return FreeSlotsInLastLineF(n, frameWidth, frameHeight, itemWidth, itemHeight, widthPercent, heightPercent,
                                rowsFirst);
}

int FreeSlotsInLastLineF(int n, int frameWidth, int frameHeight, int itemWidth, int itemHeight, double widthPercent,
                         double heightPercent, bool rowsFirst) {
    return FreeSlotsWhole(n, frameWidth, frameHeight, ScaledWhole(widthPercent, itemWidth),
                          ScaledWhole(heightPercent, itemHeight), rowsFirst);
}

int FreeSlotsInLastLineR(int n, int frameWidth, int frameHeight, double itemWidth, double itemHeight,
                         double widthPercent, double heightPercent, bool rowsFirst) {
    // The item stays a real number and the frame gets no slack: 33.4 in a frame of 100 fits twice.
    const double item = rowsFirst ? widthPercent * itemWidth / 100 : heightPercent * itemHeight / 100;
    if (item <= 0) return 0;
    return FreeSlotsForLine(n, int(std::trunc((rowsFirst ? frameWidth : frameHeight) / item)));
}

TFlowLines CountFlowLines(int count, double available, double itemLength) {
    // No items still count as one line, an empty one.
    if (count <= 0) return {1, 0};
    // Items without length all go on one line, which also avoids dividing by zero.
    if (itemLength <= 0) return {1, count};
    const int perLine = std::max(1, int(std::floor(available / itemLength)));
    // The lines are rounded up, and the most per line is never more than there are items: 2 items
    // where 5 would fit give 1 line and 2.
    return {(count + perLine - 1) / perLine, std::min(count, perLine)};
}

std::optional<TRectLTRB> ArrangeItemInFrame(const TItemArrangement& item) {
    return TArrangement(item, TArrangeForm::Whole).Run();
}

std::optional<TRectLTRB> ArrangeItemInFrameF(const TItemArrangement& item) {
    return TArrangement(item, TArrangeForm::RealPercent).Run();
}

std::optional<TRectLTRB> ArrangeItemInFrameR(const TItemArrangement& item) {
    return TArrangement(item, TArrangeForm::Real).Run();
}

std::optional<TRectLTRB> IconGridCellFloat(const TItemArrangement& item) {
    return TArrangement(item, TArrangeForm::RealGrid).Run();
}

QString FormatLoopEntry(const QString& text, int first, int second, int third) {
    return text + u'|' + QString::number(first) + u'|' + QString::number(second) + u'|' + QString::number(third);
}

// A missing file gives -1, which sets it apart from an empty one and can't equal the size of an
// existing copy.
qint64 FileSizeOf(const QString& fileName) {
    const QFileInfo info(fileName);
    return info.exists() ? info.size() : -1;
}

// The path is returned whether or not a copy was made; when the source is missing an old copy is
// removed, so the path may name no file.
QString CopyToTempIfChanged(const QString& fileName) {
    const QString target = TempCopyName(fileName);
    const QFileInfo kept(target);
    if (kept.isFile() && kept.size() == FileSizeOf(fileName)) return target;
    // QFile::copy does not overwrite, so the old copy has to go first.
    if (kept.isFile()) QFile::remove(target);
    if (QFileInfo(fileName).isFile()) QFile::copy(fileName, target);
    return target;
}

QString CopyToTempWithExt(const QString& fileName, const QString& extension) {
    const QFileInfo name(TempCopyName(fileName));
    // Only the last suffix is dropped, "a.b.svg" keeping "a.b", and the extension must bring its
    // own dot. The bytes are copied as they are, without conversion.
    const QString target = name.path() + u'/' + name.completeBaseName() + extension;
    if (QFileInfo::exists(target) && !QFile::remove(target)) return fileName;
    if (QFileInfo(fileName).isFile()) QFile::copy(fileName, target);
    return target;
}

}  // namespace tavomir
