// The documents of a merge through QPDF, in the QPDF module: the sources stay open until the
// result is written, because QPDF copies a foreign page's objects only then.
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>

#include <algorithm>
#include <exception>
#include <limits>

#include "app/qpdfmodule/TPdfDevicePipeline.h"

namespace tavomir::qpdfmodule {

namespace {

struct TDocuments {
    QPDF Result;
    std::vector<std::unique_ptr<QPDF>> Sources;
    std::vector<QPDFPageObjectHelper> SourcePages;
    int PageCount = 0;
};

TDocuments* AsDocuments(void* merger) { return static_cast<TDocuments*>(merger); }

// The pages the document's page tree says it holds, read without walking the tree: a source of
// a million pages is refused before its tree is built in memory. 0 when the count is missing.
long long ClaimedPageCount(QPDF& pdf) {
    QPDFObjectHandle count = pdf.getRoot().getKey("/Pages").getKey("/Count");
    return count.isInteger() ? count.getIntValue() : 0;
}

}  // namespace

void* NewMerger() {
    auto documents = std::make_unique<TDocuments>();
    documents->Result.emptyPDF();
    return documents.release();
}

void DeleteMerger(void* merger) { delete AsDocuments(merger); }

TResult<int> LoadMergerSource(void* merger, const QString& fileName, int maxPages) {
    TDocuments* documents = AsDocuments(merger);
    documents->SourcePages.clear();
    try {
        auto source = std::make_unique<QPDF>();
        source->setSuppressWarnings(true);
        source->processFile(QFile::encodeName(fileName).constData());
        if (const long long claimed = ClaimedPageCount(*source); claimed > maxPages)
            return static_cast<int>(std::min<long long>(claimed, std::numeric_limits<int>::max()));
        if (const QString problem = PdfNestingProblem(*source); !problem.isEmpty()) return TResult<int>::Failed(problem);
        documents->SourcePages = QPDFPageDocumentHelper(*source).getAllPages();
        documents->Sources.push_back(std::move(source));
    } catch (const std::exception& error) {
        documents->SourcePages.clear();
        return TResult<int>::Failed(QString::fromLocal8Bit(error.what()));
    }
    return static_cast<int>(documents->SourcePages.size());
}

void AppendMergerPages(void* merger, const std::vector<int>& pages, int quarterTurns) {
    TDocuments* documents = AsDocuments(merger);
    QPDFPageDocumentHelper result(documents->Result);
    const int sourceCount = static_cast<int>(documents->SourcePages.size());
    for (const int page : pages) {
        if (page < 1 || page > sourceCount) continue;
        // QPDF copies the page from its document, or copies it once more when it is in already.
        result.addPage(documents->SourcePages[std::size_t(page) - 1], false);
        ++documents->PageCount;
        if (quarterTurns % 4 != 0) result.getAllPages().back().rotatePage(90 * (quarterTurns % 4), true);
    }
}

int MergerPageCount(const void* merger) { return static_cast<const TDocuments*>(merger)->PageCount; }

bool WriteMerger(void* merger, QIODevice& target) {
    TDocuments* documents = AsDocuments(merger);
    try {
        TPdfDevicePipeline output(target);
        QPDFWriter writer(documents->Result);
        writer.setOutputPipeline(&output);
        writer.write();
        return !output.Failed();
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace tavomir::qpdfmodule
