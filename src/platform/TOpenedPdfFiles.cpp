// The PDF files a build renders pages from, each opened once.
#include "platform/TOpenedPdfFiles.h"

#include <algorithm>

namespace tavomir {

std::shared_ptr<TOpenedPdf> TOpenedPdfFiles::Find(const QString& pdfFile) {
    const std::optional<TFileStamp> stamp = ReadFileStamp(pdfFile);
    if (!stamp) return std::make_shared<TOpenedPdf>(pdfFile);
    const std::lock_guard lock(FLock);
    const auto found = std::find_if(FEntries.begin(), FEntries.end(),
                                    [&pdfFile](const TEntry& entry) { return entry.FileName == pdfFile; });
    TEntry entry = found != FEntries.end() && found->Stamp == *stamp
                       ? *found
                       : TEntry{pdfFile, *stamp, std::make_shared<TOpenedPdf>(pdfFile)};
    if (found != FEntries.end()) FEntries.erase(found);
    if (FEntries.size() == MaxFiles) FEntries.pop_back();
    FEntries.insert(FEntries.begin(), entry);
    return entry.File;
}

void TOpenedPdfFiles::Clear() {
    const std::lock_guard lock(FLock);
    FEntries.clear();
}

}  // namespace tavomir
