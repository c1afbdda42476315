// The PDF pages module: PDF files opened, measured and rendered through Poppler. Built as a
// module of its own beside the program, so that only runs that read a PDF load Poppler and the
// libraries it needs.
#include <poppler-qt6.h>

#include <memory>

#include "platform/PdfPagesModuleApi.h"

namespace tavomir {

namespace {

Poppler::Document* AsDocument(const void* document) {
    return static_cast<Poppler::Document*>(const_cast<void*>(document));
}

void* Open(const QString& pdfFile) {
    std::unique_ptr<Poppler::Document> document = Poppler::Document::load(pdfFile);
    if (!document || document->isLocked()) return nullptr;
    return document.release();
}

int PageCount(const void* document) { return AsDocument(document)->numPages(); }

QSizeF PageSize(const void* document, int pageIndex) {
    const std::unique_ptr<Poppler::Page> page = AsDocument(document)->page(pageIndex);
    return page ? page->pageSizeF() : QSizeF();
}

QImage Render(void* document, int pageIndex, int dpi) {
    Poppler::Document* pdf = AsDocument(document);
    const std::unique_ptr<Poppler::Page> page = pdf->page(pageIndex);
    if (!page) return {};
    pdf->setRenderHint(Poppler::Document::Antialiasing);
    pdf->setRenderHint(Poppler::Document::TextAntialiasing);
    return page->renderToImage(dpi, dpi);
}

void Close(void* document) { delete AsDocument(document); }

const TPdfPagesModuleApi Table{PdfPagesModuleVersion, &Open, &PageCount, &PageSize, &Render, &Close};

}  // namespace

}  // namespace tavomir

extern "C" Q_DECL_EXPORT const void* TavomirPdfPagesModule() { return &tavomir::Table; }
