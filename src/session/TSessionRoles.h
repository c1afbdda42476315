// TSessionRoles: the roles a session hands each of its steps: those its owner plays (the main
// window's adapters, batch mode's headless window, a test's recording one), with the tab's range
// in place of the range boxes, the repetition of the section cycle in hand among the script
// counters, and a note of every file the steps saved, which a cycle merges.
#pragma once

#include <QStringList>

#include <optional>

#include "deck/host/WindowRoles.h"

namespace tavomir {

class TSessionRoles : public IScriptCounters, public IBuildProgress {
public:
    explicit TSessionRoles(const TWindowRoles& owner) : FOwner(owner) {}
    TSessionRoles(const TSessionRoles&) = delete;
    TSessionRoles& operator=(const TSessionRoles&) = delete;

    const TWindowRoles& Owner() const { return FOwner; }
    // The roles of one step, whose range boxes are the range given.
    TWindowRoles ForStep(IRangeBoxes& range);

    // The repetition the cycle builds, which INFO reads as B; until a cycle sets one, the owner's.
    void SetSectionLoop(int loop) { FSectionLoop = loop; }
    // The files saved since the list was last cleared, in the order they were saved.
    const QStringList& SavedFiles() const { return FSavedFiles; }
    void ClearSavedFiles() { FSavedFiles.clear(); }

    int RunBuildCount() const override;
    int TotalBuildCount() const override;
    int SectionLoop() const override;
    bool KeepImageCreate() const override;

    void SetBuildBusy(bool busy, bool cancellable) override;
    void EnableLiveControls(bool enabled) override;
    void SetProgress(TProgressBar bar, int position, int maximum) override;
    void ShowProgress(TProgressBar bar, bool shown) override;
    void ShowZipProgress(bool shown) override;
    void ProcessMessages() override;
    void AddSavedFile(const QString& fileName) override;

private:
    TWindowRoles FOwner;
    std::optional<int> FSectionLoop;
    QStringList FSavedFiles;
};

}  // namespace tavomir
