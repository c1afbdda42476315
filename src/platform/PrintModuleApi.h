// The functions of the print module ("tavomir-print.so"), which hands documents to the system's
// print service (CUPS); loaded by the first print of the run.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QSizeF>
#include <QString>

#include "platform/OptionalModule.h"

namespace tavomir {

constexpr int PrintModuleVersion = 2;

// A PDF file to print as one job of the title, on sheets of the size in millimetres (either way
// round), on the printer of the name ("name/instance" for one of its instances) or, without one,
// on the user's default printer. The options (a print dialog's copies, sides and the print
// service's own choices) go after the printer's own and the sheet's, as their names and values.
struct TPrintRequest {
    QString PdfFile;
    QString Title;
    QSizeF SheetMillimetres;
    QString Printer;
    QList<QPair<QByteArray, QByteArray>> Options;
};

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
    // The request's file printed as one job.
    TPrintSubmission (*PrintPdf)(const TPrintRequest& request) = nullptr;
};

// Loaded by the first print of the run.
using TPrintModule = TOptionalModule<TPrintModuleApi>;

}  // namespace tavomir
