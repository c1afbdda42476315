// The PDF files a build renders pages from, each opened once.
#include "platform/TOpenedPdfFiles.h"

namespace tavomir {

std::shared_ptr<TOpenedPdf> TOpenedPdfFiles::Find(const QString& pdfFile) {
    const std::optional<TFileStamp> stamp = ReadFileStamp(pdfFile);
    if (!stamp) return std::make_shared<TOpenedPdf>(pdfFile);
    return FFiles.FindOrMake(pdfFile, *stamp, [&pdfFile] { return std::make_shared<TOpenedPdf>(pdfFile); });
}

void TOpenedPdfFiles::Clear() { FFiles.Clear(); }

}  // namespace tavomir
