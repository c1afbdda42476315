// Printing a built deck straight to the default printer, without a dialog: the pages the PDF
// output lays out, handed to the system's print service as one job.
#pragma once

#include <QString>

#include "platform/PrintJobs.h"
#include "platform/TResult.h"

namespace tavomir {

class TDeck;

// The deck's pages as one print job of the title on the default printer, page for page as its
// PDF. A card wider than the page is printed cut at the paper's edge; a card higher than the
// page prints nothing. The printer and job, or why nothing was printed.
TResult<TPrintJob> PrintDeckDirect(TDeck& deck, const QString& title);

}  // namespace tavomir
