// TBatchRun: a run of the program from its command line, without a user.
#include "app/TBatchRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <new>

#include "app/TConsoleProgress.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildSteps.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/ZippedDecks.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "engine/THeadlessEngineWindows.h"
#include "output/BuildServices.h"
#include "output/TPreparedCardFiles.h"
#include "platform/FileOperations.h"
#include "platform/FileResult.h"
#include "platform/FileReads.h"
#include "platform/ScriptFileText.h"
#include "platform/SettingsFile.h"
#include "session/TDeckSession.h"
#include "session/TScriptTextLines.h"
#include "table/TTtsSettings.h"
#include "text/TGameIconFont.h"
#include "vocabulary/ControlCharacters.h"

namespace tavomir {

namespace {

void PrintNotice(const QString& text) { QTextStream(stderr) << ShowControlCharacters(text) << '\n'; }

TDeckImageKind ImageKindOf(TCommandAction action) {
    switch (action) {
        case TCommandAction::ACTION_CREATEBMP: return TDeckImageKind::Bmp;
        case TCommandAction::ACTION_CREATEJPG: return TDeckImageKind::Jpeg;
        case TCommandAction::ACTION_CREATEGIF: return TDeckImageKind::Gif;
        case TCommandAction::ACTION_CREATETIF: return TDeckImageKind::Tiff;
        case TCommandAction::ACTION_CREATETIFCMYK: return TDeckImageKind::TiffCmyk;
        default: return TDeckImageKind::Png;
    }
}

// The script's path without its extension.
QString ScriptStem(const QString& script) {
    const QFileInfo file(script);
    return file.path() + u'/' + file.completeBaseName();
}

// The action that puts a listed script out as the list asks.
TCommandAction ListedScriptAction(TScriptListOutput output) {
    switch (output) {
        case TScriptListOutput::Printer: return TCommandAction::ACTION_PRINT;
        case TScriptListOutput::Pdf: return TCommandAction::ACTION_CREATEPDF;
        case TScriptListOutput::PdfA: return TCommandAction::ACTION_CREATEPDFA;
        case TScriptListOutput::Bmp: return TCommandAction::ACTION_CREATEBMP;
        case TScriptListOutput::Jpeg: return TCommandAction::ACTION_CREATEJPG;
        case TScriptListOutput::Png: return TCommandAction::ACTION_CREATEPNG;
        case TScriptListOutput::Gif: return TCommandAction::ACTION_CREATEGIF;
        case TScriptListOutput::Tiff: return TCommandAction::ACTION_CREATETIF;
        case TScriptListOutput::TiffCmyk: return TCommandAction::ACTION_CREATETIFCMYK;
        case TScriptListOutput::None: break;
    }
    return TCommandAction::ACTION_EXEC;
}

}  // namespace

int TBatchRun::Run() {
    try {
        return RunScript();
    } catch (const std::bad_alloc&) {
        PrintNotice(QStringLiteral("Not enough memory: the run was stopped"));
        return ExitFailed;
    }
}

int TBatchRun::RunScript() {
    if (FCommandLine.Script.isEmpty()) {
        for (const QString& name : FCommandLine.MissingFiles)
            PrintNotice(QStringLiteral("I can't find the deck file <%1>").arg(name));
        if (FCommandLine.MissingFiles.isEmpty()) PrintNotice(QStringLiteral("No script file given"));
        return ExitFailed;
    }
    if (FCommandLine.List) return RunScriptList();
    if (!HasAutoLayout() && !FCommandLine.HasAction()) {
        PrintNotice(QStringLiteral("No action given: /EXEC validates the script"));
        return ExitFailed;
    }
    TConsoleProgress progress;
    TBatchMainWindow mainWindow(progress);
    TDMBase settings(&mainWindow, &mainWindow);
    ApplySettingSwitches(settings);
    mainWindow.SetAutoCountersEnabled(settings.AutoCounters());
    TBatchLogView console(progress);
    TLog log(&mainWindow);
    log.SetLines(&console);
    log.SetStatusLabel(&console);
    const int status = RunDeck(mainWindow, settings, log);
    KeepRunLog(settings, log);
    if (const TFileResult saved = settings.SaveSettingsAtEnd(); !saved)
        PrintNotice(QStringLiteral("Settings not saved: %1").arg(saved.Reason()));
    return status;
}

int TBatchRun::RunDeck(TBatchMainWindow& mainWindow, TDMBase& settings, TLog& log) {
    TWindowRoles windowRoles = TWindowRoles::Of(mainWindow);
    // GAMEICONS and HTMLKEY use an icon font already in the data folder; nobody is asked to fetch one.
    TGameIconFont gameIcons;
    windowRoles.GameIcons = &gameIcons;
    TDeck deck(TRunSettings::FromModule(&settings), &settings, mainWindow.DeckNumber());
    deck.ResetDeckSettings();
    deck.UpdatePixelSizes();
    const std::optional<TScriptText> script = LoadScript(deck, settings, log);
    // The files of a zipped deck go with the deck.
    const auto unpacked = qScopeGuard([&deck] {
        if (!deck.Document().ZipFolder.isEmpty()) DeleteFolder(deck.Document().ZipFolder);
    });
    if (!script) return ExitFailed;
    deck.Document().OutputFolder = OutputFolder();
    TEngine engine(log);
    engine.SetSettingsModule(&settings);
    // The sections validation lists count as shown, as the window would show them.
    THeadlessEngineWindows engineWindows(engine);
    engine.SetWindows(&engineWindows);
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, log);
    TDeckSession session(deck, engine, executors, steps, windowRoles);
    if (HasAutoLayout()) return RunAutoLayout(session, settings, *script);
    if (!session.Validate(script->Text).Valid) return ExitNotValid;
    TSessionBuild build;
    std::unique_ptr<TPreparedCardFiles> preparedFiles;
    if (FCommandLine.CycleBuild && engineWindows.Sections().IsShown()) {
        build = CycleBuild(session, engineWindows.Sections(), script->Text);
    } else {
        preparedFiles = PrepareCardFiles(steps);
        build = session.Build(BuildOptions());
    }
    // The files are those of this build's cards: a build an action starts later prepares none.
    steps.CardStored = nullptr;
    if (!build.Built) return ExitFailed;
    FPreparedFiles = preparedFiles.get();
    const bool written = RunActions(session);
    FPreparedFiles = nullptr;
    deck.SetModified(false);
    if (build.LinesRefused > 0)
        PrintNotice(QStringLiteral("%1 line(s) refused by a limit of the program: the outputs are not all the script asks for")
                        .arg(build.LinesRefused));
    // The defaults that stood in for a refused settings file may not draw what the user's settings ask.
    return written && build.IsComplete() && !settings.SettingsFileRefused() ? ExitValid : ExitFailed;
}

