// Printing through the print module.
#include "platform/PrintJobs.h"

#include "platform/PrintModuleApi.h"

namespace tavomir {

TResult<TPrintJob> PrintPdfOnDefaultPrinter(const QString& pdfFile, const QString& title, QSizeF sheetMillimetres) {
    const TPrintModuleApi* module = TPrintModule::Api();
    if (!module) return TResult<TPrintJob>::Failed(TPrintModule::Failure());
    const TPrintSubmission submission = module->PrintPdfOnDefaultPrinter(pdfFile, title, sheetMillimetres);
    if (submission.Job == 0) return TResult<TPrintJob>::Failed(submission.Failure);
    return TPrintJob{submission.Printer, submission.Job};
}

}  // namespace tavomir
