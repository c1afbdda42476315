// The frame functions that lay out grids of frames: rows and columns, hexagons, and a grid that
// continues the pattern of three frames.
#include "labels/FrameFunctions.h"

#include <QStringList>

#include <cmath>
#include <functional>

#include "deck/CardFrameSelections.h"
#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "labels/FrameFunctionHelpers.h"
#include "labels/LabelFunctionSkeleton.h"
#include "labels/TFunctionEvaluator.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ValueHolders.h"

namespace tavomir {

namespace {

constexpr double Sqrt3 = 1.7320508075688772935;
// A frame that ends this little beyond the area's edge still fits: sums of steps drift.
constexpr double BoxTolerance = 1e-9;

// The area a grid fills, converted to the deck's unit.
struct TGridArea {
    double X = 0, Y = 0, Width = 0, Height = 0;

    static TGridArea Parse(const TCardContext& card, const TFrameFnCall& call) {
        return {ParseCardCoordX(card, call.Arguments[0]), ParseCardCoordY(card, call.Arguments[1]),
                ParseCardCoordX(card, call.Arguments[2]), ParseCardCoordY(card, call.Arguments[3])};
    }
    bool IsFinite() const {
        return std::isfinite(X) && std::isfinite(Y) && std::isfinite(Width) && std::isfinite(Height);
    }
};

// What every grid builder does with a frame it steps onto: name it by the flags, zoom it by its
// running number, define it and list its coordinate text.
class TGridFrames {
public:
    TGridFrames(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call, const QString& flags,
                QStringView namingLetters, const QString& zoomX, const QString& zoomY)
        : Naming(ReadFrameNaming(flags, namingLetters)), FEvaluator(evaluator), FCard(card), FName(call.FrameName),
          FZoomX(zoomX), FZoomY(zoomY) {}

    void Produce(int number, int column, int row, const QRectF& frame) {
        const QRectF zoomed = ZoomFrameRect(frame, FZoomX.Percent(FCard, number), FZoomY.Percent(FCard, number));
        const QString text = ScriptFloatRectText(zoomed);
        const QString suffix = FrameNameSuffix(Naming, number, column, row, Padding);
        // Frames with names of their own are redefined in place when the label is evaluated again.
        FEvaluator.DefineFrame(FCard, u'<' + FName + suffix + u'>', text, !Naming.GivesOwnNames(), FName);
        FTexts.append(text);
    }
    QString Result() const { return FTexts.join(u'|'); }