bool TBatchRun::HasAutoLayout() const {
    return FCommandLine.AutoMono || FCommandLine.AutoColor || FCommandLine.AutoInverse;
}

// The first of "/AUTOMONO", "/AUTOCOLOR" and "/AUTOINV" given, in that order, lays out the
// linked data and the script is saved under its own name (a zipped deck packed anew with it);
// nothing is built, whatever action switches came with it.
int TBatchRun::RunAutoLayout(TDeckSession& session, TDMBase& settings, const TScriptText& script) const {
    TAutoLayout layout;
    layout.Color = !FCommandLine.AutoMono && FCommandLine.AutoColor;
    layout.Inverse = !FCommandLine.AutoMono && !FCommandLine.AutoColor;
    const std::optional<QString> laidOut = session.RunAutomaticLayout(script.Text, settings.GetVisualOptions(), layout);
    if (!laidOut) return ExitNotValid;
    const QString& fileName = FCommandLine.Script;
    TLog& log = session.Engine().Log();
    TDeck& deck = session.Deck();
    // Written back in the encoding it was read in, as the window saves it.
    TScriptEncoding encoding = script.Encoding;
    const TFileResult saved = deck.Document().ZipFolder.isEmpty() ? WriteScriptFile(fileName, *laidOut, encoding)
                                                                  : PackZippedDeck(settings, deck, *laidOut, encoding);
    if (!saved) {
        log.AddMessage(QStringLiteral("Deck not saved <%1>: %2").arg(fileName, saved.Reason()));
        PrintNotice(QStringLiteral("Script not saved: %1").arg(saved.Reason()));
        return ExitFailed;
    }
    log.AddMessage(QStringLiteral("...<%1> saved.").arg(fileName));
    deck.SetModified(false);
    return deck.Document().Valid ? ExitValid : ExitNotValid;
}

// "/RANGE=", "/DPI=" and "/OVERSAMPLE=", and the cards' PNG rows when PNG files or a PDF follow.
TBuildOptions TBatchRun::BuildOptions() const {
    TBuildOptions options;
    options.RenderRange = FCommandLine.Range;
    options.Dpi = FCommandLine.Dpi;
    options.Oversample = FCommandLine.Oversample;
    options.KeepPngRows = TakesPngRows();
    options.CardsForParent = FCommandLine.ChildCards;
    return options;
}

