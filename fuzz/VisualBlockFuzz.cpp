// Fuzzes the body of a VISUAL block as the visual editor reads it from a script: comments and
// markers, frames, ranges, coordinates and inline comments, read into objects, checked per card,
// drawn as lines and written back.
//
// Input: the block's lines.
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include "deck/TDeck.h"
#include "visual/TVisualEditorState.h"

using namespace tavomir;

namespace {

void Prepare(TVisualEditorState& state) {
    state.SetCardSizeCm(6, 9);
    state.SetCardSizePx(60, 90);
    state.SetCardCount(5);
    // A small card area and no pictures: the block's text is fuzzed here, not Qt's scaling.
    state.SetCardArea(60, 90);
    state.SetPictureHook([](const TVisualPictureRequest&) { return TVisualPicture{QImage(), TRectLTRB{1, 2, 30, 40}}; });
    state.SetLabels({QStringLiteral("[NAMES]"), QStringLiteral("[R]")},
                    {QStringLiteral("Ann|Bob|Cid"), QStringLiteral("1-3")});
    TVisualDeckFacts facts;
    facts.Comments.Style = 1;
    state.SetDeckFacts(facts);
    state.CreateBackgroundObjects();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool started = (fuzz::StartHeadlessApplication(), true);
    static_cast<void>(started);
    // The editor only reads the deck's counters and labels: one deck serves every input.
    static TDeck deck;
    TVisualEditorState state(deck);
    Prepare(state);
    state.LoadVisualBlock(fuzz::FuzzText(data, size));
    for (const int card : {2, 5}) {
        state.SetCurrentCard(card);
        state.RefreshCardChecks();
    }
    for (const TVisualCommand& command : state.Commands())
        state.ObjectToDirectiveLine(*command.Object, TDirectiveLineForm::Render());
    // What was written is read again, as the next opening of the editor does.
    TVisualEditorState again(deck);
    Prepare(again);
    again.LoadVisualBlock(state.GetVisualBlock());
    again.GetVisualBlock();
    return 0;
}
