// TDeckSession: one deck's run below the windows: the script's text validated, the deck built with
// the range, resolution and oversampling it is given, each output written, section cycles and
// automatic layouts run, all in the order batch mode and the main window share. It reports
// progress and asks its questions through the roles its owner gives it; the window adds only its
// dialogs and its display (TSessionHooks) and shows the range of the tab whose session this is.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "deck/host/WindowRoles.h"
#include "engine/AutomaticLayout.h"
#include "engine/TTableRecords.h"
#include "output/DeckImageFiles.h"
#include "output/EndOfBuildOutputs.h"
#include "output/GhostscriptConversions.h"
#include "output/TScriptList.h"
#include "output/TSectionCycle.h"
#include "platform/FileResult.h"
#include "platform/PrintJobs.h"
#include "session/TSessionRange.h"
#include "session/TSessionRoles.h"
#include "table/TtsExport.h"

namespace tavomir {

class ISectionScriptHost;
class TDeck;
class TDirectiveExecutors;
class TEngine;
class TLog;
class TSectionList;
struct TBuildSteps;

// What a build is given besides the deck as validation left it.
struct TBuildOptions {
    // "/RANGE=": the cards drawn and stored (a card range list); empty: as validation set it.
    QString RenderRange;
    // "/DPI=" and "/OVERSAMPLE=" over what validation set; 0 and 1 leave them as they are.
    int Dpi = 0;
    double Oversample = 1;
    // The cards' PNG rows are made while they are stored: PNG files or a PDF will be written.
    bool KeepPngRows = false;
    // The cards go back to the parent of a THREADS build, which writes what their lines leave to
    // text files (TCardHandover).
    bool CardsForParent = false;
};

// How a build went: whether it ran to its end (not cancelled, not stopped by the disk, the memory
// or the pixel budget), whether every output the script asked for at its end was written, and
// how many lines a limit of the program refused since the deck was validated (this build's
// included): the cards and outputs are then not all the script asks for.
struct TSessionBuild {
    bool Built = false;
    bool OutputsWritten = true;
    int LinesRefused = 0;
    // Built whole, every output written and no line refused.
    bool IsComplete() const { return Built && OutputsWritten && LinesRefused == 0; }
};

// How a validation went; Build holds the build the INPUT dialog asked for, when it asked.
struct TSessionValidation {
    bool Valid = false;
    std::optional<TSessionBuild> Build;
};

// What the main window adds around the session's steps; batch mode adds nothing.
struct TSessionHooks {
    // Before each build; false leaves the deck unbuilt (the script could not be saved first).
    std::function<bool()> BeforeBuild;
    // After each validation and each build: the window's display catches up.
    std::function<void()> AfterValidation;
    std::function<void()> AfterBuild;
};

// How a cycle build went: every section validated, built and written; the last section's build,
// whose cards the outputs after the cycle write; what the cycle has to tell the user.
struct TSessionCycle {
    bool AllBuilt = true;
    TSessionBuild LastBuild;
    QStringList Messages;
};

// One script of a script list: its output, named after the script.
struct TListedOutput {
    QString ScriptFile;
    TScriptListOutput Kind = TScriptListOutput::None;
    bool NumberedByCount = false;
    // The PDF kinds: the settings' options; the file and title come from the script.
    TPdfOutputRequest Pdf;
    // After the script validated: the window's automatic cycle build, which may build the deck.
    std::function<void()> AfterValidation;
};

class TDeckSession {
public:
    // The engine validates (the window shares one among its tabs), the executors and steps build;
    // the roles are the owner's, handed to every step with the session's own range in place of the
    // range boxes.
    TDeckSession(TDeck& deck, TEngine& engine, const TDirectiveExecutors& executors, const TBuildSteps& steps,
                 const TWindowRoles& roles);
    TDeckSession(const TDeckSession&) = delete;
    TDeckSession& operator=(const TDeckSession&) = delete;

    TDeck& Deck() const { return FDeck; }
    TEngine& Engine() const { return FEngine; }
    TSessionRange& Range() { return FRange; }
    void SetHooks(TSessionHooks hooks) { FHooks = std::move(hooks); }
    // The files the steps saved since the last cycle started.
    const QStringList& SavedFiles() const { return FRoles.SavedFiles(); }

