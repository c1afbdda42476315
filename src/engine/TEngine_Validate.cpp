// TEngine.ValidateDeck: the deck put back into its just-loaded state, the caller's script copied
// in with its line origins, the passes run in their fixed order, and the outcome reported.
#include "engine/TEngine.h"

#include <QDir>
#include <QFileInfo>

#include "deck/DeckFileLookup.h"
#include "deck/host/WindowRoles.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "engine/IEngineWindows.h"
#include "engine/LinkedRowLines.h"
#include "engine/SaveExpandedScript.h"
#include "platform/CurlDownload.h"
#include "platform/ScriptFileLines.h"
#include "linking/LinkedValues.h"
#include "linking/TValidationRun.h"

namespace tavomir {

TValidationOutcome TEngine::ValidateDeck(TDeck& deck, const QString& scriptText, const TWindowRoles& roles) {
    // The passes, the checker and the label functions they evaluate report through the roles.
    const TStepRolesScope stepRoles(*this, roles);
    TValidationRun run(*this, deck);
    run.LinkWindow = FLinkWindow;
    PrepareValidation(run, scriptText);
    // The label functions this validation evaluates count the lines a limit refused from here.
    static_cast<void>(TakeLinesRefused());
    run.Ok = RunValidationPasses(run);
    deck.Document().LinesRefused += TakeLinesRefused();
    KeepLinkedCardCount(run);
    OfferMissingLinkedFiles(run);
    // A pass that stopped the run has logged its own message, which ends the log.
    if (run.Ok) FinishCheckedValidation(run);
    else MarkNotValid(run);
    run.Deck().SetCanvasViewVisible(run.SavedCanvasView);
    if (deck.Document().UiBound) deck.ShowTracesInLog();
    return TValidationOutcome{run.BuildAfter};
}

// Everything before the first pass, in its order.
void TEngine::PrepareValidation(TValidationRun& run, const QString& scriptText) {
    TDeck& deck = run.Deck();
    StartDeckRun(deck);
    // An address that failed in an earlier run may answer now (the user fixed the server).
    ForgetFailedDownloads();
    deck.Run().ScriptText = scriptText;
    MarkValidationStart(run);
    ResetDeckForValidation(run);
    run.StillValid = true;
    Log().Clear();
    run.ErrorLine = -1;
    deck.SetScriptLines(NumberedScriptLines(SplitScriptLines(scriptText)));
    ResetDeckDrawingState(deck);
    EnterScriptFolder(deck);
    SeedValidationRandom(deck);
    if (FWindows) FWindows->HidePlaceholders();
    if (deck.Geometry().DpiLow && run.Roles().IsQuiet()) deck.Geometry().Dpi = LowDpi;
    NumberScriptLines(deck);
}

// The deck is no longer valid, and the windows that show what the last run found forget it.
void TEngine::MarkValidationStart(TValidationRun& run) {
    TDeck& deck = run.Deck();
    IValidationSupport* validation = run.Roles().Validation;
    deck.SetValidAndBuilt(false, false);
    deck.Document().LinesRefused = 0;
    if (validation) validation->SetLabelErrorActionEnabled(true);
    Table().Reset(deck);
    if (validation) validation->SaveOpenLinkEditors(deck);
}

// Relative names in the script are read from the script's own folder; a script without a file
// keeps the work folder it has.
void TEngine::EnterScriptFolder(TDeck& deck) {
    const QString fileName = deck.Document().FileName;
    if (const QFileInfo script(fileName); !fileName.isEmpty() && script.absoluteDir().exists())
        deck.Document().WorkFolder = script.absolutePath() + u'/';
    deck.Jobs().ClearTodoItems();
    deck.Colors().ResetColorVariables();
    deck.Cards().FlipReturnCard = 0;
}

// The run takes the settings as they are now, the comment style read again from the settings
// file; its markers and counters start afresh.
void TEngine::StartDeckRun(TDeck& deck) {
    if (FModule != nullptr) FModule->ReadCommentSettings();
    deck.StartRun(TRunSettings::FromModule(FModule), FModule);
}

// A fixed seed repeats every random choice of the script; otherwise the seed is listed so that
// a run can be repeated.
void TEngine::SeedValidationRandom(TDeck& deck) {
    TProgramRandom& random = deck.Run().Random;
    const int fixedSeed = deck.Run().Settings.RandomSeed;
    if (fixedSeed != 0) {
        random.Seed(static_cast<std::uint32_t>(fixedSeed));
        return;
    }
    const std::uint32_t seed = random.Randomize();
    if (IValidationSupport* validation = StepRoles().Validation) validation->AddSeedEntry(seed, QString(), false);
}

// No-break spaces count as blanks; each line's origin is its 1-based editor line.
void TEngine::NumberScriptLines(TDeck& deck) {
    TScriptLines lines = deck.ScriptLines();
    for (qsizetype index = 0; index < lines.size(); ++index) {
        TScriptLine& line = lines[index];
        line.Text.replace(QChar(0xA0), QChar(u' '));
        line.Origin = QString::number(index + 1);
    }
    deck.SetScriptLines(std::move(lines));
}

// The passes in order, each after its dump; the first false result ends the sequence. After the
// last link run the label step 2 repeats once per frame-recursion level above 1: every repeat
// writes the last pass's dump again, but runs only while the result so far holds.
bool TEngine::RunValidationPasses(TValidationRun& run) {
    TDeck& deck = run.Deck();
    constexpr int LastPass = ValidationPassCount - 1;
    for (int passNumber = 0; passNumber < LastPass; ++passNumber) {
        DumpIntermediateLines(deck, passNumber);
        if (!RunPassAndLetWindowCatchUp(run, passNumber)) return false;
    }
    DumpIntermediateLines(deck, LastPass);
    bool ok = RunPassAndLetWindowCatchUp(run, LastPass);
    int levels = deck.Flow().FrameRecursion;
    if (levels > MaxFrameRecursion) {
        Log().AddMessage(QStringLiteral("Frame recursion of %1 levels limited to %2").arg(levels).arg(MaxFrameRecursion));
        levels = MaxFrameRecursion;
    }
    const int repeats = levels - 1;
    // Each repeat of the last pass writes over the last pass's dump.
    for (int repeat = 0; repeat < repeats; ++repeat) {
        DumpIntermediateLines(deck, LastPass);
        if (ok) ok = RunPassAndLetWindowCatchUp(run, ValidationPassCount + repeat);
    }
    return ok;
}

// After each pass the main window may show the lines logged so far and see a Cancel click; the
// log itself never hands control to the window.
bool TEngine::RunPassAndLetWindowCatchUp(TValidationRun& run, int passNumber) {
    const bool ok = RunValidationPass(run, passNumber);
    if (IBuildProgress* progress = run.Roles().Progress) progress->ProcessMessages();
    return ok;
}

// With "save_intermediate" the lines as a pass receives them go beside the script, named by
// the pass number in three digits, "_" and the script's file name.
void TEngine::DumpIntermediateLines(const TDeck& deck, int passNumber) const {
    const QString workFolder = deck.Document().WorkFolder;
    if (!deck.CardState().Carried.Run.Settings.SaveIntermediate || workFolder.isEmpty()) return;
    const QString name = QStringLiteral("%1_%2")
                             .arg(passNumber, 3, 10, QLatin1Char('0'))
                             .arg(QFileInfo(deck.Document().FileName).fileName());
    if (const TFileResult written = WriteScriptLines(QDir(workFolder).filePath(name), deck.ScriptLines()); !written)
        Log().AddMessage(written.Reason());
}

// The largest card count of the three link runs, kept also when a pass stopped the run. A child
// of a THREADS build validates its parent's lines, whose links are rows already: it counts the
// cards its parent's links gave.
void TEngine::KeepLinkedCardCount(TValidationRun& run) {
    int largest = run.Deck().Run().Settings.HandedLinkedCards;
    for (const int count : run.LinkCounts) largest = std::max(largest, count);
    run.Deck().Cards().LinkedCardCount = largest;
    run.Deck().Cards().LastLinkedCardCount = largest;
}

// Each missing linked file is offered for creation, with the undefined labels as its columns.
// Without a user the answer is no: a batch run creates no files it was not asked for.
void TEngine::OfferMissingLinkedFiles(TValidationRun& run) {
    IUserQuestions* user = run.Roles().User;
    if (user == nullptr) return;
    TDeck& deck = run.Deck();
    const QString header = deck.LinkFields().GetFieldNames();
    for (const QString& fileName : run.MissingTextFiles) {
        const QString question = QStringLiteral("CSV file <%1> not found, do you want to create it?").arg(fileName);
        if (!user->AskYesNo(question, false)) continue;
        const TFileResult created =
            CreateCsvFile(ResolveDeckPath(deck, fileName), header, QChar(deck.Link().LinkSeparator));
        Log().AddMessage(created ? QStringLiteral("Created CSV file <%1>").arg(fileName) : created.Reason());
    }
    for (qsizetype index = 0; index < run.MissingSpreadsheets.size(); ++index) {
        const QString& fileName = run.MissingSpreadsheets[index];
        const QString question =
            QStringLiteral("Spreadsheet file <%1> not found, do you want to create it?").arg(fileName);
        if (!user->AskYesNo(question, false)) continue;
        const TFileResult created =
            CreateSpreadsheetFile(ResolveDeckPath(deck, fileName), run.MissingSheetNames.value(index), header);
        Log().AddMessage(created ? QStringLiteral("Created spreadsheet <%1>").arg(fileName) : created.Reason());
    }
}

// Every pass held: the checker runs, and the deck is valid unless an error was reported.
void TEngine::FinishCheckedValidation(TValidationRun& run) {
    TDeck& deck = run.Deck();
    RunDirectiveChecker(run);
    if (!run.StillValid) {
        Log().AddMessage(QStringLiteral("Deck not valid"));
        MarkNotValid(run);
        return;
    }
    Log().SetStatus(QStringLiteral("Deck valid"));
    deck.SetValidAndBuilt(true, false);
    if (IValidationSupport* validation = run.Roles().Validation) validation->SetLabelErrorActionEnabled(false);
    if (FWindows && deck.GetPlaceholderCount() > 0) {
        QStringList fileNames;
        for (int index = 0; index < deck.GetPlaceholderCount(); ++index) fileNames.append(deck.GetPlaceholder(index));
        FWindows->ShowPlaceholders(deck, fileNames);
    }
    NameLinkedRowsInLines(deck);
    if (const TFileResult saved = SaveExpandedScript(deck); !saved) Log().AddMessage(saved.Reason());
    // Without "light_build" every build is a full one and the kept copy stays as it was.
    if (deck.Run().Settings.LightBuild) DecideLightBuild(deck);
    else deck.Flow().LightBuild = false;
}

// The editor shows the line of the first problem; a quick validation leaves the caret alone.
void TEngine::MarkNotValid(TValidationRun& run) {
    run.Deck().SetValidAndBuilt(false, false);
    IEditorView* editor = run.Roles().Editor;
    if (run.ErrorLine < 0 || editor == nullptr) return;
    editor->FocusCurrentEditor();
    if (!run.Roles().IsQuiet()) editor->SetCurrentEditorCaretLine(run.ErrorLine + 1);
}

}  // namespace tavomir
