// What the output adds to a build: the executors of SAVE, CMYK and PNGCOMP, and the steps that
// zip the saved files and delete the temporary ones.
#pragma once

namespace tavomir {

class TDirectiveExecutors;
class TLog;
struct TBuildSteps;

void RegisterOutputExecutors(TDirectiveExecutors& executors);
// The steps log their failures in the log, which must outlive the build.
void AddOutputSteps(TBuildSteps& steps, TLog& log);

}  // namespace tavomir
