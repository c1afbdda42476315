// A deck's store files: saving its card store plain or zipped (one entry "store.tvs") and loading
// either form, recognised by the file's first bytes whatever its extension. The deck takes the
// card count from the result.
#pragma once

#include <QString>

#include "platform/FileResult.h"

namespace tavomir {

class IRunModule;
class TDMData;

// An existing file stays as it was when saving fails.
TFileResult SaveStore(TDMData& store, IRunModule& module, const QString& fileName, bool zipped);

// The number of records loaded, or why none were. A file that does not exist fails without a
// reason: there was nothing to load, which is no error.
TResult<int> LoadStore(TDMData& store, IRunModule& module, const QString& fileName);

}  // namespace tavomir
