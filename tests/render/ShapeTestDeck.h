// The fixture of the shape and line tests: decks built with the colour, pen and shape executors,
// the area the last line recorded, and a look for a stroke near a point.
#pragma once

#include <QImage>
#include <QPoint>

#include <array>

#include "render/ColorExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "BuildTestDeck.h"

namespace tavomir {

// Whether a pixel of the colour lies within one pixel of the point.
inline bool ColorNear(const QImage& card, QPoint point, QRgb color) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (card.pixel(point + QPoint(dx, dy)) == color) return true;
    return false;
}

class TShapeTestDeck : public TBuildTestDeck {
protected:
    TShapeTestDeck() {
        RegisterColorExecutors(Executors);
        RegisterPenExecutors(Executors);
        RegisterShapeExecutors(Executors);
    }

    // Left, top, right and bottom of the area recorded last; all -1 when none was.
    std::array<int, 4> LastRecorded() const {
        const std::vector<TRectLTRB>& areas = Deck.CardState().OccupiedRects;
        if (areas.empty()) return {-1, -1, -1, -1};
        return {areas.back().Left, areas.back().Top, areas.back().Right, areas.back().Bottom};
    }
};

}  // namespace tavomir
