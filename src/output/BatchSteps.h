// The BATCH files of a build: those registered with "S", "C" and "E" run at the build's start,
// after each card and at its end.
#pragma once

namespace tavomir {

class TLog;
struct TBuildSteps;

// The log must outlive the build.
void AddBatchSteps(TBuildSteps& steps, TLog& log);

}  // namespace tavomir
