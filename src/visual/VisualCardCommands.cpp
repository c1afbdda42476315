// The visual editor's card count and the objects' card switches kept in step.
#include "visual/VisualCardCommands.h"

#include "visual/TVisualEditorState.h"

namespace tavomir {

void AddVisualCards(TVisualEditorState& state, int count) {
    for (int added = 0; added < count; ++added) {
        state.SetCardCount(state.CardCount() + 1);
        for (const TVisualCommand& command : state.Commands()) command.Object->AddCard(true);
    }
}

bool DeleteLastVisualCard(TVisualEditorState& state) {
    if (state.CardCount() < 2) return false;
    if (state.CurrentCard() >= state.CardCount()) state.SetCurrentCard(state.CardCount() - 1);
    state.SetCardCount(state.CardCount() - 1);
    for (const TVisualCommand& command : state.Commands()) command.Object->DeleteLastCard();
    return true;
}

}  // namespace tavomir
