// Printing a finished document through the system's print service: on the user's default printer
// without a dialog, or on the printer and with the choices a print dialog made.
#pragma once

#include <QSizeF>
#include <QString>

#include "platform/PrintModuleApi.h"
#include "platform/TResult.h"

namespace tavomir {

// A document the print service took: the printer's name and the job's number there.
struct TPrintJob {
    QString Printer;
    int Job = 0;
};

// The PDF file as one print job of the title on the default printer, on sheets of the size in
// millimetres; why not when there is no printer, the printer refused the job or the print module
// could not be loaded.
TResult<TPrintJob> PrintPdfOnDefaultPrinter(const QString& pdfFile, const QString& title, QSizeF sheetMillimetres);
// The same for a request that may name its printer and carry options.
TResult<TPrintJob> PrintPdf(const TPrintRequest& request);

}  // namespace tavomir
