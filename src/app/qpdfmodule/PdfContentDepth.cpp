// How deep a page's content nests its saved graphics states, asked before the page is rendered:
// the renderer copies its whole drawing state on every "q", so the nesting is bounded first.
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <QFile>

#include <exception>

#include "app/qpdfmodule/TContentDepthPipeline.h"

namespace tavomir::qpdfmodule {

namespace {

// Real pages save and restore their state a few dozen levels deep at most.
constexpr std::size_t MaxPdfContentDepth = 1000;

}  // namespace

QString PdfPageContentProblem(const QString& fileName, int pageIndex) {
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processFile(QFile::encodeName(fileName).constData());
        if (const QString problem = PdfNestingProblem(pdf); !problem.isEmpty()) return problem;
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pageIndex < 0 || std::size_t(pageIndex) >= pages.size()) return {};
        TContentDepthPipeline depth(MaxPdfContentDepth);
        pages[std::size_t(pageIndex)].pipeContents(&depth);
        if (depth.TooDeep())
            return QStringLiteral("page %1 nests its saved drawing states more than %2 levels deep")
                .arg(pageIndex + 1)
                .arg(MaxPdfContentDepth);
    } catch (const std::exception&) {
        // What QPDF cannot read is left to the renderer, which says whether it draws.
    }
    return {};
}

}  // namespace tavomir::qpdfmodule
