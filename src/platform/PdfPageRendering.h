// One page of a PDF file rendered to a picture: in this process through Poppler, or by the
// Ghostscript program the settings name; and the number of pages Poppler finds in a PDF.
#pragma once

#include <QImage>
#include <QString>

#include "platform/ProcessRunner.h"
#include "platform/TResult.h"

namespace tavomir {

// Page numbers count from 1. The picture is opaque RGB32 at the resolution in dots per inch,
// horizontally and vertically alike. The failure says why there is none: a file that does not
// open, a page past the document's end, a page over the pixel budget, a rendering that failed.
TResult<QImage> RenderPdfPage(const QString& pdfFile, int pageNumber, int dpi);

// The pages of the PDF file; 0 for a missing file, one that is no regular file, or one that does
// not open (damaged, locked by a password).
int PdfPageCount(const QString& pdfFile);

// The same through Ghostscript, run from an argument vector with its safe mode on. Its bitmap goes
// to a file of the run's private temporary folder, which is read and deleted. Cancelled when the
// wait was cancelled; failed when the program wrote no readable bitmap.
TResult<QImage> RenderPdfPageWithGhostscript(const QString& ghostscriptProgram, const QString& pdfFile,
                                             int pageNumber, int dpi, const TProcessWait& wait);

}  // namespace tavomir
