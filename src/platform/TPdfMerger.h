// TPdfMerger: a new PDF document put together from pages of other PDF files, each page turned by
// quarter turns as it is added.
#pragma once

#include <QString>

#include <memory>
#include <vector>

#include "platform/TResult.h"

class QIODevice;

namespace tavomir {

// The pages of one merged document: thousands of cards' worth many times over.
constexpr int MaxMergedPdfPages = 100'000;

class TPdfMerger {
public:
    TPdfMerger();
    ~TPdfMerger();
    TPdfMerger(const TPdfMerger&) = delete;
    TPdfMerger& operator=(const TPdfMerger&) = delete;

    // Reads a source document, whose pages AppendPages takes until the next source; its page
    // count, or why it could not be read. A file that is no PDF fails at once: nothing waits; a
    // FIFO, a device, an empty or too large file is refused before it is opened, and a source
    // whose pages would take the merge past maxPages is refused, before its page tree is walked
    // when the document's own page count says so.
    TResult<int> LoadSource(const QString& fileName, int maxPages = MaxMergedPdfPages);
    // Appends the pages of the last source (1-based; numbers outside it are passed over), each
    // turned clockwise by the quarter turns on top of its own rotation. A page may come twice.
    void AppendPages(const std::vector<int>& pages, int quarterTurns);
    int PageCount() const;
    // The document written to the target; false when it could not be made or the target refused a
    // write.
    bool Write(QIODevice& target);

private:
    struct TDocuments;
    std::unique_ptr<TDocuments> FDocuments;
};

}  // namespace tavomir