// Every section without N built alone; the last build's cards are what the actions put out.
// A section that does not validate or build fails the run, and the cycle goes on without it.
TSessionBuild TBatchRun::CycleBuild(TDeckSession& session, TSectionList& sections, const QString& scriptText) const {
    TScriptTextLines script(session.Deck(), scriptText);
    TSectionCycleOptions options;
    options.UpperCase = ReadIniBool(QStringLiteral("form_section"), QStringLiteral("section_uppercase"), true);
    options.MergePdf = ReadIniBool(QStringLiteral("form_section"), QStringLiteral("section_pdfmerge"), false);
    const TSessionCycle cycle = session.RunSectionCycle(sections, script, options, BuildOptions());
    for (const QString& message : cycle.Messages) session.Engine().Log().AddMessage(message);
    TSessionBuild last = cycle.LastBuild;
    if (!cycle.AllBuilt) last.OutputsWritten = false;
    return last;
}

// Each listed script runs as a batch run of its own with the list's output, written beside it.
int TBatchRun::RunScriptList() const {
    TScriptList list;
    if (const TFileResult loaded = list.Load(FCommandLine.Script); !loaded) {
        PrintNotice(loaded.Reason());
        return ExitFailed;
    }
    const TScriptListOutput output = ScriptListOutputForCode(FCommandLine.ListKind);
    const bool byCount = ReadIniInteger(QStringLiteral("main"), QStringLiteral("output_scriptcount"), 0) == 1;
    TListRunLog listLog;
    const TScriptListRunResult result = list.Run([&](const QString& script) {
        // The list's scripts report to nobody: each would write over the others' count.
        TBatchRun listed(ListedScriptCommandLine(script, output, byCount), {FHandover.Budget, {}});
        listed.FListLog = &listLog;
        return listed.Run() == ExitValid ? TListedScriptRun::Done : TListedScriptRun::Failed;
    });
    for (const QString& missing : result.Missing) PrintNotice(QStringLiteral("I can't find the deck file <%1>").arg(missing));
    PrintNotice(result.CompletedMessage);
    SaveRunLog(listLog.FileName, listLog.Lines);
    return result.Failed == 0 && result.Missing.isEmpty() ? ExitValid : ExitFailed;
}

TCommandLine TBatchRun::ListedScriptCommandLine(const QString& script, TScriptListOutput output, bool byCount) const {
    TCommandLine commandLine = FCommandLine;
    commandLine.Script = script;
    commandLine.List = false;
    commandLine.CycleBuild = false;
    commandLine.OutputGiven = false;
    commandLine.OutputFolder.clear();
    commandLine.OutputFileName.clear();
    commandLine.ImagesNumberedByCount = byCount;
    commandLine.Actions = {ListedScriptAction(output)};
    return commandLine;
}

// The switches that change the settings at once; a child copy names its temporary files.
// Child copies of THREADS and TAVOMIR run this very program, on what this run was handed.
void TBatchRun::ApplySettingSwitches(TDMBase& settings) const {
    settings.SetChildProgram(QCoreApplication::applicationFilePath());
    tavomir::ApplySettingSwitches(FCommandLine, settings);
    settings.SetChildBuildBudget(FHandover.Budget);
    settings.SetChildBuildReport(FHandover.ReportFile);
}

// The script's text, read as UTF-8 (a byte-order mark is dropped); none when it cannot be read.
// A copy of a script kept elsewhere stands for the script of its name in "/SCRIPTFOLDER=", so
// that its relative names mean that folder's files and its outputs take that script's name.
std::optional<TScriptText> TBatchRun::LoadScript(TDeck& deck, TDMBase& settings, TLog& log) const {
    const QString& fileName = FCommandLine.Script;
    deck.SetFileName(DeckFileName());
    deck.Document().WorkFolder = QFileInfo(DeckFileName()).absolutePath() + u'/';
    log.AddSeparator();
    log.AddMessage(QStringLiteral("Loading <%1>...").arg(fileName));
    if (LowerFileExt(fileName) == u".zip") return LoadZippedScript(deck, settings, log);
    // A FIFO would block the run and a file of gigabytes would not fit in memory once decoded.
    const TFileBytes read = ReadFileBounded(fileName);
    if (read.Check == TFileCheck::Missing) {
        log.AddMessage(QStringLiteral("I can't load the deck file <%1>").arg(fileName));
        return std::nullopt;
    }
    if (read.Check != TFileCheck::Readable) {
        log.AddMessage(QStringLiteral("I can't load the deck file <%1>: %2").arg(fileName, RefusedFileReason(read.Check)));
        return std::nullopt;
    }
    // The measures HTMLTEXT's fitting found in earlier runs; a build starts from them.
    if (deck.Run().Settings.StoreAdjust) deck.LoadPrecomputed();
    // Read as the window reads it: UTF-8 unless a byte-order mark or invalid UTF-8 says otherwise.
    return DecodeScriptBytes(read.Bytes);
}