    TFrameNaming Naming;
    TFrameSuffixPadding Padding;

private:
    TFunctionEvaluator& FEvaluator;
    TCardContext FCard;
    QString FName;
    TZoomSequence FZoomX, FZoomY;
    QStringList FTexts;
};

// "50%%" of an area 6 wide is written as an expression of the area's width text.
QString PercentOfArea(const QString& sizeText, const QString& areaText) {
    if (!sizeText.contains(QStringLiteral("%%"))) return sizeText;
    QString size = sizeText;
    size.remove(QStringLiteral("%%"));
    return QStringLiteral("((") + areaText + QStringLiteral(")*") + size + QStringLiteral("/100)");
}

QString BuildFrameBox(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call,
                      const QString& flags) {
    TGridFrames frames(evaluator, card, call, flags, BoxNamingLetters, OptionalArgument(call, 7, QStringLiteral("100")),
                       OptionalArgument(call, 8, OptionalArgument(call, 7, QStringLiteral("100"))));
    const TGridArea area = TGridArea::Parse(card, call);
    const double frameWidth = ParseCardCoordX(card, PercentOfArea(call.Arguments[4], call.Arguments[2]));
    const double frameHeight = ParseCardCoordY(card, PercentOfArea(call.Arguments[5], call.Arguments[3]));
    // Frames of no size would never leave the first row.
    if (!(frameWidth > 0) || !(frameHeight > 0) || !area.IsFinite()) return QString();

    const double columnsAcross = area.Width / frameWidth, rowsDown = area.Height / frameHeight;
    if (!WithinFrameLimit(evaluator, call, (columnsAcross + 1) * (rowsDown + 1))) return QString();
    const int expectedDigits =
        qMax(DigitCount(RoundHalfEvenInt(columnsAcross + 1)), DigitCount(RoundHalfEvenInt(rowsDown + 1)));
    frames.Padding = {DigitCount(RoundHalfEvenInt((columnsAcross + 1) * (rowsDown + 1))), expectedDigits,
                      expectedDigits, RoundHalfEvenInt(rowsDown)};
    const bool whiteOnly = flags.contains(u'W'), blackOnly = !whiteOnly && flags.contains(u'B');

    double x = area.X, y = area.Y;
    int column = 1, row = 1;
    bool white = true, rowStartsWhite = true;
    for (int number = 1;; ++number) {
        if (!(whiteOnly && !white) && !(blackOnly && white))
            frames.Produce(number, column, row, QRectF(x, y, frameWidth, frameHeight));
        x += frameWidth;
        ++column;
        white = !white;
        if (area.X + area.Width + BoxTolerance < x + frameWidth) {
            x = area.X;
            y += frameHeight;
            column = 1;
            ++row;
            rowStartsWhite = !rowStartsWhite;
            white = rowStartsWhite;
            if (area.Y + area.Height + BoxTolerance < y + frameHeight) break;
        }
    }
    return frames.Result();
}

// FRAMEBOX(x, y, width, height, frame width, frame height{, flags, zoom x, zoom y})
TFrameFnResult FrameBox(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    ExpandBracedArguments(card, call, 0, 5);
    const QString flags = OptionalArgument(call, 6, QString()).toUpper();
    if (!evaluator.CheckFrameFnFlags(FRAMEFN_BOX, flags)) return TFunctionEvaluator::FrameFnErrorResult(call);
    return {BuildFrameBox(evaluator, card, call, flags)};
}

// Flat-topped hexagons in columns, pointy-topped hexagons in rows, or hexagons meeting at their
// corners (a trihexagonal tiling).
enum class THexLayout { Columns, Rows, Trihex };

struct THexGrid {
    THexLayout Layout = THexLayout::Columns;
    TGridArea Area;
    double Size = 0;        // half the frame's side before the frame kind and the zoom
    double StepX = 0, StepY = 0;
    double Offset = 0;      // how far the first line starts before the area
    double Half = 0;        // the shift of a shifted line
    double RowShiftX = 0;   // trihex: where a shifted row starts
    bool ShiftFirst = false;

