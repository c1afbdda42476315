// A deck's store files: saving its card store plain or zipped (one entry "store.tvs") and loading
// either form, recognised by the file's first bytes whatever its extension. The deck takes the
// card count from the result.
#pragma once

#include <QString>

namespace tavomir {

class IRunModule;
class TDMData;

// Empty on success, else the reason; an existing file stays as it was when saving fails.
QString SaveStore(TDMData& store, IRunModule& module, const QString& fileName, bool zipped);

struct TStoreLoadResult {
    bool Loaded = false;  // false also when the file does not exist, which is no error
    int RecordCount = 0;
    QString Error;
};
TStoreLoadResult LoadStore(TDMData& store, IRunModule& module, const QString& fileName);

}  // namespace tavomir
