// TBatchSectionCycle: a batch run's cycle build over its script text.
#include "app/TBatchSectionCycle.h"

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "deck/host/THeadlessMainWindow.h"
#include "engine/TEngine.h"
#include "platform/TextLines.h"

namespace tavomir {

// Runs a section cycle over a private copy of the script's lines: line replacements collect in
// that copy, and each validate-and-build pass joins them and takes the whole text through the
// engine. The engine, deck and main window are held by reference, so they must outlive this
// object.
TBatchSectionCycle::TBatchSectionCycle(TEngine& engine, TDeck& deck, THeadlessMainWindow& mainWindow,
                                       const QString& scriptText, std::function<bool()> buildValidated)
    : FEngine(engine),
      FDeck(deck),
      FMainWindow(mainWindow),
      FLines(SplitScriptLines(scriptText)),
      FBuildValidated(std::move(buildValidated)) {}

void TBatchSectionCycle::ReplaceScriptLine(int index, const QString& text) {
    // With three lines, 0 to 2 are replaced; -1 or 3 changes nothing and leaves the modified mark
    // alone.
    if (index < 0 || index >= FLines.size()) return;
    FLines[index] = text;
    FDeck.SetModified(true);
}

TCommentStyle TBatchSectionCycle::CommentStyle() const { return FDeck.Run().Comments; }

void TBatchSectionCycle::SetSectionCycle(int repetition) { FMainWindow.SetSectionLoop(repetition); }

void TBatchSectionCycle::ValidateAndBuild() {
    const QString text = FLines.join(u'\n');
    FMainWindow.SetCurrentEditorText(text);
    FEngine.ValidateDeck(FDeck, text);
    // An invalid deck short-circuits here, so the build callback never sees it.
    const bool built = FDeck.Document().Valid && FBuildValidated();
    // Only ever cleared here: a later section that builds does not hide an earlier failure.
    if (!built) FAllBuilt = false;
}

void TBatchSectionCycle::ClearSavedFiles() { FMainWindow.ClearSavedFiles(); }

QStringList TBatchSectionCycle::SavedFiles() const { return FMainWindow.SavedFiles(); }

void TBatchSectionCycle::SetCycleBuildRunning(bool running) { FDeck.Flow().CycleBuildRunning = running; }

QString TBatchSectionCycle::ScriptFileName() const { return FDeck.Document().FileName; }

QString TBatchSectionCycle::WorkFolder() const { return FDeck.Document().WorkFolder; }

void TBatchSectionCycle::ShowMessage(const QString& text) {
    FEngine.Log().AddMessage(text);
    // A message counts as a failure, even when each build succeeded.
    FAllBuilt = false;
}

}  // namespace tavomir
