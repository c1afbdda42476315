// The directive checks of the jobs that reach beyond the card: PDF files (SAVEPDF, MERGEPDF,
// MODULEPDF), the card store (STORESAVE, STORELOAD), threads and child runs (THREADS, TAVOMIR,
// COMPARE), batch files (BATCH) and downloads (DOWNLOAD). STORELOAD, BATCH and DOWNLOAD act at
// once; the others record what the end of the build does.
#pragma once

#include <QString>

namespace tavomir {

class TDirectiveChecker;
struct TCheckedLine;

void CheckSavePdf(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckMergePdf(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckModulePdf(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckStoreSave(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckStoreLoad(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckThreads(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckChildRun(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckBatch(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckDownload(TDirectiveChecker& checker, const TCheckedLine& line);
void CheckCompare(TDirectiveChecker& checker, const TCheckedLine& line);

// The extension of the batch files BATCH accepts: shell scripts.
inline constexpr QStringView BatchFileSuffix = u"sh";

}  // namespace tavomir