// Unpacked as the window unpacks it: the deck keeps the archive's name and finds its files in
// the unpack folder.
std::optional<TScriptText> TBatchRun::LoadZippedScript(TDeck& deck, TDMBase& settings, TLog& log) const {
    const QString& fileName = FCommandLine.Script;
    const TResult<TUnpackedDeck> unpacked = UnpackZippedDeck(settings, fileName);
    if (!unpacked) {
        log.AddMessage(unpacked.Reason().isEmpty()
                           ? QStringLiteral("I can't load the deck file <%1>").arg(fileName)
                           : QStringLiteral("I can't load the deck file <%1>: %2").arg(fileName, unpacked.Reason()));
        return std::nullopt;
    }
    deck.Document().ZipFolder = unpacked.Value().Folder;
    return unpacked.Value().Script;
}

// "writelog": the whole log of the run, as the window writes it when it closes; the scripts of a
// list hand theirs to the list's run, which writes them all in one file.
void TBatchRun::KeepRunLog(const TDMBase& settings, const TLog& log) const {
    const QString fileName = settings.RunLogFileName();
    if (FListLog) {
        FListLog->Lines += log.KeptLines();
        if (!fileName.isEmpty()) FListLog->FileName = fileName;
        return;
    }
    SaveRunLog(fileName, log.KeptLines());
}

void TBatchRun::SaveRunLog(const QString& fileName, const QStringList& lines) {
    if (fileName.isEmpty()) return;
    if (const TFileResult saved = TLog::SaveLinesToFile(lines, fileName); !saved)
        PrintNotice(QStringLiteral("Log not saved <%1>: %2").arg(fileName, saved.Reason()));
}

QString TBatchRun::DeckFileName() const {
    if (FCommandLine.ScriptFolder.isEmpty()) return FCommandLine.Script;
    return QDir(FCommandLine.ScriptFolder).absoluteFilePath(QFileInfo(FCommandLine.Script).fileName());
}

bool TBatchRun::TakesPngRows() const {
    return std::any_of(FCommandLine.Actions.begin(), FCommandLine.Actions.end(), [](TCommandAction action) {
        return action == TCommandAction::ACTION_CREATEPNG || action == TCommandAction::ACTION_CREATEPDF;
    }) || FCommandLine.ChildCards;
}

bool TBatchRun::WritesPlainPngFiles() const {
    return FCommandLine.PngTransparency.isEmpty() &&
           std::find(FCommandLine.Actions.begin(), FCommandLine.Actions.end(), TCommandAction::ACTION_CREATEPNG) !=
               FCommandLine.Actions.end();
}

std::unique_ptr<TPreparedCardFiles> TBatchRun::PrepareCardFiles(TBuildSteps& steps) const {
    if (!WritesPlainPngFiles()) return nullptr;
    auto prepared = std::make_unique<TPreparedCardFiles>(OutputFolder());
    steps.CardStored = [files = prepared.get()](TDeck& deck, int card, const QByteArray& cardBytes,
                                                const TCardImageOutput& output) {
        files->Prepare(deck, card, cardBytes, output);
    };
    return prepared;
}

QString TBatchRun::OutputFolder() const {
    if (FCommandLine.OutputGiven && !FCommandLine.OutputFolder.isEmpty())
        return QDir(FCommandLine.OutputFolder).absolutePath() + u'/';
    return QFileInfo(DeckFileName()).absolutePath() + u'/';
}

bool TBatchRun::RunActions(TDeckSession& session) const {
    bool allWritten = true;
    for (const TCommandAction action : FCommandLine.Actions)
        if (!RunAction(action, session)) allWritten = false;
    if (FCommandLine.ChildCards && !session.SaveChildCards(OutputFolder()).IsOk()) allWritten = false;
    return allWritten;
}

