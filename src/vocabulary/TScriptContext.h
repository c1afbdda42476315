// What reading and evaluating the values of one run depends on besides the values themselves:
// the marker characters, the comment style and the run's random generator.
#pragma once

#include "vocabulary/ScriptMarkers.h"
#include "vocabulary/TProgramRandom.h"

namespace tavomir {

// Owned by a deck's run (see TRunContext) and passed down to the parsers and the evaluator, so
// that two decks read side by side never see each other's markers or draws.
struct TScriptContext {
    TMarkerChars Markers;
    TCommentStyle Comments;
    TProgramRandom Random;
};

}  // namespace tavomir
