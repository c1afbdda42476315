// The page painter's cut guides: full lines, marks in the margins, crosses and short lines at the
// grid's corners, each guide drawn as one or several parallel lines, on the pages and page halves
// that PAGE leaves them.
#include <cmath>

#include "render/ShapePen.h"
#include "output/TPagePainter.h"
#include "vocabulary/ColorTexts.h"

namespace tavomir {

namespace {

enum TGuideHalf : std::uint8_t { HalfNone = 0, HalfTop = 1, HalfBottom = 2, HalfLeft = 3, HalfRight = 4 };

// Which side of the middle a half-page code takes away: the side before it (-1), after it (+1),
// or neither (0).
int SuppressedSide(std::uint8_t code, TGuideHalf before, TGuideHalf after) {
    if (code == before) return -1;
    if (code == after) return 1;
    return 0;
}

bool OnSuppressedSide(int side, double position, double middle) {
    return (side < 0 && position < middle) || (side > 0 && position > middle);
}

// Everything the guides of one direction need: horizontal guides run across the page and cross
// the vertical ones, and the other way round.
struct TGuideDirection {
    bool Horizontal = true;
    double PaperAlong = 0;
    double Shift = 0;          // of this direction's guides on the page
    double CrossingShift = 0;  // of the guides they cross
    double CrossingGap = 0;    // the gap between the crossing guides' cards
    double CrossingOffset = 0; // the BORDER guide offset of the crossing guides
    double GapOffset = 0;      // how far the marks move out past the paper's edges
    double StartMark = 0;      // length of the left (top) marks
    double EndMark = 0;        // length of the right (bottom) marks
    int AcrossSide = 0;        // the suppressed half across the guides: whole guides skipped
    int AlongSide = 0;         // the suppressed half along the guides: parts of them skipped
    double AcrossMiddle = 0;
    double AlongMiddle = 0;
    QChar NearLetter, MiddleLetter, FarLetter;  // of the crossing guides
    const std::vector<TPageGuide>* Guides = nullptr;
    const std::vector<TPageGuide>* Crossing = nullptr;
};

class TGuideDrawer {
public:
    TGuideDrawer(QPainter& painter, const TPageLayout& layout) : FPainter(painter), FLayout(layout) {}

    void Draw(const TGuideDirection& direction) {
        FDirection = &direction;
        for (const TPageGuide& guide : *direction.Guides) DrawGuide(guide);
    }

private:
    void DrawGuide(const TPageGuide& guide) {
        const TGuideDirection& d = *FDirection;
        const double position = guide.Position + d.Shift;
        if (OnSuppressedSide(d.AcrossSide, position, d.AcrossMiddle)) return;
        const TPageSetup& setup = FLayout.Setup;
        const bool ownThickness = guide.GapGuide && setup.GapGuideThickness >= 0;
        const double thickness = (ownThickness ? setup.GapGuideThickness : setup.BorderGuideThickness) * PageUnitsPerCm;
        const int extra = std::max(guide.GapGuide && setup.GapGuideCount >= 0 ? setup.GapGuideCount
                                                                               : setup.BorderGuideCount, 0);
        for (int step = -extra; step <= extra; ++step) {
            const double across = thickness > 0 ? position + step * thickness : position + 100.0 * step;
            SetPen(guide, thickness, ColorFromList(guide.Colors, step + extra));
            DrawLineParts(guide, across);
        }
    }

    void SetPen(const TPageGuide& guide, double thickness, TColor color) {
        QPen pen(ColorToQColor(color));
        pen.setWidthF(thickness);  // 0: the thinnest line the device draws
        pen.setCapStyle(Qt::FlatCap);
        const TGuidePen style = GuidePenOfKind(guide.Kind);
        pen.setStyle(style == TGuidePen::Dotted ? Qt::DotLine : style == TGuidePen::Dashed ? Qt::DashLine : Qt::SolidLine);
        FPainter.setPen(pen);
    }

    void DrawLineParts(const TPageGuide& guide, double across) {
        const TGuideDirection& d = *FDirection;
        if (guide.Kind <= 3) {
            if (d.AlongSide < 0) Segment(across, d.AlongMiddle, d.AlongMiddle);
            else if (d.AlongSide > 0) Segment(across, 0, d.AlongMiddle);
            else Segment(across, 0, d.PaperAlong);
            return;
        }
        if (d.AlongSide >= 0) Segment(across, -d.GapOffset, d.StartMark);
        if (d.AlongSide <= 0) Segment(across, d.PaperAlong - d.EndMark + d.GapOffset, d.EndMark);
        if (guide.Kind <= 6) return;
        for (const TPageGuide& crossing : *d.Crossing) {
            const double at = crossing.Position + d.CrossingShift;
            if (OnSuppressedSide(d.AlongSide, at, d.AlongMiddle)) continue;
            if (guide.Kind <= 9) CrossArm(guide, crossing.Letter, across, at);
            else ShortLine(guide, crossing.Letter, across, at);
        }
    }

