// The page layout: columns and rows of cards between margins and gaps, centred on request.
#include "output/TPageLayout.h"

#include <algorithm>
#include <cmath>

#include "deck/CountFitting.h"

namespace tavomir {

namespace {

// Any column or row count beyond this is a card without size; the layout then holds none.
constexpr int MaxCardsAlong = 10000;

double Units(double cm) { return cm * PageUnitsPerCm; }

// A margin not given is 1 cm, unless the page is centred in that direction (then it starts at 0).
double StartMargin(double cm, bool centred) {
    if (centred) return 0;
    return cm == -1 ? 1 : cm;
}

// One direction of the page: the extent of the paper, the two working margins, the gap and the
// card size, the edges on both sides and the margins as the script asked for them.
struct TPageAxis {
    double Paper = 0;
    double Before = 0;
    double After = 0;
    double Gap = 0;
    double Card = 0;
    double EdgeBefore = 0;
    double EdgeAfter = 0;
    double RequestedBefore = 0;
    double RequestedAfter = 0;
};

int SafeCount(int count) { return count > MaxCardsAlong ? 0 : std::max(count, 0); }

// The cards along one direction between the working margins.
int CountAlong(const TPageAxis& axis, bool areaCardOld) {
    if (!(axis.Card > 0)) return 0;
    const bool exact = axis.After == 0;
    double room = axis.Paper - (axis.Before + axis.After);
    if (!areaCardOld) room -= axis.EdgeBefore + axis.EdgeAfter;
    else if (axis.Before == 0) return SafeCount(CountFitting(false, false, axis.Card, axis.Gap, room));
    return SafeCount(CountFitting(true, !exact, axis.Card, axis.Gap, room));
}

// The report margins of a centred direction: what the cards leave is shared out on both sides.
// The old rule counts every card with its gap and then moves half a gap to the front.
void CentreAlong(const TPageAxis& axis, bool areaCardOld, bool withinEdges, double& before, double& after) {
    double free = axis.Paper - before - after;
    if (withinEdges) free -= axis.EdgeBefore + axis.EdgeAfter;
    double rest = 0;
    if (areaCardOld) {
        const double pitch = axis.Card + axis.Gap;
        const double count = pitch > 0 ? std::trunc(free / pitch) : 0;
        rest = free - count * pitch;
    } else {
        const int count = SafeCount(CountFitting(true, axis.After != 0, axis.Card, axis.Gap, free));
        rest = free - (count * axis.Card + (count - 1) * axis.Gap);
    }
    before += rest / 2 + (withinEdges ? axis.EdgeBefore : 0);
    after += rest / 2 + (withinEdges ? axis.EdgeAfter : 0);
    if (areaCardOld) {
        before += axis.Gap / 2;
        after -= axis.Gap / 2;
    }
}

// After centring, margins smaller than the script asked for make both working margins the larger
// request; true when that changed them and the pass must run again.
bool WidenToRequested(TPageAxis& axis, double before, double after) {
    if (!(before < axis.RequestedBefore || after + axis.Gap < axis.RequestedAfter)) return false;
    const double larger = std::max(axis.RequestedBefore, axis.RequestedAfter);
    if (axis.Before == larger && axis.After == larger) return false;
    axis.Before = larger;
    axis.After = larger;
    return true;
}

// A positive gap comes out of the margin after the cards: every column is one card and one gap
// wide, so the last gap lies in that margin. True when the gap is wider than the margin, which
// then becomes 0.
bool TakeGapFromMargin(double gap, double& after) {
    if (!(gap > 0)) return false;
    if (gap > after) {
        after = 0;
        return true;
    }
    after -= gap;
    return false;
}

TPageAxis HorizontalAxis(const TPageSetup& setup) {
    TPageAxis axis;
    axis.Paper = Units(setup.PaperWidth);
    axis.Gap = Units(setup.GapX);
    axis.Card = Units(setup.CardWidth);
    axis.EdgeBefore = setup.EdgeColored ? Units(setup.EdgeLeft) : 0;
    axis.EdgeAfter = setup.EdgeColored ? Units(setup.EdgeRight) : 0;
    axis.RequestedBefore = Units(setup.MarginLeft);
    axis.RequestedAfter = Units(setup.MarginRight);
    return axis;
}

TPageAxis VerticalAxis(const TPageSetup& setup) {
    TPageAxis axis;
    axis.Paper = Units(setup.PaperHeight);
    axis.Gap = Units(setup.GapY);
    axis.Card = Units(setup.CardHeight);
    axis.EdgeBefore = setup.EdgeColored ? Units(setup.EdgeTop) : 0;
    axis.EdgeAfter = setup.EdgeColored ? Units(setup.EdgeBottom) : 0;
    axis.RequestedBefore = Units(setup.MarginTop);
    axis.RequestedAfter = Units(setup.MarginBottom);
    return axis;
}

// Counts, centres and widens until a pass changes nothing.
void FitGrid(const TPageSetup& setup, TPageAxis& across, TPageAxis& down, TPageLayout& layout) {
    for (;;) {
        layout.Columns = CountAlong(across, setup.AreaCardOld);
        layout.Rows = CountAlong(down, setup.AreaCardOld);
        if (setup.AreaCardOld) layout.LastRowBand = down.Gap != 0 && layout.Columns != 1;
        layout.Left = across.Before;
        layout.Right = across.After;
        layout.Top = down.Before;
        layout.Bottom = down.After;
        if (setup.CenterH) {
            CentreAlong(across, setup.AreaCardOld, setup.CenterWithinEdges, layout.Left, layout.Right);
            layout.RightMark = layout.Right < across.Gap;
            layout.RightMarkWidth = layout.RightMark ? layout.Left : 0;
            if (WidenToRequested(across, layout.Left, layout.Right)) continue;
        }
        if (setup.CenterV) {
            CentreAlong(down, setup.AreaCardOld, setup.CenterWithinEdges, layout.Top, layout.Bottom);
            if (WidenToRequested(down, layout.Top, layout.Bottom)) continue;
        }
        return;
    }
}

// A card wider than the room between the margins takes one column all the same, from the left
// margin (the paper's left edge when the page is centred across), and the paper cuts it.
void KeepOneColumn(const TPageSetup& setup, TPageLayout& layout) {
    if (layout.Columns > 0 || !(layout.CardWidth > 0)) return;
    layout.Columns = 1;
    if (setup.CenterH) layout.Left = std::max(0.0, (layout.PaperWidth - layout.CardWidth) / 2);
}

}  // namespace

double GuideWeight(double thickness) { return thickness / 10000 / 2.54 * 72; }

TGuidePen GuidePenOfKind(int kind) {
    switch ((kind - 1) % 3) {
    case 1: return TGuidePen::Dotted;
    case 2: return TGuidePen::Dashed;
    default: return TGuidePen::Solid;
    }
}

double TPageLayout::MirrorShift(int page) const {
    if (page % 2 != 0 || !Setup.MirrorMargins) return 0;
    return Right - Left + GapX;
}

double TPageLayout::ColumnLeft(int page, int column) const {
    const bool odd = page % 2 != 0;
    const double offset = Units(odd ? Setup.OddOffsetX : Setup.EvenOffsetX);
    return MirrorShift(page) + ColumnPositions.at(static_cast<std::size_t>(column)) + offset;
}

double TPageLayout::RowTop(int page, int row) const {
    const bool odd = page % 2 != 0;
    const double offset = Units(odd ? Setup.OddOffsetY : Setup.EvenOffsetY);
    return Top + offset + row * (CardHeight + GapY);
}

TPageLayout ComputePageLayout(const TPageSetup& setup) {
    TPageLayout layout;
    layout.Setup = setup;
    layout.PaperWidth = Units(setup.PaperWidth);
    layout.PaperHeight = Units(setup.PaperHeight);
    layout.CardWidth = Units(setup.CardWidth);
    layout.CardHeight = Units(setup.CardHeight);

    double left = StartMargin(setup.MarginLeft, setup.CenterH);
    double right = StartMargin(setup.MarginRight, setup.CenterH);
    double top = StartMargin(setup.MarginTop, setup.CenterV);
    double bottom = StartMargin(setup.MarginBottom, setup.CenterV);
    const double rightBeforeGap = right;
    layout.RightMark = TakeGapFromMargin(setup.GapX, right);
    layout.RightMarkWidth = layout.RightMark ? Units(rightBeforeGap) : 0;
    layout.LastRowBand = TakeGapFromMargin(setup.GapY, bottom);

    TPageAxis across = HorizontalAxis(setup);
    across.Before = Units(left);
    across.After = Units(right);
    TPageAxis down = VerticalAxis(setup);
    down.Before = Units(top);
    down.After = Units(bottom);
    layout.GapX = across.Gap;
    layout.GapY = down.Gap;

    FitGrid(setup, across, down, layout);
    if (setup.WideCards == TWideCards::CutAtEdge) KeepOneColumn(setup, layout);

    double column = layout.Left;
    for (int index = 0; index < layout.Columns; ++index) {
        layout.ColumnPositions.push_back(column);
        column += layout.CardWidth + layout.GapX;
    }
    RecordPageGuides(layout);
    if (setup.HasHeader) layout.HeaderHeight = layout.Top;
    if (setup.HasFooter) layout.FooterHeight = layout.Bottom;
    return layout;
}

}  // namespace tavomir
