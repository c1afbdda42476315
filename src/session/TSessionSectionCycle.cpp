// TSessionSectionCycle: the cycle build of a deck's sections, run by its session.
#include "session/TSessionSectionCycle.h"

#include "deck/TDeck.h"

namespace tavomir {

// A section that does not validate, build or write its outputs fails the cycle, which goes on with
// the next.
void TSessionSectionCycle::ValidateAndBuild() {
    const TSessionValidation validation = FSession.Validate(FScript.ScriptLines().join(u'\n'));
    TSessionBuild build;
    if (validation.Valid) build = validation.Build ? *validation.Build : FSession.Build(FBuild);
    FOutcome.LastBuild = build;
    if (!validation.Valid || !build.IsComplete()) FOutcome.AllBuilt = false;
}

void TSessionSectionCycle::SetCycleBuildRunning(bool running) { FSession.Deck().Flow().CycleBuildRunning = running; }

QString TSessionSectionCycle::ScriptFileName() const { return FSession.Deck().Document().FileName; }

QString TSessionSectionCycle::WorkFolder() const { return FSession.Deck().Document().WorkFolder; }

void TSessionSectionCycle::ShowMessage(const QString& text) {
    FOutcome.Messages.append(text);
    FOutcome.AllBuilt = false;
}

}  // namespace tavomir
