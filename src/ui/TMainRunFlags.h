// TMainRunFlags: the main window's run flags and script counters as the core reads them: quiet
// mode, the simulator's lock on the deck actions, the single-card build, and the build and
// section counts a script's INFO reads.
#pragma once

#include "deck/host/WindowRoles.h"

namespace tavomir {

struct TMainSettings;

class TMainRunFlags : public IRunModeFlags, public IScriptCounters {
public:
    // The count of builds over all runs lives in the window's settings, which outlive this.
    explicit TMainRunFlags(TMainSettings& settings) : FSettings(settings) {}

    bool IsQuiet() const override { return FQuiet; }
    void SetQuiet(bool quiet) override { FQuiet = quiet; }
    bool IsActionUpdateLocked() const override { return FActionUpdateLocked; }
    void SetActionUpdateLock(bool locked) override { FActionUpdateLocked = locked; }
    bool IsSingleCard() const override { return FSingleCard; }
    void SetSingleCard(bool single) { FSingleCard = single; }

    int RunBuildCount() const override { return FRunBuildCount; }
    int TotalBuildCount() const override;
    // The cycle build's repetition is counted by the tab's session; outside a cycle the script
    // runs once.
    int SectionLoop() const override { return 1; }
    bool KeepImageCreate() const override;
    // One more build in this program run and over all runs.
    void CountBuild();

private:
    TMainSettings& FSettings;
    bool FQuiet = false;
    bool FActionUpdateLocked = false;
    bool FSingleCard = false;
    int FRunBuildCount = 0;
};

}  // namespace tavomir
