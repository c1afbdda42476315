// TDeckSession: the cycle build of the sections and the automatic layouts.
#include "session/TDeckSession.h"

#include "engine/TEngine.h"
#include "session/TSessionSectionCycle.h"

namespace tavomir {

// Runs a deck's section cycle over a host that lives just for the call, so its outcome is returned
// by value, and runs the automatic layout with this step's roles, refreshing the window afterwards
// whether or not a laid out text came back.
TSessionCycle TDeckSession::RunSectionCycle(TSectionList& sections, ISectionScriptHost& script,
                                            TSectionCycleOptions options, const TBuildOptions& build) {
    TSessionSectionCycle host(*this, script, build);
    TSectionCycle(sections, host, options).Run();
    return host.Outcome();
}

std::optional<QString> TDeckSession::RunAutomaticLayout(const QString& scriptText, const QString& visualOptions,
                                                        TAutoLayout layout) {
    std::optional<QString> laidOut = tavomir::RunAutomaticLayout(FEngine, FDeck, scriptText, visualOptions, layout,
                                                                 StepRoles());
    RefreshWindow();
    return laidOut;
}

}  // namespace tavomir
