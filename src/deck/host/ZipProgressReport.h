// The zip layer's progress handed to the zip meters of the window that shows the progress.
#pragma once

#include "platform/ZipArchive.h"

namespace tavomir {

class IBuildProgress;

// Reports in whole percent to the progress's zip meters; no report at all for a progress without
// meters (a run without a window) or without a progress.
TZipProgressReport ZipProgressReport(IBuildProgress* progress);

}  // namespace tavomir
