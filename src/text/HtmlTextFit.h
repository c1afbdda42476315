// The automatic fit of an HTML text to its box: the test whether a laid-out text overflows, the
// key its outcome is kept under, and THtmlTextFit, which decides after every round what the next
// round renders with.
#pragma once

#include <QString>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

// A laid-out size in card pixels.
struct THtmlMeasure {
    double Width = 0;
    double Height = 0;
    bool operator==(const THtmlMeasure&) const = default;
};

// Whether the measured text goes past the target. A width that did not change since the previous
// round says the text cannot wrap any tighter: then only its height counts, and a no-wrap text
// (one line) counts as fitting.
bool TextOverflowsBox(const THtmlMeasure& measure, const THtmlMeasure& target, const THtmlMeasure& previous,
                      bool noWrap);

// "(left)(top)(right)(bottom)" of the box: with the text, the key of its fitted pair.
QString FormatRectKey(const TRectLTRB& box);

// How an HTMLTEXT line fits: F shrinks, J grows, F with J shrinks then grows, G evens the line
// lengths by narrowing the text, S shrinks from the reduction the line left on the card before.
struct THtmlFitFlags {
    bool Shrink = false;  // F
    bool Grow = false;    // J
    bool Even = false;    // G
    bool Keep = false;    // S
    bool Any() const { return Shrink || Grow || Even || Keep; }
};

// What the engine gave for one round.
struct THtmlFitRound {
    THtmlMeasure Measure;  // the precise size when there is one, else the drawn size
    THtmlMeasure Drawn;    // the size of the drawing call
    bool BelowZero = false;  // the composition would have taken a font size below zero
    // Whether the round laid out another page, or in another width, than the round before. The
    // engines lay text out in whole pixels, so a font one step larger may keep the size of the
    // text it replaces: an unchanged size says the text did not change only with an unchanged page.
    bool LayoutChanged = true;
    // G: the widest the text may measure and still keep to the width it was laid out in; a longer
    // word runs past that width. 0 when the width is not known.
    double WidthLimit = 0;
};

// One line's fit on one card. The reduction is what the composition takes off every resizable
// font; the width percent (G) is the share of the box's width the text is laid out in, never more
// than the box and never less than the text needs to lay out. Every engine fits alike, each
// measured from its own layout.
class THtmlTextFit {
public:
    THtmlTextFit(const THtmlFitFlags& flags, double step, int multiStep, int minLineWidth, const THtmlMeasure& target);

    // A reduction and multi-step kept from before (the line's S value or a stored pair).
    void StartFrom(double reduction, int multiStep);
    // A no-wrap text is held to the box itself before each round.
    void SetTarget(const THtmlMeasure& target) { FTarget = target; }
    // Decides after a round; the message to log, empty for none. Done() tells whether the loop ends.
    QString Decide(const THtmlFitRound& round, bool noWrap);
    // Ends the loop after this round (a cancelled build, a text that no reduction changes).
    void Stop() { FDone = true; }

    bool Done() const { return FDone; }
    bool Shrinking() const { return FShrink; }
    double Reduction() const { return FReduction; }
    int MultiStep() const { return FMultiStep; }
    // The pair the fit leaves for the text: the last overflowing reduction while still shrinking.
    double StoredReduction() const { return FShrink ? FPreviousReduction : FReduction; }
    int WidthPercent() const { return FPercent; }
    // Whether the box itself follows the width percent, not only the measuring width.
    bool BoxFollowsPercent() const { return FBoxFollowsPercent; }

private:
    void DecideShrinking(const THtmlFitRound& round, bool noWrap);
    QString DecideGrowing(const THtmlFitRound& round, bool noWrap);
    bool Overflows(const THtmlFitRound& round, bool noWrap) const;
    bool SizeCannotChange(const THtmlFitRound& round, double reduction) const;

    bool FEven;
    double FStep;
    int FMinLineWidth;
    double FReduction = 0;
    double FPreviousReduction = 0;
    int FMultiStep = 1;
    THtmlMeasure FTarget;
    THtmlMeasure FPrevious{2147483647, 2147483647};
    double FSizeHeldFrom = 0;  // the reduction of the first round that measured the previous size
    int FPercent = 100;
    bool FShrink;
    bool FGrow;
    bool FOverflowed = false;  // some round overflowed while shrinking
    bool FFirstGrow = true;
    bool FStopNext = false;
    bool FDone = true;
    bool FBoxFollowsPercent = false;
};

}  // namespace tavomir