    double Side() const { return 2 * Size; }
    bool ColumnFits(double x) const {
        const double right = Area.X + Area.Width + (Layout == THexLayout::Rows ? Offset : 0);
        return right >= x + Side();
    }
    bool RowFits(double y) const {
        const double bottom = Area.Y + Area.Height + (Layout == THexLayout::Rows ? 0 : Offset);
        return bottom >= y + Side();
    }
    // Trihex rows alternate; with S the odd ones are shifted, without it the even ones.
    bool TrihexRowShifted(int row) const { return (row % 2 == 1) == ShiftFirst; }
    double RowStartX(int row) const {
        if (Layout == THexLayout::Rows) return Area.X - Offset;
        if (Layout == THexLayout::Trihex && TrihexRowShifted(row)) return Area.X + RowShiftX;
        return Area.X;
    }
};

struct THexPosition {
    int Number = 1, Column = 1, Row = 1;
    bool Shifted = false;
    QPointF TopLeft;
};

// Every position of the grid, row by row from the top, each row from the left; the first
// position of a row is visited even when it does not fit across.
void WalkHexGrid(const THexGrid& grid, const std::function<void(const THexPosition&)>& visit) {
    THexPosition position;
    position.Shifted = grid.Layout == THexLayout::Trihex ? grid.TrihexRowShifted(1) : grid.ShiftFirst;
    double x = grid.RowStartX(1);
    double y = grid.Layout == THexLayout::Rows ? grid.Area.Y : grid.Area.Y - grid.Offset;
    for (;; ++position.Number) {
        const double shift = position.Shifted ? grid.Half : 0;
        switch (grid.Layout) {
            case THexLayout::Columns: position.TopLeft = QPointF(x, y + shift); break;
            case THexLayout::Rows: position.TopLeft = QPointF(x + shift, y); break;
            case THexLayout::Trihex: position.TopLeft = QPointF(x, y); break;
        }
        visit(position);
        x += grid.StepX;
        if (grid.ColumnFits(x)) {
            ++position.Column;
            if (grid.Layout == THexLayout::Columns) position.Shifted = !position.Shifted;
            continue;
        }
        ++position.Row;
        position.Column = 1;
        y += grid.StepY;
        x = grid.RowStartX(position.Row);
        switch (grid.Layout) {
            case THexLayout::Columns: position.Shifted = grid.ShiftFirst; break;
            case THexLayout::Rows: position.Shifted = !position.Shifted; break;
            case THexLayout::Trihex: position.Shifted = grid.TrihexRowShifted(position.Row); break;
        }
        if (!grid.RowFits(y)) break;
    }
}

THexGrid MakeHexGrid(THexLayout layout, const TGridArea& area, double size, const QString& flags, double scaleX,
                     double scaleY) {
    THexGrid grid{layout, area};
    if (flags.contains(u'M')) size /= Sqrt3;
    if (flags.contains(u'F')) {
        // The size given is the number of hexagons down a column (across a row).
        if (layout == THexLayout::Columns && area.Height != 0) size = area.Height / ((size + 0.5) * Sqrt3);
        if (layout == THexLayout::Rows && area.Width != 0) size = area.Width / ((size + 0.5) * Sqrt3);
        if (layout == THexLayout::Trihex && area.Height != 0) size = area.Height / size / Sqrt3;
    }
    grid.Size = size;
    grid.ShiftFirst = flags.contains(u'S');
    const double lineScale = layout == THexLayout::Rows ? scaleX : scaleY;
    grid.Offset = size - size * Sqrt3 / 2 * lineScale / 100;
    grid.Half = size * Sqrt3 / 2 * lineScale / 100;
    switch (layout) {
        case THexLayout::Columns:
            grid.StepX = 1.5 * size * scaleX / 100;
            grid.StepY = size * Sqrt3 * scaleY / 100;
            break;
        case THexLayout::Rows:
            grid.StepX = size * Sqrt3 * scaleX / 100;
            grid.StepY = 1.5 * size * scaleY / 100;
            break;
        case THexLayout::Trihex:
            grid.StepX = 2 * size * scaleX / 100;
            grid.StepY = size * Sqrt3 * scaleY / 100;
            grid.RowShiftX = size * scaleX / 100;
            break;
    }
    return grid;
}

// "2" names a hexagon by its line and its doubled place across the lines.
QPoint DoubledLineNumbers(const THexGrid& grid, const THexPosition& position) {
    switch (grid.Layout) {
        case THexLayout::Columns: return {position.Column, 2 * position.Row + (position.Shifted ? 1 : 0)};
        case THexLayout::Rows: return {2 * position.Column + (position.Shifted ? 1 : 0), position.Row};
        case THexLayout::Trihex: return {2 * position.Column + (position.Row % 2 == 0 ? 1 : 0), position.Row};
    }
    return {position.Column, position.Row};
}

QString BuildFrameHex(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call,
                      THexLayout layout, const QString& flags, double size, double scaleX, double scaleY) {
    const QString zoomX = OptionalArgument(call, 6, QStringLiteral("100"));
    TGridFrames frames(evaluator, card, call, flags, HexNamingLetters, zoomX, OptionalArgument(call, 7, zoomX));
    const THexGrid grid = MakeHexGrid(layout, TGridArea::Parse(card, call), size, flags, scaleX, scaleY);
    // Steps of no length would never leave the first position.
    if (!(grid.Size > 0) || !(grid.StepX > 0) || !(grid.StepY > 0) || !grid.Area.IsFinite()) return QString();
    const double reach = (grid.Area.Width / grid.StepX + 2) * (grid.Area.Height / grid.StepY + 2);
    if (!WithinFrameLimit(evaluator, call, reach)) return QString();

    // First pass: the columns and rows the grid reaches, each counted from 2 on.
    int columns = 0, rows = 0;
    WalkHexGrid(grid, [&](const THexPosition& position) {
        if (position.Column >= 2) columns = qMax(columns, position.Column);
        if (position.Row >= 2) rows = qMax(rows, position.Row);
    });
    const int expectedDigits = qMax(DigitCount(columns), DigitCount(rows));
    frames.Padding = {DigitCount(columns * rows), expectedDigits, expectedDigits, 0};

    const bool inner = flags.contains(u'I') && !flags.contains(u'O');
    const double innerInset = grid.Size - grid.Size * Sqrt3 / 2;
    const bool trimShifted = flags.contains(u'T');
    const bool doubled = frames.Naming.Letter == u'2';
    WalkHexGrid(grid, [&](const THexPosition& position) {
        const bool lastOfShiftedLine =
            (grid.Layout == THexLayout::Columns && position.Row == rows) ||
            (grid.Layout == THexLayout::Rows && position.Column == columns);
        if (trimShifted && position.Shifted && lastOfShiftedLine && grid.Layout != THexLayout::Trihex) return;
        QRectF frame(position.TopLeft, QSizeF(grid.Side(), grid.Side()));
        if (inner) frame.adjust(innerInset, innerInset, -innerInset, -innerInset);
        const QPoint place = doubled ? DoubledLineNumbers(grid, position) : QPoint(position.Column, position.Row);
        frames.Produce(position.Number, place.x(), place.y(), frame);
    });
    return frames.Result();
}

// A scale argument through the brace expansion; 100 when it is not a number.
double HexScale(const TCardContext& card, const TFrameFnCall& call, int index, double absent) {
    if (index >= call.Arguments.Count()) return absent;
    return FrameFnReal(ExpandArgument(card, call.Arguments[index]).trimmed(), 100);
}

// FRAMEHEX(x, y, width, height, hex size{, flags, zoom x, zoom y, scale x, scale y})
TFrameFnResult FrameHex(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    ExpandBracedArguments(card, call, 0, 4);
    QString flags = OptionalArgument(call, 5, QString()).toUpper();
    if (!evaluator.CheckFrameFnFlags(FRAMEFN_HEX, flags)) return TFunctionEvaluator::FrameFnErrorResult(call);
    const double size = ParseCardCoordX(card, call.Arguments[4]);
    if (!(size > 0)) {
        evaluator.ReportLabelFnError(HexSizeMessage());
        return TFunctionEvaluator::FrameFnErrorResult(call);
    }
    const double scaleX = HexScale(card, call, 8, 100);
    const double scaleY = HexScale(card, call, 9, scaleX);
    THexLayout layout = THexLayout::Columns;
    if (flags.contains(u'X')) {
        layout = THexLayout::Trihex;
        flags.remove(u'X');
    } else if (flags.contains(u'A')) {
        layout = THexLayout::Rows;
        flags.remove(u'A');
    }
    return {BuildFrameHex(evaluator, card, call, layout, flags, size, scaleX, scaleY)};
}

// FRAMEPATTERN(set, base, keep{, flags}): each copy of the base laid over the set names its
// frames by the copy, or by their column and row within it.
TFrameFnResult FramePattern(TFunctionEvaluator& evaluator, const TCardContext& card, TFrameFnCall& call) {
    const QString flags = OptionalArgument(call, 3, QString()).toUpper();
    if (!evaluator.CheckFrameFnFlags(FRAMEFN_PATTERN, flags)) return TFunctionEvaluator::FrameFnErrorResult(call);
    int maxColumn = 0, maxRow = 0, maxCopy = 0;
    const TKeyedList<TObjIntTri> kept = FramesInPattern(card.State, call.Arguments[0], call.Arguments[1],
                                                        call.Arguments[2], maxColumn, maxRow, maxCopy);
    const TFrameNaming naming = ReadFrameNaming(flags, BoxNamingLetters);
    const TFrameSuffixPadding padding{DigitCount(maxCopy), DigitCount(maxColumn), DigitCount(maxRow), maxRow};
    for (int index = 0; index < kept.Count(); ++index) {
        const TObjIntTri& place = *kept.Object(index);
        const QString suffix = FrameNameSuffix(naming, place.Third, place.First, place.Second, padding);
        evaluator.DefineFrame(card, u'<' + call.FrameName + suffix + u'>', kept.Key(index), true,
                              call.FrameName + suffix);
    }
    card.State.Carried.Labels.Set(PatternCountLabelName(call.FrameName), QString::number(maxCopy));
    return JoinedArgumentsResult(call);
}

constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_BOX, &FrameBox},
    {FRAMEFN_HEX, &FrameHex},
    {FRAMEFN_PATTERN, &FramePattern},
};

}  // namespace

std::span<const TFrameFunctionEntry> GridFrameFunctions() { return Entries; }

}  // namespace tavomir
