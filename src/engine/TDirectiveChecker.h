// The last pass of a validation: every directive line checked against its directive's templates,
// the deck-wide settings recorded, and the card total, the copies of DUPLEX and FOLD, the first
// and last card and the DISPLAY grids worked out after the last line.
#pragma once

#include <QString>

#include "deck/TPageDecorations.h"
#include "vocabulary/ColorTexts.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

class TDeck;
class TEngine;
class TValidationRun;

// What the pass carries from line to line; the directive checks read and change it.
struct TCheckerState {
    int RunningMaximum = 0;  // the highest card any range checked so far names
    int RangeOffset = 0;     // set by RANGE, added to every later range
    int DuplexFrontCopies = 0;
    int DuplexBackCopies = 0;
    int FoldFrontCopies = 0;
    int FoldBackCopies = 0;
    int FoldLine = 0;        // the last FOLD line; the FOLD checks after the loop report against it
    int FoldLines = 0;
    int DuplexLine = 0;      // the last DUPLEX line
    int SizeLine = -1;       // the last line that set the card's or canvas's size, DPI or OVERSAMPLE
    bool RenderGiven = false;  // RENDER gave a whole first and last card
    bool FoldOrientationGiven = false;
    TPageFont PageFont;  // of HEADER, FOOTER and PAGETEXT
    bool BorderSeen = false;
    // The colour a DECK or TOKEN chroma key names last; handed with every table record.
    TColor TableChromaColor = 0;  // black
};

// One line as a directive check receives it.
struct TCheckedLine {
    int Index = 0;            // in the deck's script lines
    int DirectiveNumber = 0;  // 0 for a name that is no directive
    QString Text;             // the whole line
    QString Origin;
    QString Name;             // before the first "="
    QString ParameterText;    // after the first "="; empty without "="
    int EqualsPosition = 0;   // 1-based; 0 when the line has no "="
};

class TDirectiveChecker {
public:
    // The label functions that compute card ranges: a line calling one gets no range test.
    static const QStringList& RangeFunctionNames();

    TDirectiveChecker(TEngine& engine, TValidationRun& run);
    TDirectiveChecker(const TDirectiveChecker&) = delete;
    TDirectiveChecker& operator=(const TDirectiveChecker&) = delete;

    // The whole pass: start, every line, the work after the loop.
    void CheckDirectiveParameters();
    // The work after the last line, on the pass state the lines left.
    void FinishPass();

    TEngine& Engine() const { return FEngine; }
    TValidationRun& Run() const { return FRun; }
    TDeck& Deck() const;
    TCheckerState& State() { return FState; }
    // The parameters of the line in hand, split by the directive's check.
    TStringListD& Parameters() { return FParameters; }

    // The first two steps of every directive check: the parameters split into Parameters(), and
    // their number tested against the directive's accepted counts (not tested when the directive
    // lists none). False after the count warning, which ends the check.
    bool SplitAndCountParameters(const TCheckedLine& line);
    // A warning that disables the line.
    void Warn(const QString& message, const TCheckedLine& line);

    // The highest card the range lets the line reach, or the highest so far when that is larger;
    // a range that is no range gives "Wrong range <...>", disables the line and leaves the
    // highest so far as it was.
    int CheckCardRange(const QString& range, int lineIndex, int highestSoFar, int cardOffset);
    // The same for each element of a sequence of ranges; 0 for an empty sequence.
    int CheckCardRanges(const QString& ranges, int lineIndex, int highestSoFar, int cardOffset);
    // CheckCardRange on the running maximum with the pass's range offset.
    void CheckLineRange(const QString& range, const TCheckedLine& line);
    // CheckCardRanges for each range of a "|" sequence on the running maximum.
    void CheckLineRanges(const QString& ranges, const TCheckedLine& line);
    // The other form of a range test: the characters of the range only, with "Wrong range <...>"
    // for a bad one; the running maximum takes the range's highest card without the offset.
    void CheckRangeSyntax(const QString& range, const TCheckedLine& line);
    // The number of cards a range names, its "$" forms counted out; what DUPLEX and FOLD copy.
    int RangeCardCount(const QString& range);
    // DOWNLOAD at validation: fetches the address into the file unless the file exists or the
    // run is quiet; problems are warnings that disable the DOWNLOAD line.
    void DownloadScriptFile(const QString& address, const QString& fileName, const QString& lineText, int lineIndex);

private:
    void StartPass();
    void CheckLine(int index);
    bool ReadLine(int index, TCheckedLine& line) const;
    void TestBalance(const TCheckedLine& line);
    bool FollowBlocks(const TCheckedLine& line);
    void CheckReduced(const TCheckedLine& line);
    // After the loop (TDirectiveChecker_Totals.cpp).
    void PairFoldRanges();
    bool FoldRangeUsable(const QString& range);
    void CountFoldCopies();
    void ApplyFoldFlags();
    void AdjustFoldGap();
    void ComputeCardTotal();
    void RefuseOversizeBitmaps();
    void FillUpCopies();
    void SetFirstAndLastCard();
    void LayoutDisplays();
    void ResetLastPosition();

    TEngine& FEngine;
    TValidationRun& FRun;
    TCheckerState FState;
    TStringListD FParameters;
};

// The names in the checker's own lists of directives and range functions that are none: a
// misspelt name there would never match a line. Empty when all is well.
QStringList UnknownNamesInCheckerLists();

}  // namespace tavomir
