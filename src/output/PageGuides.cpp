// The cut guides of the page layout: recorded once at the edges of the card grid and in the middle
// of its gaps.
#include <cmath>

#include "output/TPageLayout.h"

namespace tavomir {

namespace {

// One direction of the grid: its start, the card size, the gap, the count of cards, the BORDER
// guide offset and the letters of the card's near and far edges and of the gap's middle.
struct TGuideAxis {
    double Start = 0;
    double Card = 0;
    double Gap = 0;
    int Count = 0;
    double Offset = 0;
    bool MiddleLine = false;
    QChar Near;
    QChar Far;
    QChar Middle;
};

class TGuideRecorder {
public:
    TGuideRecorder(const TPageSetup& setup, std::vector<TPageGuide>& guides) : FSetup(setup), FGuides(guides) {}

    void Record(const TGuideAxis& axis) {
        AddBorder(axis.Start + axis.Offset, axis.Near);
        double edge = axis.Start;
        for (int index = 1; index <= axis.Count; ++index, edge += axis.Card + axis.Gap) {
            AddBorder(edge + axis.Card - axis.Offset, axis.Far);
            if (index == axis.Count) continue;
            if (axis.MiddleLine) AddGap(edge + axis.Card + axis.Gap / 2, axis.Middle);
            if (axis.Gap != 0) AddBorder(edge + axis.Card + axis.Gap + axis.Offset, axis.Near);
            else if (axis.Offset != 0) AddBorder(edge + axis.Card + axis.Offset, axis.Near);
        }
    }

private:
    void AddBorder(double position, QChar letter) {
        if (FSetup.BorderGuideKind == 0) return;
        FGuides.push_back({Round(position), letter, FSetup.BorderGuideKind, FSetup.BorderGuideLength * PageUnitsPerCm,
                           FSetup.BorderGuideColors, false});
    }
    void AddGap(double position, QChar letter) {
        if (FSetup.GapGuideKind == 0) return;
        FGuides.push_back({Round(position), letter, FSetup.GapGuideKind, FSetup.GapCrossLength * PageUnitsPerCm,
                           FSetup.GapGuideColors, true});
    }
    static int Round(double position) { return static_cast<int>(std::nearbyint(position)); }

    const TPageSetup& FSetup;
    std::vector<TPageGuide>& FGuides;
};

}  // namespace

void RecordPageGuides(TPageLayout& layout) {
    const TPageSetup& setup = layout.Setup;
    layout.VerticalGuides.clear();
    layout.HorizontalGuides.clear();
    TGuideRecorder(setup, layout.VerticalGuides)
        .Record({layout.Left, layout.CardWidth, layout.GapX, layout.Columns, setup.BorderGuideOffsetX * PageUnitsPerCm,
                 setup.GapLineBetweenColumns, u'L', u'R', u'C'});
    TGuideRecorder(setup, layout.HorizontalGuides)
        .Record({layout.Top, layout.CardHeight, layout.GapY, layout.Rows, setup.BorderGuideOffsetY * PageUnitsPerCm,
                 setup.GapLineBetweenRows, u'T', u'B', u'M'});
}

}  // namespace tavomir
