// TBatchRun: one run of the program from its command line without a user: the script loaded and
// handed to a deck session, which validates, builds and writes the outputs in the order asked, and
// the outcome told by the exit status.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

#include "app/TCommandLine.h"
#include "deck/ChildBuildChain.h"
#include "output/TScriptList.h"
#include "platform/ScriptFileText.h"

namespace tavomir {

class TBatchMainWindow;
class TDMBase;
class TDeck;
class TDeckSession;
class TLog;
class TPreparedCardFiles;
class TSectionList;
struct TBuildOptions;
struct TBuildSteps;
struct TSessionBuild;

class TBatchRun {
public:
    // Exit statuses: the deck is valid (built, every output written), the deck is not valid, or
    // the run could not do what the command line asked (no script, an unreadable script, a build
    // that did not finish, an output not written, a deck not printed).
    static constexpr int ExitValid = 0;
    static constexpr int ExitNotValid = 1;
    static constexpr int ExitFailed = 2;

    // handover: what the run that started this copy handed it (TakeChildBuildHandover).
    explicit TBatchRun(TCommandLine commandLine, TChildBuildHandover handover = {})
        : FCommandLine(std::move(commandLine)), FHandover(std::move(handover)) {}

    // Prints the log and every notice to standard error, and keeps the log in its file when
    // "writelog" is on. Memory that could not be had ends the run with a notice and ExitFailed
    // rather than a crash.
    int Run();

private:
    // The messages of a list's scripts, one run after the other, and the log file they go to.
    struct TListRunLog {
        QStringList Lines;
        QString FileName;
    };

    int RunScript();
    int RunDeck(TBatchMainWindow& mainWindow, TDMBase& settings, TLog& log);
    void KeepRunLog(const TDMBase& settings, const TLog& log) const;
    // Nothing without a name; a file that could not be written is told.
    static void SaveRunLog(const QString& fileName, const QStringList& lines);

    bool HasAutoLayout() const;
    int RunAutoLayout(TDeckSession& session, TDMBase& settings, const TScriptText& script) const;
    void ApplySettingSwitches(TDMBase& settings) const;
    // What every build of the run is given: "/RANGE=", "/DPI=", "/OVERSAMPLE=" and the PNG rows.
    TBuildOptions BuildOptions() const;
    // "/CYCLEBUILD" when validation listed sections: each section built alone; the last build.
    TSessionBuild CycleBuild(TDeckSession& session, TSectionList& sections, const QString& scriptText) const;
    // "/LIST": the script given is a list file; each listed script is run with the list kind's
    // output and no "/OUTPUT=", so its files go beside it.
    int RunScriptList() const;
    TCommandLine ListedScriptCommandLine(const QString& script, TScriptListOutput output, bool byCount) const;
    std::optional<TScriptText> LoadScript(TDeck& deck, TDMBase& settings, TLog& log) const;
    std::optional<TScriptText> LoadZippedScript(TDeck& deck, TDMBase& settings, TLog& log) const;
    // The script the deck stands for: the one given, or the one of its name in "/SCRIPTFOLDER=".
    QString DeckFileName() const;
    // The actions in their order; false when any of them wrote nothing or could not run.
    bool RunActions(TDeckSession& session) const;
    bool RunAction(TCommandAction action, TDeckSession& session) const;
    bool SaveImages(TCommandAction action, TDeckSession& session) const;
    bool SavePdf(bool pdfA, TDeckSession& session) const;
    bool SaveGifAnimation(TDeckSession& session) const;
    bool Print(TDeckSession& session) const;
    bool ExportTabletopSimulator(TDeckSession& session) const;
    // A PNG file or a PDF is asked for: the cards' PNG rows are worth making during the build.
    bool TakesPngRows() const;
    // PNG files are asked for as they are stored: worth writing while the cards are drawn.
    bool WritesPlainPngFiles() const;
    // The PNG files prepared as the build stores its cards, when worth it.
    std::unique_ptr<TPreparedCardFiles> PrepareCardFiles(TBuildSteps& steps) const;
    // Where the outputs go: the "/OUTPUT=" folder, else the script's.
    QString OutputFolder() const;

    TCommandLine FCommandLine;
    TChildBuildHandover FHandover;
    // Set for a script of a list: its log goes to the list's run.
    TListRunLog* FListLog = nullptr;
    // While the actions of a built deck run: its PNG files written during the build.
    TPreparedCardFiles* FPreparedFiles = nullptr;
};

}  // namespace tavomir
