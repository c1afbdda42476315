// The line loop of one card pass.
#include "render/TLineRunner.h"

#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "deck/host/WindowRoles.h"
#include "deck/CardConditions.h"
#include "deck/CardStateRanges.h"
#include "deck/ScriptLimits.h"
#include "deck/TDeck.h"
#include "deck/TCardContext.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/TrimUnlessMarked.h"
#include "platform/WildcardMask.h"
#include "geometry/BitmapAreas.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/SmallHelpers.h"
#include "vocabulary/SharedTexts.h"
#include "vocabulary/TSharedTextMemo.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TextHelpers.h"
#include "vocabulary/TokenTools.h"
#include "vocabulary/Vocabulary.h"

namespace tavomir {

namespace {

// The colours handed out to the highlighted lines of a card, in order: background, foreground.
struct THighlightColors {
    const char16_t* Background;
    const char16_t* Foreground;
};

constexpr std::array<THighlightColors, TLineRunner::MaxHighlights> HighlightColors{{
    {u"#000000", u"#FFFFFF"}, {u"#FF0000", u"#FFFFFF"}, {u"#00FF00", u"#FFFFFF"}, {u"#0000FF", u"#FFFFFF"},
    {u"#00FFFF", u"#FFFFFF"}, {u"#FF00FF", u"#FFFFFF"}, {u"#FFFF00", u"#000000"}, {u"#404040", u"#FFFFFF"},
    {u"#808080", u"#FFFFFF"}, {u"#C0C0C0", u"#000000"}, {u"#660000", u"#FFFFFF"}, {u"#990000", u"#FFFFFF"},
    {u"#CC0000", u"#000000"}, {u"#006600", u"#FFFFFF"}, {u"#009900", u"#FFFFFF"}, {u"#00CC00", u"#000000"},
    {u"#000066", u"#FFFFFF"}, {u"#000099", u"#FFFFFF"}, {u"#0000CC", u"#FFFFFF"}, {u"#66FF00", u"#000000"},
    {u"#99FF00", u"#000000"}, {u"#CCFF00", u"#000000"}, {u"#0066FF", u"#FFFFFF"}, {u"#0099FF", u"#FFFFFF"},
    {u"#00CCFF", u"#000000"}, {u"#FF0066", u"#FFFFFF"}, {u"#FF0099", u"#FFFFFF"}, {u"#FF00CC", u"#FFFFFF"},
}};

// A highlight tint keeps this much of the drawn pixels, in percent.
constexpr int HighlightKeepPercent = 30;

const QString LoopQuestion =
    QStringLiteral("It seems to me that there is an infinite FOR..NEXT loop, do you want to continue?");

// Label functions are evaluated in the parameters unless the name is a label or frame reference.
bool NameTakesLabelFunctions(const QString& name) {
    return !name.contains(u'[') && !name.contains(u']') && !name.contains(u'<') && !name.contains(u'>');
}

std::int32_t ClampToCounter(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

TLineRunner::TLineRunner(TFunctionEvaluator& evaluator, const TDeck& deck, TDeckBuild* build,
                         const TDirectiveExecutors& executors, TBuildRun& run)
    : FEvaluator(evaluator), FDeck(deck), FBuild(build), FExecutors(executors), FRun(run) {
    IBuildControls* controls = FRun.Roles.Build;
    const bool partial = controls && controls->IsPartialBuild();
    FLineCount = partial ? PartialLineCount() : static_cast<int>(FDeck.ScriptLines().size());
    FHighlightAll = controls && controls->IsHighlightAll();
    FCanvasRealTime = controls && controls->IsCanvasRealTime(FDeck);
}

// The script line written on the caret's editor line, or on the nearest line above it (down to
// line 2); the lines from the first to that one run, none when no line matched.
int TLineRunner::PartialLineCount() const {
    for (int lineNumber = FRun.Roles.Build->CaretLineNumber(); lineNumber >= 2; --lineNumber) {
        const QString reference = QString::number(lineNumber);
        for (int index = 0; index < FDeck.ScriptLines().size(); ++index)
            if (FDeck.ScriptLines()[index].Origin.trimmed() == reference) return index + 1;
    }
    return 0;
}

void TLineRunner::RunLines(TCardPass& pass) {
    // Each line runs once, and FOR loops may run lines again up to the budget of a card.
    const qint64 budget = qint64(FLineCount) + ScriptLimits::MaxLoopLineRuns;
    qint64 lineRuns = 0;
    for (int lineIndex = 0; lineIndex < FLineCount && lineIndex < FDeck.ScriptLines().size(); ++lineIndex) {
        if (++lineRuns > budget) {
            RefuseLoops(pass, lineIndex);
            return;
        }
        RunLine(pass, lineIndex);
        if (FCanvasRealTime && FBuild) {
            FRun.Roles.Build->ShowCanvas(FDeck, pass.State.Work.Bitmap(TARGET_CANVAS));
            if (FRun.Roles.Progress) FRun.Roles.Progress->ProcessMessages();
        }
    }
}

// The card (or the canvas) keeps what its lines drew so far; the lines from the one in hand on
// are not run.
void TLineRunner::RefuseLoops(TCardPass& pass, int lineIndex) {
    const QString where = pass.Card == 0 ? QStringLiteral("the canvas") : QStringLiteral("card %1").arg(pass.Card);
    pass.Result.RefuseLine(*FRun.Log,
                           QStringLiteral("FOR loops repeated lines more than %1 times on %2: its lines from here on are not run")
                               .arg(ScriptLimits::MaxLoopLineRuns)
                               .arg(where),
                           FDeck.GetLineRef(lineIndex));
}

void TLineRunner::RunLine(TCardPass& pass, int& lineIndex) {
    const QString text = FDeck.ScriptLines()[lineIndex].Text;
    TRunContext& run = pass.State.Carried.Run;
    if (text.isEmpty() || run.Comments.IsCommentLine(text)) return;
    run.Counters.FrameNumber = 1;
    pass.State.Carried.Remembered.LastObjectRectSet = false;
    const QStringList copies = FrameGroupCopies(pass.State, text);
    const int lineItself = lineIndex;
    // A line without the marker runs as it stands, and its remembered parts say so without a
    // look through a text that may hold a label's whole sequence.
    const bool marked = RememberedParts(run, text, lineIndex).FrameNameMarker;
    RunCopy(pass, marked ? FDeck.FrameReferenceLog().FillNameMarker(text, run.Markers.FrameNameChar) : text, -1,
            lineIndex);
    for (int copyIndex = 0; copyIndex < copies.size(); ++copyIndex) {
        int copyLine = lineItself;
        RunCopy(pass, copies[copyIndex], copyIndex, copyLine);
    }
}

// One copy per frame of a group the line names whose condition holds: a condition with "*" or
// "?" is a mask for the frame's name, any other must equal it.
QStringList TLineRunner::FrameGroupCopies(TCardState& state, const QString& text) {
    QStringList copies;
    const QChar nameMarker = state.Carried.Run.Markers.FrameNameChar;
    for (const qsizetype row : FDeck.FrameReferenceLog().RowsIn(text)) {
        const TFrameReference& entry = FDeck.FrameReferenceLog().References()[row];
        if (!entry.Text.isEmpty()) {
            const QString condition = ExpandCardBraces(state, entry.Text);
            const bool isMask = condition.contains(u'*') || condition.contains(u'?');
            if (isMask ? !MatchesMask(entry.Name, condition) : entry.Name != condition) continue;
            ++state.Carried.Run.Counters.FrameNumber;
        }
        QString copy = text;
        copy.replace(entry.Padded, entry.Coords);
        copies.append(copy.replace(nameMarker, entry.Name));
    }
    return copies;
}

void TLineRunner::RunCopy(TCardPass& pass, const QString& text, int copyIndex, int& lineIndex) {
    TRunContext& run = pass.State.Carried.Run;
    pass.Snapshot = run.Counters;
    run.Counters.CardNumber = pass.Card == 0 ? pass.LoopCard : pass.Card;
    // A copy, not a reference: the executors may run lines themselves.
    const TLineParts parts = copyIndex < 0 ? RememberedParts(run, text, lineIndex) : PartsOf(run, text);
    // Two padded coordinates " 000 " make a line's frame copies count from 1.
    const int base = parts.PaddedMarks == 2 ? 1 : 2;
    run.Counters.FrameNumber = std::max(1, base + copyIndex);

    const QString name = parts.Name;
    QString parameters = parts.Parameters;
    bool semicolons = parts.Semicolons;
    const bool flow = IsFlowKeyword(name);
    const TBlockConditions& conditions = pass.State.Carried.Conditions;
    if (flow || (conditions.IsIfActive() && conditions.IsSelectActive())) {
        if (parts.LabelFunctions) {
            parameters = EvaluateLabelFunctions(pass, lineIndex, parameters);
            semicolons = HasSemicolonOutsideQuotes(parameters);
        }
        if (flow) {
            RunFlowKeyword(pass, name, parameters);
        } else {
            QElapsedTimer clock;
            clock.start();
            if (semicolons) parameters = ApplySemicolonSyntax(pass.State, parameters, run.Counters.CardNumber, lineIndex);
            if (parts.RowReferences) parameters = WithCardRows(pass.State, parameters, pass.Card, lineIndex);
            const int directiveNumber = FindKeywordIndex(name);
            if (!Dispatch(pass, directiveNumber, parameters, copyIndex, lineIndex)) run.Counters = pass.Snapshot;
            if (directiveNumber > 0) FRun.Timings[name] += std::chrono::nanoseconds(clock.nsecsElapsed());
        }
    }
    HighlightDrawnArea(pass.State, text, lineIndex);
}

// Label functions work on the pass's state and give the pass's result what the deck's lists take.
// Only the build's own thread runs them, card after card: they may write files, start child builds
// and ask the windows. A card worker takes what the build's thread gave on the same card, with the
// kept result of what they gave the deck's lists: the rest of the first pass's result is dropped,
// as the worker runs the card's lines again.
QString TLineRunner::EvaluateLabelFunctions(TCardPass& pass, int lineIndex, const QString& parameters) {
    if (FHandedLabelFunctions) return HandedLabelFunctions(lineIndex, parameters);
    if (FBuild == nullptr) throw std::logic_error("label functions on a card drawn side by side");
    TLog& buildLog = FEvaluator.Log();
    TLog evaluationLog;
    if (FKeptLabelFunctions) FEvaluator.SetLog(evaluationLog);
    TCardResult& result = FKeptLabelFunctionResult ? *FKeptLabelFunctionResult : pass.Result;
    const QString evaluated = FEvaluator.EvaluateLabelFunctions({FDeck, pass.State, result}, parameters);
    result.LinesRefused += FEvaluator.TakeLinesRefused();
    if (FKeptLabelFunctions) {
        FEvaluator.SetLog(buildLog);
        (*FKeptLabelFunctions)[{lineIndex, parameters}] = {evaluated, evaluationLog.KeptLines()};
    }
    return evaluated;
}

QString TLineRunner::HandedLabelFunctions(int lineIndex, const QString& parameters) const {
    const auto handed = FHandedLabelFunctions->find({lineIndex, parameters});
    if (handed == FHandedLabelFunctions->end())
        throw std::logic_error("label functions the build's thread did not evaluate for the card");
    for (const QString& line : handed->second.LogLines) FEvaluator.Log().AddMessage(line);
    return handed->second.Evaluated;
}

namespace {

// A line that holds a label's whole sequence is long, and every card worker's runner takes its
// parameters: they are trimmed once and shared.
constexpr std::size_t RememberedLongLines = 64;

// Parameters that run to the line's end (none trimmed there) share the line's characters.
QString ParametersOf(const QString& text, qsizetype equals) {
    static TSharedTextMemo<QString> memory(RememberedLongLines);
    return memory.Find(text, [equals](const QString& line) {
        const QStringView trimmed = TrimmedUnlessMarked(QStringView(line).sliced(equals + 1));
        if (trimmed.isEmpty() || trimmed.end() != line.end()) return trimmed.toString();
        return SharedTail(line, trimmed.data() - line.data());
    });
}

}  // namespace

TLineRunner::TLineParts TLineRunner::PartsOf(const TRunContext& run, const QString& text) const {
    TLineParts parts;
    parts.Text = text;
    parts.PaddedMarks = CountOccurrences(u" 000 ", text);
    parts.FrameNameMarker = text.contains(run.Markers.FrameNameChar);
    parts.RowReferences = text.contains(RowReferenceOpen);
    const qsizetype equals = text.indexOf(u'=');
    parts.Name = TrimUnlessMarked(equals < 0 ? QStringView(text) : QStringView(text).first(equals));
    parts.Parameters = equals < 0 ? QString() : ParametersOf(text, equals);
    parts.LabelFunctions =
        NameTakesLabelFunctions(parts.Name) && HasLabelFunction(parts.Parameters, true, run.Comments);
    parts.Semicolons = HasSemicolonOutsideQuotes(parts.Parameters);
    return parts;
}

const TLineRunner::TLineParts& TLineRunner::RememberedParts(const TRunContext& run, const QString& text,
                                                             int lineIndex) {
    const auto index = std::size_t(std::max(lineIndex, 0));
    if (index >= FLineParts.size()) FLineParts.resize(index + 1);
    TLineParts& parts = FLineParts[index];
    if (parts.Text.isNull() || !IsSameSharedText(parts.Text, text)) parts = PartsOf(run, text);
    return parts;
}

void TLineRunner::RunFlowKeyword(TCardPass& pass, const QString& name, const QString& parameters) {
    FollowBlockKeyword(FDeck, pass.State, pass.Result.Traces, name, parameters, pass.State.Carried.Run.Counters);
}

// parameters -> range "," item { "," item }, where an item may be a sequence whose elements
// hold ";"-separated parameters: on a card of the range each item becomes its element for the
// card with its ";" turned into ","; off the range the text stays as it is.
QString TLineRunner::ApplySemicolonSyntax(TCardState& state, const QString& parameters, int card, int lineIndex) {
    TStringListD items;
    items.SetCommaText(parameters);
    if (items.IsEmpty()) return parameters;
    const QString range = ExpandCardRange(state, items[0]);
    if (!CardInRange(range, card, 0)) return parameters;
    const bool byCardNumber = IsBaseRangeOn(FDeck, state, lineIndex);
    QString result = items[0];
    for (int index = 1; index < items.Count(); ++index) {
        const QString element = ExpandSequence(range, items[index], card, byCardNumber);
        result += u',' + ReplaceCharOutsideQuotes(element, u';', u',');
    }
    return result;
}

// A line that names linked rows hands its executor the card's row in their place, quoted as one
// parameter: the element its executor would have read from the rows joined into the line. Rows
// named among the words of a text go in as they are. A card without an item in the line's
// sequences would have read the whole text as empty: off the line's range its executor draws
// nothing, and on it (the canvas, read by card number) the text gets its sequences back.
QString TLineRunner::WithCardRows(TCardState& state, const QString& parameters, int card, int lineIndex) const {
    TStringListD items;
    items.SetCommaText(parameters);
    const QString range = ExpandCardRange(state, items.IsEmpty() ? QString() : items[0]);
    const bool byCardNumber = IsBaseRangeOn(FDeck, state, lineIndex);
    const bool hasItem = HasItemForCard(range, card, byCardNumber);
    const bool inRange = hasItem || CardInRange(range, card, FDeck.Cards().CardTotal);
    return ReplaceRowReferences(parameters, state.Carried.Run.RowGroups, [&](const TRowGroup& group) {
        if (!group.InText) return u'"' + RowForCard(range, *group.Rows, card, byCardNumber) + u'"';
        if (hasItem) return RowForCard(range, *group.Rows, card, byCardNumber);
        return inRange ? JoinedRowGroup(group) : QString();
    });
}

// Whether the line applied to the card.
bool TLineRunner::Dispatch(TCardPass& pass, int directiveNumber, const QString& parameters, int copyIndex,
                           int& lineIndex) {
    const TDispatchCase dispatch = DispatchCase(directiveNumber);
    switch (dispatch.Kind) {
        case TDispatchKind::None:
            return true;
        case TDispatchKind::CardCopies:
            FRun.Copies = true;
            return true;
        case TDispatchKind::ForLoop:
            RunFor(pass.State, parameters, lineIndex);
            return true;
        case TDispatchKind::NextLoop:
            RunNext(pass.State, lineIndex);
            return true;
        case TDispatchKind::Drawing:
        case TDispatchKind::Setting:
        case TDispatchKind::Unanswered:
            break;
    }
    if (FExecutedLines && (lineIndex < 0 || std::size_t(lineIndex) >= FExecutedLines->size() ||
                           !(*FExecutedLines)[std::size_t(lineIndex)]))
        return true;
    const TDirectiveExecutor* executor = FExecutors.Find(directiveNumber);
    if (!executor) {
        if (FRun.UnavailableLines.insert(lineIndex).second)
            FRun.Log->AddLineMessage(DirectiveNotAvailableMessage(directiveNumber), FDeck.GetLineRef(lineIndex));
        return true;
    }
    QImage* target = dispatch.WithTarget ? &pass.State.TargetImage() : nullptr;
    TExecutorCall call{*FRun.Log, FDeck,     pass.State,      pass.Result,   target,
                       parameters, pass.Card, false,           lineIndex,     copyIndex,
                       dispatch.Switch};
    call.Roles = &FRun.Roles;
    call.Quiet = FRun.Quiet;
    const bool applied = RunExecutor(*executor, call, lineIndex);
    return dispatch.Kind == TDispatchKind::Unanswered || applied;
}

// A line whose executor fails in a way nobody foresaw is logged with its origin and counts as not
// applied; the build goes on with the next line, so one bad line never costs the user a build.
bool TLineRunner::RunExecutor(const TDirectiveExecutor& executor, const TExecutorCall& call, int lineIndex) {
    const TGuardedRun run = RunExecutorGuarded(executor, call);
    if (!run.Problem) return run.Applied;
    FRun.Log->AddLineMessage(QStringLiteral("Line not built (%1): ").arg(*run.Problem) + call.Parameters,
                                 FDeck.GetLineRef(lineIndex));
    return false;
}

// FOR=counter, start, end [, step]: start, end and step are the card's elements of sequences over
// all cards, braces expanded.
void TLineRunner::RunFor(TCardState& state, const QString& parameters, int& lineIndex) {
    TStringListD items;
    items.SetCommaText(parameters);
    if (items.IsEmpty() || items[0].isEmpty()) return;
    const QChar letter = items[0].front().toUpper();
    if (letter < u'A' || letter > u'J') return;
    const auto item = [&](int index) { return index < items.Count() ? items[index] : QString(); };
    TRunContext& run = state.Carried.Run;
    const int card = run.Counters.CardNumber;
    const std::int64_t start = RoundHalfEven(EvaluateForValue(state, item(1), card));
    const std::int64_t end = RoundHalfEven(EvaluateForValue(state, item(2), card));
    const std::int64_t step = items.Count() > 3 ? RoundHalfEven(EvaluateForValue(state, item(3), card)) : 1;
    if ((end >= start && step > 0) || (start >= end && step < 0)) {
        TarCounter& counter = run.Counters.Counters[static_cast<std::size_t>(letter.unicode() - u'A')];
        counter.Value = ClampToCounter(start);
        counter.IsSet = true;
        counter.IsUsed = true;
        counter.IsDice = false;
        run.ForStack.append(items[0] + u'|' + QString::number(end) + u'|' + QString::number(step) + u'|' +
                            QString::number(lineIndex));
        state.LoopCount = 0;
    } else {
        lineIndex = FDeck.FindMatchingNext(lineIndex);
    }
}

double TLineRunner::EvaluateForValue(TCardState& state, const QString& parameter, int card) {
    TRunContext& run = state.Carried.Run;
    QString text = parameter;
    if (text.contains(u'{')) text = ExpandBraces(text, run.Counters, &state.Carried.Labels.List(), false, run);
    const QString element = ExpandSequence(FormatRangeSpan(1, FDeck.Cards().CardCount), text, card, true);
    return EvaluateExpression(element, run.Counters, run);
}

void TLineRunner::RunNext(TCardState& state, int& lineIndex) {
    if (state.Carried.Run.ForStack.isEmpty()) return;
    if (state.LoopCount >= LoopQuestionSteps) {
        // Without a user nobody can say yes: the loop is left here.
        const bool goOn = FRun.Roles.User && FRun.Roles.User->AskYesNo(LoopQuestion, false);
        if (!goOn) return;
    }
    lineIndex = NextLoopStep(state, lineIndex);
}

// The area a line drew is tinted in its highlight colour: with "Highlight all" every drawing
// line of the card gets the next colour; the line highlighted in the editor gets its own.
void TLineRunner::HighlightDrawnArea(TCardState& state, const QString& text, int lineIndex) {
    if (!state.Carried.Remembered.LastObjectRectSet) return;
    std::vector<THighlight>& highlights = state.Highlights;
    if (FHighlightAll && highlights.size() < HighlightColors.size()) {
        const std::optional<int> lineNumber = ParseInteger(FDeck.GetLineRef(lineIndex));
        if (lineNumber) {
            const THighlightColors& colors = HighlightColors[highlights.size()];
            const std::uint32_t background = HexToColor(colors.Background);
            highlights.push_back({UpperNoSpaces(EditorLineText(state.Carried.Run, *lineNumber)),
                                  HexToColor(colors.Foreground), background});
            TintLastObjectRect(state, background);
        }
    }
    const TDeckResources& resources = state.Carried.Resources;
    if (!resources.HighlightLine().isEmpty() && resources.HighlightLine() == UpperNoSpaces(text))
        TintLastObjectRect(state, resources.HighlightBackColor());
}

void TLineRunner::TintLastObjectRect(TCardState& state, std::uint32_t color) {
    const TRectLTRB& rect = state.Carried.Remembered.LastObjectRect;
    QImage& target = state.TargetImage();
    BlendAreaWithColor(target, rect.Left, rect.Top, rect.Right - rect.Left, rect.Bottom - rect.Top, color,
                       HighlightKeepPercent);
}

// The text of the 1-based line of the script as the validation received it; empty past its end.
QString TLineRunner::EditorLineText(const TRunContext& run, int lineNumber) {
    if (lineNumber < 1) return {};
    const QStringList lines = run.ScriptText.split(u'\n');
    return lineNumber <= lines.size() ? lines[lineNumber - 1].chopped(lines[lineNumber - 1].endsWith(u'\r') ? 1 : 0)
                                      : QString();
}

}  // namespace tavomir
