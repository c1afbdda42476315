// TDeck's drawing lists: the GRADIENTS bands and the POLY points.
#include "deck/TDeck.h"


namespace tavomir {

void TDeck::ClearGradientBands() { CardState().GradientBands.clear(); }

void TDeck::AddGradientBand(const QString& key, const QPoint& point, double factor, double angle, double rotation) {
    CardState().GradientBands.push_back(TGradientBand{key, TObjBand(point, factor, angle, rotation)});
}

void TDeck::ClearPolyPoints() { CardState().PolyPoints.clear(); }
void TDeck::AddPolyPoint(int x, int y) { CardState().PolyPoints.emplace_back(x, y); }

}  // namespace tavomir
