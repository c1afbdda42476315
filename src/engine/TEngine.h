// The script engine: one instance held by the main window, working on the deck it is given.
#pragma once

#include <cstdint>
#include <vector>

#include "deck/host/WindowRoles.h"
#include "engine/TTableRecords.h"
#include "labels/TFunctionEvaluator.h"

namespace tavomir {

class IEngineWindows;
class ILinkWindow;
class TDMBase;
class TDeck;
class TValidationRun;

// What a validation gives back besides the deck's valid flag and the log.
struct TValidationOutcome {
    // The user asked in the input dialog for a build once the deck is valid.
    bool BuildAfter = false;
};

// Everything the engine learns about a script lives in the deck; the engine itself carries only
// the log, the line in hand and the ok flag (in its function evaluator) for the passes and functions it runs,
// the windows it reports to, and the pen's dash pattern of a build.
class TEngine : public TFunctionEvaluator {
public:
    // Passes 0 to 11 run in this order; the repeats of the label step 2 follow with the numbers
    // after them.
    static constexpr int ValidationPassCount = 12;
    // Nested frames need a level each; a mistyped FRAMEREC of millions would repeat the label
    // step for hours, so the levels stop here.
    static constexpr int MaxFrameRecursion = 100;
    // INCLUDE modes: a missing file is left for later, or is an error that stops the run.
    static constexpr int IncludesMayBeMissing = 0;
    static constexpr int IncludesMustExist = 1;
    // The resolution of a quick build of the current card with "dpi_low".
    static constexpr int LowDpi = 75;

    explicit TEngine(TLog& log);

    // The settings module that a run's settings are copied from when it starts, and whose
    // services the run uses; without one (tools, tests) the run takes the default settings.
    void SetSettingsModule(TDMBase* module) { FModule = module; }
    // The engine's other windows (sections, placeholders, the virtual table); may be absent.
    IEngineWindows* Windows() const { return FWindows; }
    void SetWindows(IEngineWindows* windows) { FWindows = windows; }
    // The windows' virtual table; without windows, the records the engine keeps in its place.
    IVirtualTable& Table();
    const TTableRecords& TableRecords() const { return FTableRecords; }
    TTableRecords& TableRecords() { return FTableRecords; }
    // The main window's side of linking (test modes, versions, the linked-file watch); may be
    // absent as well.
    ILinkWindow* LinkWindow() const { return FLinkWindow; }
    void SetLinkWindow(ILinkWindow* linkWindow) { FLinkWindow = linkWindow; }
    // Quick builds of the current card switch the progress bars off around their runs.
    bool ShowProgress() const { return FShowProgress; }
    void SetShowProgress(bool showProgress) { FShowProgress = showProgress; }

    // Validate: the deck is put back into its just-loaded state, takes the script's text its
    // caller gives (the editor's, a file's), runs the passes and the directive checker, and ends
    // valid ("Deck valid") or not (the first error with its origin). The outcome is the deck's
    // valid flag, the log and what the result holds. The roles are those of whoever runs the
    // validation: they answer its questions and show where a problem is; without them (tests)
    // the validation asks nothing.
    TValidationOutcome ValidateDeck(TDeck& deck, const QString& scriptText, const TWindowRoles& roles = {});

    // The validation passes (TEngine_Passes.cpp); each returns false, after logging why, to
    // stop the run.
    bool ScanScriptFirstPass(TValidationRun& run);
    // The deck's linked card count becomes the largest of the link runs so far.
    static void KeepLinkedCardCount(TValidationRun& run);
    bool ValidateVisualBlocks(TValidationRun& run);
    bool ValidateSections(TValidationRun& run);
    bool ExpandIncludes(TValidationRun& run, int mode);
    bool ExpandFrameBlocks(TValidationRun& run);
    bool ExpandMacros(TValidationRun& run);
    bool AskInputs(TValidationRun& run);
    bool ValidateLabels(TValidationRun& run, int step);
    // A directive written over several lines, from a line that begins with "{" to one that
    // ends with "}", joined into its first line; false when the end is missing.
    bool JoinMultiLineDirectives(TDeck& deck, int step);
    // The label and frame definitions of one label step, with label and frame references
    // expanded in every line; false when a definition failed (step 2 says why).
    bool BuildLabelsAndFrames(TDeck& deck, int step);
    // Every line against its directive's templates; problems go through the run's reporters.
    void CheckDirectiveParameters(TValidationRun& run);
    // A width or height written as a plain 0 is worth a log line with the line's origin, though
    // not a warning: the element will not show. Either text " 000 " silences it.
    void WarnZeroElementSize(const QString& width, const QString& height, const QString& origin);

    // INFOFIELDS' reading of a data file's column names, through the link readers
    // (TEngine_LinkHeader.cpp).
    void ReadLinkFileHeader(const TDeck& deck, const QString& fileName, QStringList& names,
                            const QString& sheetName) override;
    // SAVELABEL's workbook, through the workbook writer of the link editors (TEngine_LinkHeader.cpp).
    TFileResult WriteWorkbookRows(const QStringList& rows, const QString& fileName, const QString& sheetName) override;

protected:
    // Runs pass 0 to 11, or for higher numbers a repeat of the label step 2; and the checker.
    // Virtual only so that tests can put passes and checkers of their own in their place.
    virtual bool RunValidationPass(TValidationRun& run, int passNumber);
    virtual void RunDirectiveChecker(TValidationRun& run);

private:
    // The steps of a validation (TEngine_Validate.cpp).
    void PrepareValidation(TValidationRun& run, const QString& scriptText);
    void StartDeckRun(TDeck& deck);
    void MarkValidationStart(TValidationRun& run);
    void EnterScriptFolder(TDeck& deck);
    void SeedValidationRandom(TDeck& deck);
    static void NumberScriptLines(TDeck& deck);
    bool RunValidationPasses(TValidationRun& run);
    bool RunPassAndLetWindowCatchUp(TValidationRun& run, int passNumber);
    void DumpIntermediateLines(const TDeck& deck, int passNumber) const;
    void OfferMissingLinkedFiles(TValidationRun& run);
    void FinishCheckedValidation(TValidationRun& run);
    void MarkNotValid(TValidationRun& run);
    // The resets (TEngine_Reset.cpp).
    void ResetDeckForValidation(TValidationRun& run);
    void ResetFontAliases(TDeck& deck);
    static void ResetDeckDrawingState(TDeck& deck);

    TDMBase* FModule = nullptr;
    IEngineWindows* FWindows = nullptr;
    ILinkWindow* FLinkWindow = nullptr;
    bool FShowProgress = true;
    TTableRecords FTableRecords;
};

}  // namespace tavomir
