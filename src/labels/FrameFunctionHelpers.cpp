// What the bodies of the frame functions share.
#include "labels/FrameFunctionHelpers.h"

#include <climits>
#include <cstdint>

#include "deck/ScriptLimits.h"
#include "labels/FrameFunctionConventions.h"
#include "labels/LabelFunctionSkeleton.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

QString OptionalArgument(const TFrameFnCall& call, int index, const QString& absent) {
    // An argument that is present but empty gives an empty text, not the default, and the default
    // itself is returned untrimmed.
    return index < call.Arguments.Count() ? call.Arguments[index].trimmed() : absent;
}

void ExpandBracedArguments(const TCardContext& card, TFrameFnCall& call, int first, int last) {
    // The loop also ends at the last argument the call has, so a range may include optional ones.
    for (int index = first; index <= last && index < call.Arguments.Count(); ++index)
        call.Arguments.Put(index, ExpandBracedArgument(card, call.Arguments[index]));
}

QString ExpandArgument(const TCardContext& card, const QString& text) { return ExpandBracesForCard(card, text, false); }

QString ScriptFloatRectText(const QRectF& rectangle) {
    return FormatScriptFloat(rectangle.x()) + u',' + FormatScriptFloat(rectangle.y()) + u',' +
           FormatScriptFloat(rectangle.width()) + u',' + FormatScriptFloat(rectangle.height());
}

QString PointFloatRectText(const TFloatRectValues& values) {
    return FloatToPointText(values[0]) + u',' + FloatToPointText(values[1]) + u',' + FloatToPointText(values[2]) +
           u',' + FloatToPointText(values[3]);
}

double RoundToEightPlaces(double value) {
    // 0.123456789 scales to 12345678.9, rounds to 12345679 and comes back as 0.12345679. INT64_MIN
    // is taken to mean that the scaled value does not fit 64 bits, and the value is then returned
    // as it came.
    const std::int64_t scaled = RoundHalfEven(value * 1e8);
    return scaled == INT64_MIN ? value : double(scaled) / 1e8;
}

bool WithinFrameLimit(TFunctionEvaluator& evaluator, const TFrameFnCall& call, double count) {
    // A NaN fails this comparison and so falls through to the refusal; testing for a count above
    // the limit instead would let it pass. Zero and negative counts pass, so the callers deal with
    // those.
    if (count <= double(ScriptLimits::MaxFrames)) return true;
    evaluator.ReportLabelFnRefusal(FrameFunctionName(call.Function) +
                                 QStringLiteral(" would make more than %1 frames: ").arg(ScriptLimits::MaxFrames) +
                                 call.Value);
    return false;
}

void DefineFramesUnderName(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call,
                           const QStringList& coordinateTexts) {
    const QString name = u'<' + call.FrameName + u'>';
    // All the texts share one name, so each frame must be appended for the earlier ones to remain;
    // an empty list defines nothing.
    for (const QString& text : coordinateTexts) evaluator.DefineFrame(card, name, text, true, call.FrameName);
}

// The call must have at least frameCount arguments, as the names are read without a check. The
// flags sit at index frameCount and are checked first, so bad flags end the call before its frames
// are looked at.
std::optional<TGroupSelection> ReadGroupSelection(TFunctionEvaluator& evaluator, const TCardContext& card,
                                                  const TFrameFnCall& call, int frameCount) {
    TGroupSelection selection;
    selection.Flags = OptionalArgument(call, frameCount, QString()).toUpper();
    if (!evaluator.CheckFrameFnFlags(call.Function, selection.Flags)) return std::nullopt;
    for (int index = 0; index < frameCount; ++index) selection.Names.append(FrameFnFrameArgument(call.Arguments[index]));
    if (!evaluator.CheckFramesInOneGroup(card, call.Function, selection.Names)) return std::nullopt;
    return selection;
}

// The arguments are joined as they stand now, so any expansion in place has to come before this.
TFrameFnResult JoinedArgumentsResult(const TFrameFnCall& call) { return {JoinedFrameFnArguments(call.Arguments), true}; }

}  // namespace tavomir
