// TBatchRun: one run of the program from its command line without a user: the script loaded,
// validated and built, the outputs written in the order asked, and the outcome told by the exit
// status.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "app/TCommandLine.h"
#include "engine/IVirtualTable.h"
#include "output/TScriptList.h"
#include "platform/ScriptFileText.h"

namespace tavomir {

class TDMBase;
class TDeck;
class TEngine;
class THeadlessMainWindow;
class TLog;
class TSectionList;

class TBatchRun {
public:
    // Exit statuses: the deck is valid (built, every output written), the deck is not valid, or
    // the run could not do what the command line asked (no script, an unreadable script, a build
    // that did not finish, an output not written, an action this program lacks).
    static constexpr int ExitValid = 0;
    static constexpr int ExitNotValid = 1;
    static constexpr int ExitFailed = 2;

    explicit TBatchRun(TCommandLine commandLine) : FCommandLine(std::move(commandLine)) {}

    // Prints the log and every notice to standard error. Memory that could not be had ends the
    // run with a notice and ExitFailed rather than a crash.
    int Run();

private:
    int RunScript();
    // How the build went: whether the deck was built, and whether every output the script asked
    // for at its end was written.
    struct TBatchBuild {
        bool Built = false;
        bool OutputsWritten = true;
    };

    bool HasAutoLayout() const;
    int RunAutoLayout(TEngine& engine, TDeck& deck, const QString& visualOptions, const TScriptText& script) const;
    void ApplySettingSwitches(TDMBase& settings) const;
    // False after the log line when the switches make a card or canvas past the bitmap budget.
    bool ApplyDeckSwitches(TDeck& deck, TLog& log) const;
    TBatchBuild BuildDeck(TEngine& engine, TDeck& deck) const;
    // The build of a deck validation found valid, with the PNG rows made when they are wanted.
    TBatchBuild BuildValidatedDeck(TEngine& engine, TDeck& deck) const;
    // "/CYCLEBUILD" when validation listed sections: each section built alone; the last build.
    TBatchBuild CycleBuild(TEngine& engine, TDeck& deck, THeadlessMainWindow& mainWindow, TSectionList& sections,
                           const QString& scriptText) const;
    // "/LIST": the script given is a list file; each listed script is run with the list kind's
    // output and no "/OUTPUT=", so its files go beside it.
    int RunScriptList() const;
    TCommandLine ListedScriptCommandLine(const QString& script, TScriptListOutput output, bool byCount) const;
    std::optional<TScriptText> LoadScript(TDeck& deck, TLog& log) const;
    // The script the deck stands for: the one given, or the one of its name in "/SCRIPTFOLDER=".
    QString DeckFileName() const;
    // The actions in their order; false when any of them wrote nothing or could not run.
    // tableDecks: the records of the script's DECK lines, which the Tabletop Simulator export reads.
    bool RunActions(TLog& log, TDeck& deck, const std::vector<TDeckInfo>& tableDecks) const;
    bool RunAction(TCommandAction action, TLog& log, TDeck& deck, const std::vector<TDeckInfo>& tableDecks) const;
    bool SaveImages(TCommandAction action, TDeck& deck, TLog& log) const;
    bool SavePdf(bool pdfA, TDeck& deck, TLog& log) const;
    bool SaveGifAnimation(TDeck& deck, TLog& log) const;
    bool ExportTabletopSimulator(TDeck& deck, TLog& log, const std::vector<TDeckInfo>& tableDecks) const;
    // A PNG file or a PDF is asked for: the cards' PNG rows are worth making during the build.
    bool TakesPngRows() const;
    // Where the outputs go: the "/OUTPUT=" folder, else the script's.
    QString OutputFolder() const;

    TCommandLine FCommandLine;
};

}  // namespace tavomir
