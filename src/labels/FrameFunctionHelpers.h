// What the bodies of the frame functions share beyond the script-visible conventions: optional
// arguments, brace expansion in place, the coordinate texts they write and the frames they
// define under the call's name.
#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include <optional>

#include "labels/TFunctionEvaluator.h"
#include "vocabulary/RectTexts.h"

namespace tavomir {

struct TCardContext;

// The argument at the index (from 0) trimmed, or the default when the call has no such argument.
QString OptionalArgument(const TFrameFnCall& call, int index, const QString& absent);
// Arguments first to last (from 0) that are wholly in braces are expanded in place, so that the
// joined arguments show them expanded.
void ExpandBracedArguments(const TCardContext& card, TFrameFnCall& call, int first, int last);
// The text through the brace expansion whether or not it is wholly in braces.
QString ExpandArgument(const TCardContext& card, const QString& text);

// Four values joined by ",": as the grid and curve builders write them, and in the general
// number format of the functions that compute frames from others.
QString ScriptFloatRectText(const QRectF& rectangle);
QString PointFloatRectText(const TFloatRectValues& values);
// Eight decimal places, halves to even; a value beyond that precision keeps all it has.
double RoundToEightPlaces(double value);

// Whether a frame function may make that many frames; when not, says so (naming the function and
// the call) and the function makes none. A count that is no number counts as too many.
bool WithinFrameLimit(TFunctionEvaluator& evaluator, const TFrameFnCall& call, double count);

// Each coordinate text defined as a frame named after the call, appended, in the call's group.
void DefineFramesUnderName(TFunctionEvaluator& evaluator, const TCardContext& card, const TFrameFnCall& call,
                           const QStringList& coordinateTexts);
// The selections on one group of frames: their frame names come first (angle brackets removed),
// the flags right after them. None when the flags are bad or the frames are not of one group,
// which is reported.
struct TGroupSelection {
    QStringList Names;
    QString Flags;  // upper-cased
};
std::optional<TGroupSelection> ReadGroupSelection(TFunctionEvaluator& evaluator, const TCardContext& card,
                                                  const TFrameFnCall& call, int frameCount);

// The usual result: the joined arguments, the function completed.
TFrameFnResult JoinedArgumentsResult(const TFrameFnCall& call);

}  // namespace tavomir
