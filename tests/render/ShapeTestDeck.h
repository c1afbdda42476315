// The fixture of the shape and line tests: decks built with the colour, pen and shape executors,
// and the area the last line recorded.
#pragma once

#include <array>

#include "render/ColorExecutors.h"
#include "render/PenExecutors.h"
#include "render/ShapeExecutors.h"
#include "BuildTestDeck.h"

namespace tavomir {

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
