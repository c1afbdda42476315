// The visual editor's drawing plugged into its state.
#include "visual/TVisualRenderer.h"

#include <QSize>

#include "visual/TVisualEditorState.h"

namespace tavomir {

// Connects the drawing parts to the editor state through two callbacks that capture this. The
// members build on one another in declaration order: FTools takes FReplay, and FObjects takes
// both. The card size is read from the state at each picture request.
TVisualRenderer::TVisualRenderer(TVisualEditorState& state, TLog& log, TEngine* engine, const TWindowRoles& roles)
    : FState(state),
      FRoles(roles),
      FReplay(state, log, &FRoles),
      FTools(state.Deck(), log, engine, FReplay, &FRoles),
      FObjects(state, FTools, FReplay) {
    FState.SetPictureHook([this](const TVisualPictureRequest& request) {
        return FTools.Render(request.Tool, request.Params, request.ReplayIndex, request.CardNumber,
                             QSize(FState.CardWidthPx(), FState.CardHeightPx()));
    });
    FState.SetDynamicRenderHook([this] { FObjects.RenderDynamicObjects(); });
}

TVisualRenderer::~TVisualRenderer() {
    // The state is only referenced here and can outlive the renderer, so both callbacks are
    // emptied before the members they use are destroyed.
    FState.SetPictureHook({});
    FState.SetDynamicRenderHook({});
}

}  // namespace tavomir
