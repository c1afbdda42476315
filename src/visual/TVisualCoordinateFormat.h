// TVisualCoordinateFormat: writes a place in view pixels as the percentage of the card a script
// line takes, snapped to the grid where asked, as a fraction where two decimals do not suffice.
#pragma once

#include <QString>

namespace tavomir {

class TVisualCoordinateFormat {
public:
    // extent: the card area's width (or height) in view pixels; steps: the grid divisions across
    // it; originPercent: the deck's ORIGIN percentage of that side (100 unless the script moves it),
    // by which the build scales every percentage it draws.
    TVisualCoordinateFormat(double extent, double steps, double originPercent)
        : FExtent(extent), FSteps(steps), FOriginPercent(originPercent > 0 ? originPercent : 100) {}

    // value: a distance from the card area's left (or top) in view pixels.
    //   "12.5%"        at most two decimals
    //   "{100/3}%"     a fraction otherwise
    // Snapped, the percentage goes to the nearest grid line; a size (zeroBecomesStep) that would
    // snap to 0 becomes one step.
    QString Format(double value, bool snapped, bool zeroBecomesStep) const;

private:
    QString FormatSnapped(double percent, bool zeroBecomesStep) const;
    QString FormatPlain(double value, double percent) const;

    // The script's percentage that spans the whole side.
    double CardSpan() const { return 100 * 100 / FOriginPercent; }

    double FExtent;
    double FSteps;
    double FOriginPercent;
};

}  // namespace tavomir
