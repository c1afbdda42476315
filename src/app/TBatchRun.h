// TBatchRun: one run of the program from its command line without a user: the script loaded and
// handed to a deck session, which validates, builds and writes the outputs in the order asked, and
// the outcome told by the exit status.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "app/TCommandLine.h"
#include "output/TScriptList.h"
#include "platform/ScriptFileText.h"

namespace tavomir {

class TDMBase;
class TDeck;
class TDeckSession;
class TLog;
class TSectionList;
struct TBuildOptions;
struct TSessionBuild;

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

    bool HasAutoLayout() const;
    int RunAutoLayout(TDeckSession& session, const QString& visualOptions, const TScriptText& script) const;
    void ApplySettingSwitches(TDMBase& settings) const;
    // What every build of the run is given: "/RANGE=", "/DPI=", "/OVERSAMPLE=" and the PNG rows.
    TBuildOptions BuildOptions() const;
    // "/CYCLEBUILD" when validation listed sections: each section built alone; the last build.
    TSessionBuild CycleBuild(TDeckSession& session, TSectionList& sections, const QString& scriptText) const;
    // "/LIST": the script given is a list file; each listed script is run with the list kind's
    // output and no "/OUTPUT=", so its files go beside it.
    int RunScriptList() const;
    TCommandLine ListedScriptCommandLine(const QString& script, TScriptListOutput output, bool byCount) const;
    std::optional<TScriptText> LoadScript(TDeck& deck, TLog& log) const;
    // The script the deck stands for: the one given, or the one of its name in "/SCRIPTFOLDER=".
    QString DeckFileName() const;
    // The actions in their order; false when any of them wrote nothing or could not run.
    bool RunActions(TDeckSession& session) const;
    bool RunAction(TCommandAction action, TDeckSession& session) const;
    bool SaveImages(TCommandAction action, TDeckSession& session) const;
    bool SavePdf(bool pdfA, TDeckSession& session) const;
    bool SaveGifAnimation(TDeckSession& session) const;
    bool ExportTabletopSimulator(TDeckSession& session) const;
    // A PNG file or a PDF is asked for: the cards' PNG rows are worth making during the build.
    bool TakesPngRows() const;
    // Where the outputs go: the "/OUTPUT=" folder, else the script's.
    QString OutputFolder() const;

    TCommandLine FCommandLine;
};

}  // namespace tavomir
