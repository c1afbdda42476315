// The automatic fit of HTML text: the overflow test, the pair key and the decisions of the rounds.
#include "text/HtmlTextFit.h"

#include <algorithm>

namespace tavomir {

namespace {

const QString BelowZeroMessage = QStringLiteral("Adjusting font size, was obtained a value less than zero");
// Pixels of font growth after which a size that has not changed is taken to stay so.
constexpr double MaxHeldGrowth = 8;
// G's step of the width, in percent of the box's, and the narrowest share it goes to: a text laid
// out in no width at all would be drawn in no box.
constexpr int EvenStep = 5;
constexpr int LeastEvenPercent = EvenStep;
const QString UnchangedMessage =
    QStringLiteral("Increasing font size, the resulting text has not changed, please check your code");

}  // namespace

bool TextOverflowsBox(const THtmlMeasure& measure, const THtmlMeasure& target, const THtmlMeasure& previous,
                      bool noWrap) {
    const bool sameWidth = measure.Width == previous.Width;
    if (noWrap) return !sameWidth && measure.Width > target.Width;
    if (sameWidth) return measure.Height > target.Height;
    return measure.Width > target.Width || measure.Height > target.Height;
}

QString FormatRectKey(const TRectLTRB& box) {
    return QStringLiteral("(%1)(%2)(%3)(%4)").arg(box.Left).arg(box.Top).arg(box.Right).arg(box.Bottom);
}

THtmlTextFit::THtmlTextFit(const THtmlFitFlags& flags, double step, int multiStep, int minLineWidth,
                           const THtmlMeasure& target)
    : FEven(flags.Even), FStep(step), FMinLineWidth(minLineWidth), FTarget(target),
      FShrink(!(flags.Grow && !flags.Shrink) && !flags.Even), FGrow(flags.Shrink && flags.Grow) {
    // Halving a multi-step below one would never refine, and a negative one would never fit.
    FMultiStep = std::max(multiStep, 1);
}

void THtmlTextFit::StartFrom(double reduction, int multiStep) {
    FReduction = reduction;
    FMultiStep = std::max(multiStep, 1);
}

QString THtmlTextFit::Decide(const THtmlFitRound& round, bool noWrap) {
    FDone = true;
    if (FStopNext) return {};
    if (round.BelowZero) return BelowZeroMessage;
    if (FShrink) {
        DecideShrinking(round, noWrap);
        return {};
    }
    return DecideGrowing(round, noWrap);
}

// Multi-steps while the text overflows, then halved from the last overflowing reduction until a
// single step fits; F with J then starts growing. A text that fits from the start is left as it
// is: halving from no overflow would only shrink a text that needs none of it.
void THtmlTextFit::DecideShrinking(const THtmlFitRound& round, bool noWrap) {
    if (TextOverflowsBox(round.Measure, FTarget, FPrevious, noWrap)) {
        FPreviousReduction = FReduction;
        FReduction += FMultiStep * FStep;
        FPrevious = round.Measure;
        FOverflowed = true;
        FDone = false;
    } else if (FGrow) {
        FShrink = false;
        FGrow = false;
        FDone = false;
    } else if (FMultiStep > 1 && FOverflowed) {
        FMultiStep /= 2;
        FReduction = FPreviousReduction + FMultiStep * FStep;
        FDone = false;
    }
}

// A size that held this round says the text will not change: the same page laid out in the same
// width, a round that measured nothing, or fonts grown by MaxHeldGrowth pixels that left the
// size as it was (whole-pixel lines keep their height for a step or two, never for that many).
bool THtmlTextFit::SizeCannotChange(const THtmlFitRound& round, double reduction) const {
    if (!round.LayoutChanged || round.Drawn == THtmlMeasure{}) return true;
    return FSizeHeldFrom - reduction >= MaxHeldGrowth;
}

// G's text also overflows where it no longer lays out in its narrowed width: a word longer than
// the width runs past it, and a width too narrow for anything measures nothing.
bool THtmlTextFit::Overflows(const THtmlFitRound& round, bool noWrap) const {
    if (TextOverflowsBox(round.Measure, FTarget, FPrevious, noWrap)) return true;
    if (!FEven) return false;
    if (round.Measure.Width <= 0 || round.Measure.Height <= 0) return true;
    return round.WidthLimit > 0 && round.Measure.Width > round.WidthLimit;
}

// Grows one step (or narrows the width by 5 %) while the text fits; the first overflow is drawn
// once more at the value before it and ends the loop. G goes back to the width before, but never
// wider than the box: a text that overflows the whole box is drawn in it.
QString THtmlTextFit::DecideGrowing(const THtmlFitRound& round, bool noWrap) {
    if (FFirstGrow) {
        FTarget.Width = round.Measure.Width;
        FFirstGrow = false;
    }
    const double reduction = FReduction;
    FDone = false;
    if (Overflows(round, noWrap)) {
        if (FEven) {
            FPercent = std::min(FPercent + EvenStep, 100);
            FBoxFollowsPercent = true;
        } else {
            FReduction += FStep;
        }
        FStopNext = true;
        return {};
    }
    if (FEven) {
        FPercent -= EvenStep;
        if (FPercent < std::max(FMinLineWidth, LeastEvenPercent)) {
            FPercent += EvenStep;
            FBoxFollowsPercent = true;
            FStopNext = true;
        }
    } else {
        FReduction -= FStep;
    }
    if (round.Drawn == FPrevious && SizeCannotChange(round, reduction)) {
        FDone = true;
        return UnchangedMessage;
    }
    if (!(round.Measure == FPrevious)) FSizeHeldFrom = reduction;
    FPrevious = round.Measure;
    return {};
}

}  // namespace tavomir