    // The run (TDeckSession.cpp). Validate takes the script's text (the editor's, a file's); the
    // roles' editor shows where a problem is. A build the INPUT dialog asked for follows at once.
    TSessionValidation Validate(const QString& scriptText);
    // The virtual table's records this deck's last validation left: the engine's are those of
    // whichever tab validated last.
    const TTableRecords& TableRecords() const { return FTableRecords; }
    // Builds the deck the last validation left valid; nothing happens for a deck that is not. The
    // store's current card stays the current one.
    TSessionBuild Build(const TBuildOptions& options = {});
    // The last build drew every card a run without a typed range draws (no range of the tab, no
    // single card).
    bool IsBuiltWhole() const;

    // The outputs (TDeckSession_Outputs.cpp), each logged with the file it wrote or the reason it
    // did not, and the files written named to the roles' progress. The request's cards default to
    // the tab's range. An output of the pages or the animation is written with the cards it has,
    // and the failed cards it lacks are named after it (TCardsWithoutImage).
    TDeckImagesResult SaveImages(TDeckImagesRequest request);
    // The folder is made when missing; with a CMYK request the copy follows, Ghostscript
    // cancellable through the window.
    TFileResult SavePdf(const TPdfOutputRequest& request, const std::optional<TCmykCopyRequest>& cmyk = std::nullopt);
    TFileResult SaveGifAnimation(const TGifAnimationRequest& request);
    TFileResult SaveMultipageTiff(const QString& fileName, bool rgb);
    // The pages as bitmaps at the deck's resolution, page n under the name with "_n".
    TFileResult SavePageBitmaps(const QString& fileName);
    // The pages as one print job of the title on the default printer, without a dialog; a card
    // higher than the page prints nothing. Logged with the printer and job, or as "Deck not
    // printed: " and why.
    TResult<TPrintJob> PrintDeckDirect(const QString& title);
    // A print of the pages the title names, made elsewhere (the window's print preview), logged
    // as the direct print logs its own; the line logged.
    QString ReportPrinted(const QString& title, const TResult<TPrintJob>& printed);
    // A card of the deck failed: it has no image, and the build did not leave it out by choice. An
    // output of every card written over such a card fell short.
    bool HasFailedCards();
    bool SaveCanvas();
    // The card images of every card the save names, as batch mode writes them: a deck whose last
    // build drew only part of its cards is built whole first.
    TTtsExportResult ExportTabletopSimulator(const TTtsExportRequest& request);
    TDeckImagesResult SaveChildCards(const QString& folder);
    // The script list's run of one script: validated, built unless the validation built it, and
    // the list's output written.
    TListedScriptRun RunListedScript(const QString& scriptText, const TListedOutput& output);

    // Cycles and layouts (TDeckSession_Cycles.cpp). Every section without N built alone from the
    // script's lines, which the cycle switches and gives back as they were.
    TSessionCycle RunSectionCycle(TSectionList& sections, ISectionScriptHost& script, TSectionCycleOptions options,
                                  const TBuildOptions& build = {});
    // The script's text with the layout's VISUAL block appended, validated again; nothing when the
    // script itself was not valid.
    std::optional<QString> RunAutomaticLayout(const QString& scriptText, const QString& visualOptions,
                                              TAutoLayout layout);

private:
    friend class TSessionSectionCycle;

    TLog& Log() const;
    TWindowRoles StepRoles() { return FRoles.ForStep(FRange); }
    TSessionBuild BuildWithRange(IRangeBoxes& range, const TBuildOptions& options);
    // Every card a run without a typed range draws, whatever range the tab shows.
    TSessionBuild BuildWhole();
    TSessionBuild RunBuild(IRangeBoxes& range, const TBuildOptions& options);
    bool ApplyBuildOptions(const TBuildOptions& options);
    void RefreshWindow();
    void SetSectionLoop(int loop) { FRoles.SetSectionLoop(loop); }
    void ClearSavedFiles() { FRoles.ClearSavedFiles(); }
    bool WriteListedOutput(const TListedOutput& output);
    // "...<output> without cards 4: ..." when a card failed.
    void NameFailedCards(const QString& output);

    TDeck& FDeck;
    TEngine& FEngine;
    const TDirectiveExecutors& FExecutors;
    const TBuildSteps& FSteps;
    TSessionRoles FRoles;
    TSessionRange FRange;
    TSessionHooks FHooks;
    TSessionBuild FLastBuild;
    TCardSpan FWholeDeck;  // the cards of a build without a typed range, as the last validation found
    TTableRecords FTableRecords;
};

}  // namespace tavomir
