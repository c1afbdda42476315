// TDeck's drawing lists: the GRADIENTS bands, the POLY points and the CHROMAKEY colours and
// tolerances.
#include "deck/TDeck.h"

#include "vocabulary/IntegerText.h"

namespace tavomir {

void TDeck::ClearGradientBands() { CardState().GradientBands.clear(); }

void TDeck::AddGradientBand(const QString& key, const QPoint& point, double factor, double angle, double rotation) {
    CardState().GradientBands.push_back(TGradientBand{key, TObjBand(point, factor, angle, rotation)});
}

void TDeck::ClearPolyPoints() { CardState().PolyPoints.clear(); }
void TDeck::AddPolyPoint(int x, int y) { CardState().PolyPoints.emplace_back(x, y); }
int TDeck::GetPolyPointCount() const { return int(CardState().PolyPoints.size()); }

void TDeck::SetChromaColors(const QString& text) {
    std::vector<TColor> colors;
    for (const QString& item : SplitAtBar(text)) colors.push_back(FColors.ParseColor(item));
    FResources.SetChromaKeyColors(std::move(colors));
}

void TDeck::SetChromaTolerances(const QString& text) {
    std::vector<int> levels;
    for (const QString& item : SplitAtBar(text)) levels.push_back(ParseInteger(item).value_or(0));
    FResources.SetChromaKeyLevels(std::move(levels));
}

}  // namespace tavomir