bool TBatchRun::RunAction(TCommandAction action, TDeckSession& session) const {
    switch (action) {
        case TCommandAction::ACTION_NONE:
        case TCommandAction::ACTION_EXEC: return true;
        case TCommandAction::ACTION_CREATEBMP:
        case TCommandAction::ACTION_CREATEJPG:
        case TCommandAction::ACTION_CREATEPNG:
        case TCommandAction::ACTION_CREATEGIF:
        case TCommandAction::ACTION_CREATETIF:
        case TCommandAction::ACTION_CREATETIFCMYK: return SaveImages(action, session);
        case TCommandAction::ACTION_CREATEPDF: return SavePdf(false, session);
        case TCommandAction::ACTION_CREATEPDFA: return SavePdf(true, session);
        case TCommandAction::ACTION_CREATEGIFA: return SaveGifAnimation(session);
        case TCommandAction::ACTION_CANVAS:
            if (session.SaveCanvas()) return true;
            PrintNotice(QStringLiteral("Canvas not saved"));
            return false;
        case TCommandAction::ACTION_EXPORTTTS: return ExportTabletopSimulator(session);
        case TCommandAction::ACTION_PRINT: return Print(session);
    }
    return false;
}

bool TBatchRun::SaveImages(TCommandAction action, TDeckSession& session) const {
    TDeckImagesRequest request;
    request.Path = DeckFileName();
    request.NameKey = FCommandLine.NameKey;
    request.Kind = ImageKindOf(action);
    if (action == TCommandAction::ACTION_CREATEPNG) {
        request.PngTransparency = FCommandLine.PngTransparency;
        request.Prepared = FPreparedFiles;
    }
    request.OutputFolder = OutputFolder();
    request.NumberedByCount = FCommandLine.ImagesNumberedByCount;
    // The log has named every file not written.
    return session.SaveImages(request).IsOk();
}

// "/OUTPUT=" names the file, else the script does; the folder is made when missing. The log says
// why a file was not written, or which failed cards it was written without.
bool TBatchRun::SavePdf(bool pdfA, TDeckSession& session) const {
    const QString name = FCommandLine.OutputFileName.isEmpty() ? DeckFileName() : FCommandLine.OutputFileName;
    const QString fileName = OutputFolder() + QFileInfo(name).completeBaseName() + QStringLiteral(".pdf");
    const TPdfOutputRequest request =
        SettingsPdfRequest(*DMBase(), fileName, QFileInfo(DeckFileName()).completeBaseName(), pdfA);
    return session.SavePdf(request) && !session.HasFailedCards();
}

// On the default printer, without a dialog, titled with the script's name; no printer, a refused
// job or a card higher than the page fail the run. The session's log says why.
bool TBatchRun::Print(TDeckSession& session) const {
    return session.PrintDeckDirect(QFileInfo(DeckFileName()).completeBaseName()) && !session.HasFailedCards();
}

// Beside the script whatever "/OUTPUT=" says, with the animation settings of the settings file.
bool TBatchRun::SaveGifAnimation(TDeckSession& session) const {
    const QString main = QStringLiteral("main");
    TGifAnimationRequest request;
    request.FileName = ScriptStem(DeckFileName()) + QStringLiteral(".gif");
    request.DelayMilliseconds = ReadIniInteger(main, QStringLiteral("output_gifmsec"), 1000);
    request.Transparent = ReadIniBool(main, QStringLiteral("output_giftrans"), false);
    request.TransparentColorText = ReadIniString(main, QStringLiteral("output_giftranscolor"), QStringLiteral("#FFFFFF"));
    request.Packed = ReadIniBool(main, QStringLiteral("output_gifpack"), false);
    request.SinglePalette = ReadIniBool(main, QStringLiteral("output_gifoptimized"), false);
    return session.SaveGifAnimation(request) && !session.HasFailedCards();
}

// With the scale, positions and image format the export window keeps for the script; the images go
// to the script's folder. What the export tells is for a user to read: only what it could not
// write fails the run.
bool TBatchRun::ExportTabletopSimulator(TDeckSession& session) const {
    const TTtsSettings settings = TTtsSettings::Read(GetTtsIniFileName(session.Deck().Document().FileName));
    TTtsExportRequest request;
    request.SaveFile = FCommandLine.ExportFile;
    request.ScaleText = settings.Scale;
    request.PositionScaleText = settings.PositionScale;
    request.ImageFormat = settings.ImageFormat;
    request.PositionMode = settings.Positions;
    const TTtsExportResult result = session.ExportTabletopSimulator(request);
    for (const QString& failure : result.Unwritten)
        PrintNotice(QStringLiteral("Tabletop Simulator export not written: %1").arg(failure));
    return result.Unwritten.isEmpty();
}

}  // namespace tavomir
