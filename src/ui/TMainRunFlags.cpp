// TMainRunFlags: the run flags and script counters of the main window.
#include "ui/TMainRunFlags.h"

#include "ui/TMainSettings.h"

namespace tavomir {

int TMainRunFlags::TotalBuildCount() const { return FSettings.RunGlobal; }

bool TMainRunFlags::KeepImageCreate() const { return FSettings.KeepImageCreate; }

void TMainRunFlags::CountBuild() {
    ++FRunBuildCount;
    ++FSettings.RunGlobal;
}

}  // namespace tavomir
