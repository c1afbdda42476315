// One PDF file opened for the pages a build renders from it.
#pragma once

#include <QImage>
#include <QString>

#include <map>
#include <mutex>

#include "platform/TResult.h"

namespace tavomir {

// Poppler's document and QPDF's checks of its pages, each opened the first time a page is asked
// for and kept until the object goes: a document of 30,000 pages took a second to open, on every
// card that drew one of its pages. A page's check is made once. The object may be shared by
// threads: one renders at a time, as neither library allows two at once on one document.
class TOpenedPdf {
public:
    explicit TOpenedPdf(QString pdfFile);
    ~TOpenedPdf();
    TOpenedPdf(const TOpenedPdf&) = delete;
    TOpenedPdf& operator=(const TOpenedPdf&) = delete;

    // What RenderPdfPage and PdfPageCount promise (PdfPageRendering.h).
    TResult<QImage> RenderPage(int pageNumber, int dpi);
    int PageCount();

private:
    // Under the lock.
    void Open();
    QString PageProblem(int pageIndex);

    std::mutex FLock;
    QString FFile;
    bool FOpened = false;
    QString FRefused;            // why the file is not read at all
    void* FDocument = nullptr;   // Poppler's, through the PDF pages module
    bool FChecksOpened = false;
    void* FChecks = nullptr;     // QPDF's, through the QPDF module
    std::map<int, QString> FPageProblems;  // by page index, empty for a page that may be rendered
};

}  // namespace tavomir
