// The functions of the print module ("tavomir-print.so"), which hands documents to the system's
// print service (CUPS); loaded by the first print of the run.
#pragma once

#include <QSizeF>
#include <QString>

#include "platform/OptionalModule.h"

namespace tavomir {

constexpr int PrintModuleVersion = 1;

// What the print service made of a document: the printer it went to and the job number it got
// there, or why it printed nothing (no printer, a job the printer refused).
struct TPrintSubmission {
    QString Printer;
    int Job = 0;  // 0: nothing was printed
    QString Failure;
};

struct TPrintModuleApi {
    static constexpr const char* FileName = "tavomir-print.so";
    static constexpr const char* Entry = "TavomirPrintModule";

    int Version = PrintModuleVersion;  // first, where the loader looks for it
    // The PDF file printed on the user's default printer as one job of the title, on sheets of the
    // size in millimetres (either way round).
    TPrintSubmission (*PrintPdfOnDefaultPrinter)(const QString& pdfFile, const QString& title, QSizeF sheetMillimetres) = nullptr;
};

// Loaded by the first print of the run.
using TPrintModule = TOptionalModule<TPrintModuleApi>;

}  // namespace tavomir
