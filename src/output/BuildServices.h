// Everything a build of this program can call on: the executors of every directive that acts while
// a card is built, and the steps the subsystems above the build driver provide.
#pragma once

namespace tavomir {

class TLog;
class TDirectiveExecutors;
struct TBuildSteps;

// Fills the table and the steps the same way for batch runs and the windows.
void RegisterBuildServices(TDirectiveExecutors& executors, TBuildSteps& steps, TLog& log);

}  // namespace tavomir
