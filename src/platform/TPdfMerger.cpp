// TPdfMerger: the merge is kept and done by the QPDF module.
#include "platform/TPdfMerger.h"

#include "platform/QpdfModuleApi.h"

#include <algorithm>

#include "platform/PdfPageRendering.h"

namespace tavomir {

// Owns the module's merger, so that dropping the TPdfMerger deletes it through the same module
// that made it.
struct TPdfMerger::TDocuments {
    void* Merger = nullptr;  // the module's; null when the module could not be loaded
    ~TDocuments() {
        if (Merger) TQpdfModule::Api()->DeleteMerger(Merger);
    }
};

TPdfMerger::TPdfMerger() : FDocuments(std::make_unique<TDocuments>()) {
    if (const TQpdfModuleApi* api = TQpdfModule::Api()) FDocuments->Merger = api->NewMerger();
}

// Defined here because the unique_ptr needs the complete TDocuments to delete it.
TPdfMerger::~TPdfMerger() = default;

TResult<int> TPdfMerger::LoadSource(const QString& fileName, int maxPages) {
    if (const QString refused = RefusedPdfFile(fileName); !refused.isEmpty()) return TResult<int>::Failed(refused);
    if (!FDocuments->Merger) return TResult<int>::Failed(TQpdfModule::Failure());
    // With 99,990 pages merged and 100,000 allowed, the room is 10, and a source of 12 pages fails
    // below. Never negative, even when maxPages is under the count already merged.
    const int room = std::max(0, maxPages - PageCount());
    TResult<int> pages = TQpdfModule::Api()->LoadMergerSource(FDocuments->Merger, fileName, room);
    if (pages && pages.Value() > room)
        return TResult<int>::Failed(QStringLiteral("PDF file <%1> has %2 pages: with the %3 merged before, more than the %4 allowed")
                                        .arg(fileName)
                                        .arg(pages.Value())
                                        .arg(PageCount())
                                        .arg(maxPages));
    return pages;
}

// Without the module this does nothing and reports nothing; LoadSource and Write are where the
// caller learns of it.
void TPdfMerger::AppendPages(const std::vector<int>& pages, int quarterTurns) {
    if (FDocuments->Merger) TQpdfModule::Api()->AppendMergerPages(FDocuments->Merger, pages, quarterTurns);
}

int TPdfMerger::PageCount() const { return FDocuments->Merger ? TQpdfModule::Api()->MergerPageCount(FDocuments->Merger) : 0; }

// False without a merger, before the module is asked for anything.
bool TPdfMerger::Write(QIODevice& target) { return FDocuments->Merger && TQpdfModule::Api()->WriteMerger(FDocuments->Merger, target); }

}  // namespace tavomir
