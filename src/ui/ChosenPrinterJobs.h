// Pages printed on the printer a print dialog chose, as a job the program hands to the print
// service itself: Qt's own printing to the service drops the service's answer, so a job the
// printer refused went nowhere without a word.
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <functional>

#include "platform/PrintJobs.h"

class QPrinter;

namespace tavomir {

// Whether a print preview paints on the printer for its pictures of the pages, rather than for
// paper: the preview hands its paint requests the very printer it prints on.
bool IsPreviewPainting(QPrinter& printer);

// The choices of the print dialog as options of the print service: the copies and their
// collation, the sides, and what the dialog set for the service itself (pages, pages per sheet,
// the printer's own settings).
QList<QPair<QByteArray, QByteArray>> ChosenJobOptions(QPrinter& chosen);

// What the paint call draws on a PDF of the chosen printer's page layout (false when it could
// not paint), printed as one job of the printer's document name on the printer chosen with the
// dialog's choices; the printer and job, or why nothing was printed.
TResult<TPrintJob> PrintOnChosenPrinter(QPrinter& chosen, const std::function<bool(QPrinter&)>& paint);
// The same on a PDF printer of the caller's own kind, which this sets up as the chosen printer is
// set up: a printer that paints by itself (the editor's) paints only on its own pages.
TResult<TPrintJob> PrintOnChosenPrinter(QPrinter& chosen, QPrinter& pdf, const std::function<bool(QPrinter&)>& paint);

}  // namespace tavomir
