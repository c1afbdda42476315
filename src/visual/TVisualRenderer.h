// TVisualRenderer: the visual editor's drawing, put together and plugged into its state: objects
// read from a block or added from the tool box get the pictures the build's executors draw, and a
// change of card draws the card-dependent objects again.
#pragma once

#include "deck/host/WindowRoles.h"
#include "visual/TVisualDefinitionReplay.h"
#include "visual/TVisualObjectRenderer.h"
#include "visual/TVisualToolRenderer.h"

namespace tavomir {

class TEngine;
class TLog;
class TVisualEditorState;

class TVisualRenderer {
public:
    // The state's picture and card-change hooks lead here until the renderer is gone. Executors
    // log to the log and report through the window's roles; the engine's progress display (when
    // there is an engine) is off while a picture is drawn.
    TVisualRenderer(TVisualEditorState& state, TLog& log, TEngine* engine, const TWindowRoles& roles = {});
    ~TVisualRenderer();
    TVisualRenderer(const TVisualRenderer&) = delete;
    TVisualRenderer& operator=(const TVisualRenderer&) = delete;

    TVisualObjectRenderer& Objects() { return FObjects; }
    TVisualDefinitionReplay& Definitions() { return FReplay; }
    TVisualToolRenderer& Tools() { return FTools; }

private:
    TVisualEditorState& FState;
    TWindowRoles FRoles;
    TVisualDefinitionReplay FReplay;
    TVisualToolRenderer FTools;
    TVisualObjectRenderer FObjects;
};

}  // namespace tavomir
