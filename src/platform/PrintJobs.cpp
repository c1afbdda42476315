// Printing through the print module.
#include "platform/PrintJobs.h"

namespace tavomir {

// Both ways of printing end in one call into the print module; a module that did not load and a
// job number of 0 each become a failed result with its own text.
TResult<TPrintJob> PrintPdf(const TPrintRequest& request) {
    const TPrintModuleApi* module = TPrintModule::Api();
    if (!module) return TResult<TPrintJob>::Failed(TPrintModule::Failure());
    const TPrintSubmission submission = module->PrintPdf(request);
    if (submission.Job == 0) return TResult<TPrintJob>::Failed(submission.Failure);
    return TPrintJob{submission.Printer, submission.Job};
}

TResult<TPrintJob> PrintPdfOnDefaultPrinter(const QString& pdfFile, const QString& title, QSizeF sheetMillimetres) {
    TPrintRequest request;
    request.PdfFile = pdfFile;
    request.Title = title;
    request.SheetMillimetres = sheetMillimetres;
    // Printer is left empty, and that alone selects the default printer.
    return PrintPdf(request);
}

}  // namespace tavomir
