// The frame-function evaluator: each of the 21 functions in turn is looked for by its name in the
// label's value, its call evaluated and spliced back, until the value holds no more calls of it;
// and the checks the functions share.
#include "labels/TFunctionEvaluator.h"

#include "deck/TCardContext.h"
#include "deck/TCardState.h"
#include "deck/host/TLog.h"
#include "labels/FrameFunctions.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

// A function's loop never comes back once a later function has run: a call that only a later
// function's result brings into the value stays as it is.
QString TFunctionEvaluator::EvaluateFrameFunctions(const TCardContext& card, const QString& labelName,
                                                   const QString& value) {
    QString result = value;
    for (const TFrameFunctionInfo& function : FrameFunctionTable())
        while (EvaluateNextFrameFunctionCall(card, function, labelName, result)) {
        }
    return result;
}

// value -> {char} NAME "(" arguments ")" {char}, where the ")" is the one that closes the first
// "(" of the whole value: frame functions do not nest. The name is found in any case and
// anywhere, even inside quotes or at the end of a longer word.
bool TFunctionEvaluator::EvaluateNextFrameFunctionCall(const TCardContext& card, const TFrameFunctionInfo& function,
                                                       const QString& labelName, QString& value) {
    const QString searched = function.SearchedText();
    const qsizetype start = value.indexOf(searched, 0, Qt::CaseInsensitive);
    // A value without the name (a linked column of many rows, say) is not scanned for brackets.
    if (start < 0) return false;
    const int close = FindClosingParenthesis(value);
    if (close == 0) return false;
    const qsizetype argumentStart = start + searched.size();
    // A grid over a frame area ('FRAMEBOX(<area>, ...)') is left for later.
    if (function.AreaReference && start == 0 && value.mid(argumentStart, 1) == u"<" && value.contains(u'>'))
        return false;
    // The first "(" stands before the call, so its ")" does too: splicing would bring the call
    // back for ever. The call is reported once and stays.
    if (close <= argumentStart) {
        ReportLabelFnError(FunctionSyntaxError(FrameFunctionSyntax(function.Function)) + value);
        return false;
    }
    TFrameFnCall call;
    call.Function = function.Function;
    call.LabelName = labelName;
    call.FrameName = StripOuterBrackets(labelName);
    if (function.UpperCaseName) call.FrameName = call.FrameName.toUpper();
    call.Arguments.SetCommaText(QStringView(value).sliced(argumentStart, close - 1 - argumentStart));
    call.Value = value;

    TFrameFnResult result;
    if (!function.AcceptsArgumentCount(call.Arguments.Count())) {
        if (!value.contains(u'*') && !value.contains(u'?'))
            Log().AddLineMessage(FunctionSyntaxError(FrameFunctionSyntax(function.Function)) + value, LineReference());
        SetValid(false);
        result = FrameFnErrorResult(call);
    } else {
        result = DispatchFrameFunction(card, call);
        if (result.Completed && function.ReplaceRule) ApplyFrameReplaceRule(card, call.FrameName);
    }
    value = value.left(start) + QuoteIfNeeded(result.Text) + value.mid(close);
    return true;
}

// '[cell/] = FRAMELIST(...)': the new frames replace those called CELL instead of joining them.
// Frames that a function numbered ('CELL/1') keep their names.
void TFunctionEvaluator::ApplyFrameReplaceRule(const TCardContext& card, const QString& frameName) {
    if (!frameName.contains(u'/')) return;
    QString replaced = frameName;
    replaced.remove(u'/');
    card.State.Carried.Frames.DeleteByName(replaced.toUpper());
    card.State.Carried.Frames.RenameByName(frameName.toUpper(), replaced.toUpper());
}

TFrameFnResult TFunctionEvaluator::DispatchFrameFunction(const TCardContext& card, TFrameFnCall& call) {
    return FrameFunctionBody(call.Function)(*this, card, call);
}

bool TFunctionEvaluator::CheckFrameFnFlags(TFrameFunction function, const QString& flags) {
    const TFrameFunctionInfo& info = FrameFunctionInfo(function);
    if (ConsistsOfChars(flags.toUpper(), QStringView(info.FlagLetters), function == FRAMEFN_TRANS)) return true;
    ReportLabelFnError(BadFrameFlagsMessage(function, flags));
    return false;
}

bool TFunctionEvaluator::CheckFramesInOneGroup(const TCardContext& card, TFrameFunction function,
                                               const QStringList& frameNames) {
    if (frameNames.isEmpty()) return true;
    const QString group = card.State.Carried.Frames.GroupOf(frameNames.front());
    for (const QString& name : frameNames) {
        if (card.State.Carried.Frames.GroupOf(name) == group) continue;
        ReportLabelFnError(FramesNotInOneGroupMessage(function));
        return false;
    }
    return true;
}

TFrameFnResult TFunctionEvaluator::FrameFnErrorResult(const TFrameFnCall& call) {
    return {JoinedFrameFnArguments(call.Arguments), false};
}

}  // namespace tavomir
