// Fuzzes the PDF files that LOADPDF draws, MERGEPDF merges and MODULEPDF fills: the file checked,
// its first page rendered by Poppler at a low resolution, its pages merged by QPDF and the merge
// written, and its form fields read. Truncated, damaged, encrypted and deeply nested files must
// each fail with a reason or come through, never crash or hang.
#include "FuzzInput.h"
#include "HeadlessFuzzApp.h"

#include <QBuffer>

#include <numeric>
#include <vector>

#include "platform/PdfFormFields.h"
#include "platform/PdfPageRendering.h"
#include "platform/TPdfMerger.h"

using namespace tavomir;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHeadlessApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pdfFile = fuzz::WriteFuzzFile(QStringLiteral("input.pdf"), data, size);
    if (pdfFile.isEmpty() || !RefusedPdfFile(pdfFile).isEmpty()) return 0;
    (void)RenderPdfPage(pdfFile, 1, 18);
    PdfPageCount(pdfFile);
    TPdfMerger merger;
    const TResult<int> pages = merger.LoadSource(pdfFile);
    if (pages) {
        std::vector<int> all(std::size_t(std::min(pages.Value(), 50)));
        std::iota(all.begin(), all.end(), 1);
        merger.AppendPages(all, 1);
        QBuffer target;
        target.open(QIODevice::WriteOnly);
        merger.Write(target);
    }
    ReadPdfFormFields(pdfFile);
    return 0;
}
