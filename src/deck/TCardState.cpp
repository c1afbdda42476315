// The state every card of a run starts from, and the state of one card pass.
#include "deck/TCardState.h"

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

TCardValues FreshCardState(const TRunSettings& settings) {
    TCardValues values;
    values.BaseRangeMode = settings.BaseRangeOn ? 1 : 0;
    return values;
}

bool HasTransform(const TCardValues& values) {
    TQuadCorners identity;
    InitIdentityQuad(identity);
    return !(values.TransformQuad == identity);
}

std::optional<double> HtmlLineValue(const TCardState& state, int lineIndex) {
    const std::map<int, double>& values = state.Carried.HtmlLineValues;
    const auto found = values.find(lineIndex);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

QString ExpandCardBraces(TCardState& state, const QString& text) {
    if (!HasBraces(text)) return text;
    TRunContext& run = state.Carried.Run;
    return ExpandBraces(text, run.Counters, &state.Carried.Labels.List(), false, run);
}

// Made from its parts rather than made empty and assigned: an empty carried part seeds a random
// generator of its own from the system, which took a third of the time of a card with few lines.
TCardPassState::TCardPassState(TCardState& home, const TCardValues& fresh)
    : FHome(home), FState{fresh, std::move(home.Carried), std::move(home.Work)} {}

TCardPassState::~TCardPassState() { FHome = std::move(FState); }

}  // namespace tavomir