    void CrossArm(const TPageGuide& guide, QChar letter, double across, double at) {
        const TGuideDirection& d = *FDirection;
        const double gap = d.CrossingGap;
        if (!FLayout.Setup.GapFill) ClippedSegment(across, at - guide.Length, 2 * guide.Length);
        else if (letter == d.NearLetter) ClippedSegment(across, at - gap, guide.Length + gap);
        else if (letter == d.MiddleLetter) ClippedSegment(across, at - gap / 2, gap);
        else ClippedSegment(across, at - guide.Length, guide.Length + gap);
    }

    void ShortLine(const TPageGuide& guide, QChar letter, double across, double at) {
        const TGuideDirection& d = *FDirection;
        const double half = d.CrossingGap / 2;
        if (letter == d.NearLetter) ClippedSegment(across, at - d.CrossingOffset - half, guide.Length + half);
        else if (letter == d.FarLetter) ClippedSegment(across, at + d.CrossingOffset - guide.Length, guide.Length + half);
    }

    // A segment cut where it reaches into the suppressed half.
    void ClippedSegment(double across, double from, double length) {
        const TGuideDirection& d = *FDirection;
        double to = from + length;
        if (d.AlongSide < 0) from = std::max(from, d.AlongMiddle);
        if (d.AlongSide > 0) to = std::min(to, d.AlongMiddle);
        if (to > from) Segment(across, from, to - from);
    }

    void Segment(double across, double from, double length) {
        if (FDirection->Horizontal) FPainter.drawLine(QPointF(from, across), QPointF(from + length, across));
        else FPainter.drawLine(QPointF(across, from), QPointF(across, from + length));
    }

    QPainter& FPainter;
    const TPageLayout& FLayout;
    const TGuideDirection* FDirection = nullptr;
};

}  // namespace

// Guides follow the cards: a mirrored even page and the odd and even page offsets move them with
// the columns and rows.
void TPagePainter::PaintGuides(QPainter& painter, int page) const {
    const TPageSetup& setup = FLayout.Setup;
    const bool odd = page % 2 != 0;
    if ((odd && setup.NoGuidesOdd) || (!odd && setup.NoGuidesEven)) return;
    if (FLayout.Columns < 1 || FLayout.Rows < 1) return;
    const TPageLayout& l = FLayout;
    const bool mirrored = !odd && setup.MirrorMargins;
    const double shiftX = l.ColumnLeft(page, 0) - l.ColumnPositions.front();
    const double shiftY = l.RowTop(page, 0) - l.Top;
    const double rightMark = l.RightMark ? l.RightMarkWidth : l.Right + l.GapX;
    const double middleX = mirrored ? l.Right + (l.PaperWidth - l.Left - l.Right + l.GapX) / 2
                                    : l.Left + (l.PaperWidth - l.Left - l.Right - l.GapX) / 2;
    const double middleY = l.Top + (l.PaperHeight - l.Top - l.Bottom - l.GapY) / 2;
    const std::uint8_t half = setup.GuideHalf;

    TGuideDirection rows;
    rows.Horizontal = true;
    rows.PaperAlong = l.PaperWidth;
    rows.Shift = shiftY;
    rows.CrossingShift = std::round(shiftX);
    rows.CrossingGap = l.GapX;
    rows.CrossingOffset = setup.BorderGuideOffsetX * PageUnitsPerCm;
    rows.GapOffset = setup.BorderGapOffsetX * PageUnitsPerCm;
    rows.StartMark = mirrored ? rightMark : l.Left;
    rows.EndMark = mirrored ? l.Left : rightMark;
    rows.AcrossSide = SuppressedSide(half, HalfTop, HalfBottom);
    rows.AlongSide = SuppressedSide(half, HalfLeft, HalfRight);
    rows.AcrossMiddle = std::round(middleY);
    rows.AlongMiddle = std::round(middleX);
    rows.NearLetter = u'L';
    rows.MiddleLetter = u'C';
    rows.FarLetter = u'R';
    rows.Guides = &l.HorizontalGuides;
    rows.Crossing = &l.VerticalGuides;

    TGuideDirection columns;
    columns.Horizontal = false;
    columns.PaperAlong = l.PaperHeight;
    columns.Shift = std::round(shiftX);
    columns.CrossingShift = shiftY;
    columns.CrossingGap = l.GapY;
    columns.CrossingOffset = setup.BorderGuideOffsetY * PageUnitsPerCm;
    columns.GapOffset = setup.BorderGapOffsetY * PageUnitsPerCm;
    columns.StartMark = l.Top;
    columns.EndMark = l.Bottom + l.GapY;
    columns.AcrossSide = SuppressedSide(half, HalfLeft, HalfRight);
    columns.AlongSide = SuppressedSide(half, HalfTop, HalfBottom);
    columns.AcrossMiddle = rows.AlongMiddle;
    columns.AlongMiddle = rows.AcrossMiddle;
    columns.NearLetter = u'T';
    columns.MiddleLetter = u'M';
    columns.FarLetter = u'B';
    columns.Guides = &l.VerticalGuides;
    columns.Crossing = &l.HorizontalGuides;

    painter.save();
    painter.setBrush(Qt::NoBrush);
    TGuideDrawer drawer(painter, FLayout);
    drawer.Draw(rows);
    drawer.Draw(columns);
    painter.restore();
}

}  // namespace tavomir
