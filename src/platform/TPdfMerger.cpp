// TPdfMerger through QPDF: the sources stay open until the result is written, because QPDF copies
// a foreign page's objects only then.
#include "platform/TPdfMerger.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>

#include <exception>

#include "platform/TPdfDevicePipeline.h"

namespace tavomir {

struct TPdfMerger::TDocuments {
    QPDF Result;
    std::vector<std::unique_ptr<QPDF>> Sources;
    std::vector<QPDFPageObjectHelper> SourcePages;
    int PageCount = 0;
};

TPdfMerger::TPdfMerger() : FDocuments(std::make_unique<TDocuments>()) { FDocuments->Result.emptyPDF(); }

TPdfMerger::~TPdfMerger() = default;

TResult<int> TPdfMerger::LoadSource(const QString& fileName) {
    FDocuments->SourcePages.clear();
    try {
        auto source = std::make_unique<QPDF>();
        source->setSuppressWarnings(true);
        source->processFile(QFile::encodeName(fileName).constData());
        FDocuments->SourcePages = QPDFPageDocumentHelper(*source).getAllPages();
        FDocuments->Sources.push_back(std::move(source));
    } catch (const std::exception& error) {
        FDocuments->SourcePages.clear();
        return TResult<int>::Failed(QString::fromLocal8Bit(error.what()));
    }
    return static_cast<int>(FDocuments->SourcePages.size());
}

void TPdfMerger::AppendPages(const std::vector<int>& pages, int quarterTurns) {
    QPDFPageDocumentHelper result(FDocuments->Result);
    const int sourceCount = static_cast<int>(FDocuments->SourcePages.size());
    for (const int page : pages) {
        if (page < 1 || page > sourceCount) continue;
        // QPDF copies the page from its document, or copies it once more when it is in already.
        result.addPage(FDocuments->SourcePages[std::size_t(page) - 1], false);
        ++FDocuments->PageCount;
        if (quarterTurns % 4 != 0) result.getAllPages().back().rotatePage(90 * (quarterTurns % 4), true);
    }
}

int TPdfMerger::PageCount() const { return FDocuments->PageCount; }

bool TPdfMerger::Write(QIODevice& target) {
    try {
        TPdfDevicePipeline output(target);
        QPDFWriter writer(FDocuments->Result);
        writer.setOutputPipeline(&output);
        writer.write();
        return !output.Failed();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tavomir
