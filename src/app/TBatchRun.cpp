// TBatchRun: a run of the program from its command line, without a user.
#include "app/TBatchRun.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTextStream>

#include <cstdio>

#include "build/DirectiveExecutors.h"
#include "build/TBuildDriver.h"
#include "build/TBuildSteps.h"
#include "deck/TConsoleLogView.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/THeadlessMainWindow.h"
#include "deck/TLog.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "platform/FileOperations.h"
#include "vocabulary/ControlCharacters.h"

namespace tavomir {

namespace {

void PrintNotice(const QString& text) { QTextStream(stderr) << ShowControlCharacters(text) << '\n'; }

// The switches of the actions that need a build, in the order given.
QStringList ActionsNeedingBuild(const std::vector<TCommandAction>& actions) {
    QStringList switches;
    for (const TCommandAction action : actions)
        if (action != TCommandAction::ACTION_EXEC) switches.append(CommandActionSwitch(action));
    return switches;
}

}  // namespace

int TBatchRun::Run() {
    if (FCommandLine.Script.isEmpty()) {
        for (const QString& name : FCommandLine.MissingFiles)
            PrintNotice(QStringLiteral("I can't find the deck file <%1>").arg(name));
        if (FCommandLine.MissingFiles.isEmpty()) PrintNotice(QStringLiteral("No script file given"));
        return ExitFailed;
    }
    if (FCommandLine.List || FCommandLine.AutoMono || FCommandLine.AutoColor || FCommandLine.AutoInverse) {
        PrintNotice(QStringLiteral("Script lists and automatic layouts cannot run without the windows"));
        return ExitFailed;
    }
    if (!FCommandLine.HasAction()) {
        PrintNotice(QStringLiteral("No action given: /EXEC validates the script"));
        return ExitFailed;
    }
    THeadlessMainWindow mainWindow;
    TDMBase settings(&mainWindow);
    ApplySettingSwitches(settings);
    TConsoleLogView console;
    TLog log(&mainWindow);
    log.SetLines(&console);
    log.SetStatusLabel(&console);
    TDeck deck(&mainWindow);
    deck.ResetDeckSettings();
    deck.UpdatePixelSizes();
    if (!LoadScript(deck, mainWindow, log)) return ExitFailed;
    TEngine engine(log);
    engine.SetMainWindow(&mainWindow);
    engine.ValidateDeck(deck);
    if (!deck.Document().Valid) return ExitNotValid;
    if (!BuildDeck(engine, deck)) return ExitFailed;
    const QStringList needingBuild = ActionsNeedingBuild(FCommandLine.Actions);
    if (needingBuild.isEmpty()) return ExitValid;
    PrintNotice(QStringLiteral("Not done, this program cannot build decks yet: %1").arg(needingBuild.join(u' ')));
    return ExitFailed;
}

// A build that the free disk space stopped or that was interrupted leaves the deck unbuilt.
bool TBatchRun::BuildDeck(TEngine& engine, TDeck& deck) const {
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, engine.Log());
    TBuildDriver driver(engine, executors, steps);
    driver.BuildDeck(deck);
    return deck.Document().Built && !driver.WasCancelled();
}

// The switches that change the settings at once; a child copy names its temporary files.
void TBatchRun::ApplySettingSwitches(TDMBase& settings) const {
    if (FCommandLine.NoIniSave) settings.SetNoIniSave(true);
    if (FCommandLine.NoPdfDialog) settings.SetShowPdfProgress(false);
    if (!FCommandLine.InstanceId.isEmpty()) settings.SetInstanceTag(FCommandLine.InstanceId);
    for (const TCommandPreset& preset : FCommandLine.LabelPresets) settings.AddLabelPreset(preset.Name, preset.Value);
    for (const TCommandPreset& preset : FCommandLine.SectionPresets)
        settings.AddSectionPreset(preset.Name, preset.Value);
}

// The script's text becomes the editor's, read as UTF-8 (a byte-order mark is dropped).
bool TBatchRun::LoadScript(TDeck& deck, THeadlessMainWindow& mainWindow, TLog& log) const {
    const QString& fileName = FCommandLine.Script;
    deck.SetFileName(fileName);
    deck.SetWorkFolder(QFileInfo(fileName).absolutePath() + u'/');
    log.AddSeparator();
    log.AddMessage(QStringLiteral("Loading <%1>...").arg(fileName));
    QFile file(fileName);
    if (LowerFileExt(fileName) == u".zip" || !file.open(QIODevice::ReadOnly)) {
        log.AddMessage(QStringLiteral("I can't load the deck file <%1>").arg(fileName));
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8);
    mainWindow.SetCurrentEditorText(decoder.decode(file.readAll()));
    return true;
}

}  // namespace tavomir
