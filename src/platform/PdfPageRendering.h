// One page of a PDF file rendered to a picture: in this process through Poppler, or by the
// Ghostscript program the settings name; and the number of pages Poppler finds in a PDF.
#pragma once

#include <QImage>
#include <QString>

#include "platform/ProcessRunner.h"
#include "platform/TResult.h"

namespace tavomir {

// The largest PDF file read (LOADPDF, MERGEPDF): far more than a deck's printed PDF, and a file
// of 2 GB would hold a run for minutes.
constexpr qint64 MaxPdfFileSize = qint64(512) << 20;

// Why a PDF file is not read: "PDF file <name> not found", or refused as no regular file (a FIFO
// would block for ever, a device never ends), as empty (files under /proc claim no size and go
// on for gigabytes) or as larger than MaxPdfFileSize; empty when it may be read.
QString RefusedPdfFile(const QString& pdfFile);

// Page numbers count from 1. The picture is opaque RGB32 at the resolution in dots per inch,
// horizontally and vertically alike. The failure says why there is none: a file refused, one
// that does not open (damaged, not a PDF, locked by a password: "PDF file <name> corrupted"), a
// page past the document's end, a page over the pixel budget, a page refused before it is drawn
// (nesting too deep, or inflating to more drawing instructions than any real page holds), a
// rendering that failed. Opens the file for this page alone: a build opens each file once
// (TOpenedPdfFiles).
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
