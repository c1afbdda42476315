// The visual editor's rulers along the card: tick marks at tenths, halves and whole units of the
// deck's length unit, the whole units numbered, on a white strip that the editor lays over the card.
#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace tavomir {

// One tick mark: its place along the ruler and its length across it, both in whole view pixels;
// whole units carry their number (0 for the other ticks).
struct TRulerTick {
    int Position = 0;
    int Length = 0;
    int Number = 0;

    bool operator==(const TRulerTick&) const = default;
};

// The family the numbers are written in: a Debian font, present wherever the program runs.
inline const QString RulerFontFamily = QStringLiteral("DejaVu Sans");
inline constexpr int RulerFontPointSize = 10;

// The ticks of a ruler of the given thickness over extent view pixels that stand for length units:
// first the tenths (a quarter of the thickness long), then the halves (a third), then the whole
// units (a half, numbered from 1). A tick lies one pixel before round(extent x i / count).
std::vector<TRulerTick> RulerTicks(int thickness, int extent, double length);

// The ruler's picture: extent x thickness for the horizontal ruler, thickness x extent for the
// vertical one, white, with black ticks from the outer edge and the numbers beside the unit ticks.
// Null when either side is not positive.
QImage RulerPicture(int thickness, bool horizontal, int extent, double length);

}  // namespace tavomir
