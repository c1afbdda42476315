// The frame functions registered by number: each family of functions lists its own in its file
// (FrameFunctions_<family>.cpp), and the evaluator finds a function's body here.
#pragma once

#include <span>
#include <vector>

#include "labels/FrameFunctionConventions.h"

namespace tavomir {

struct TCardContext;
class TFunctionEvaluator;
struct TFrameFnCall;
struct TFrameFnResult;

// A frame function works on the call's arguments, defines its frames through the evaluator's
// DefineFrame and gives the text that replaces the call.
using TFrameFunctionBody = TFrameFnResult (*)(TFunctionEvaluator& evaluator, const TCardContext& card,
                                              TFrameFnCall& call);

struct TFrameFunctionEntry {
    TFrameFunction Function;
    TFrameFunctionBody Body;
};

// The families, each registering its functions once.
std::span<const TFrameFunctionEntry> GridFrameFunctions();       // FRAMEBOX, FRAMEHEX, FRAMEPATTERN
std::span<const TFrameFunctionEntry> CurveFrameFunctions();      // FRAMECLOCK, FRAMEBAR, FRAMEBEZIER
std::span<const TFrameFunctionEntry> ImageFrameFunctions();      // FRAMEIMAGE, FRAMEMOSAIC
std::span<const TFrameFunctionEntry> SelectionFrameFunctions();  // FRAMELIST, FRAMERECT, FRAMESUB, ...
std::span<const TFrameFunctionEntry> GroupFrameFunctions();      // FRAMEMELD, FRAMEPER, FRAMENET, FRAMETRANS
std::span<const TFrameFunctionEntry> MazeFrameFunctions();       // FRAMEMAZE, FRAMEPATH

// The entries of every family, in family order.
std::vector<TFrameFunctionEntry> RegisteredFrameFunctions();

// The body registered for frame function 1..21; any other number, or a function no family
// registers, gets a body that gives the error result.
TFrameFunctionBody FrameFunctionBody(int function);

}  // namespace tavomir
