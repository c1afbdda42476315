// TSessionSectionCycle: what the cycle build of a deck's sections runs on: the script's lines,
// kept by whoever holds them (the window's editor, a batch run's text in memory), and the deck's
// session, which validates and builds each section and notes the files the builds save. The one
// host of TSectionCycle for the window and for batch mode.
#pragma once

#include <QStringList>

#include "output/ISectionCycleHost.h"
#include "session/TDeckSession.h"

namespace tavomir {

class TSessionSectionCycle : public ISectionCycleHost {
public:
    // build: what each section's build is given.
    TSessionSectionCycle(TDeckSession& session, ISectionScriptHost& script, TBuildOptions build)
        : FSession(session), FScript(script), FBuild(std::move(build)) {}

    QStringList ScriptLines() const override { return FScript.ScriptLines(); }
    void ReplaceScriptLine(int index, const QString& text) override { FScript.ReplaceScriptLine(index, text); }
    TCommentStyle CommentStyle() const override { return FScript.CommentStyle(); }
    void SetSectionCycle(int repetition) override { FSession.SetSectionLoop(repetition); }
    // The lines as they now stand validated, and built unless the validation built them already.
    void ValidateAndBuild() override;
    void ClearSavedFiles() override { FSession.ClearSavedFiles(); }
    QStringList SavedFiles() const override { return FSession.SavedFiles(); }
    void SetCycleBuildRunning(bool running) override;
    QString ScriptFileName() const override;
    QString WorkFolder() const override;
    // Kept for the caller to show; a cycle with something to say did not go well.
    void ShowMessage(const QString& text) override;

    const TSessionCycle& Outcome() const { return FOutcome; }

private:
    TDeckSession& FSession;
    ISectionScriptHost& FScript;
    TBuildOptions FBuild;
    TSessionCycle FOutcome;
};

}  // namespace tavomir
