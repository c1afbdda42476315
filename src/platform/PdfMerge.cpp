// Merging PDF files, every page of each in turn.
#include "platform/PdfMerge.h"

#include <QFileInfo>

#include <numeric>
#include <vector>

#include "platform/TCheckedSaveFile.h"
#include "platform/TPdfMerger.h"

namespace tavomir {

// All sources are loaded before the target is opened, so a missing or unreadable one returns with
// no output begun.
TFileResult MergePdfDocuments(const QStringList& sources, const QString& target) {
    TPdfMerger merger;
    for (const QString& source : sources) {
        if (!QFileInfo(source).isFile()) return TFileResult::Failed(QStringLiteral("PDF file <%1> not found").arg(source));
        const TResult<int> pages = merger.LoadSource(source);
        if (!pages) return TFileResult::Failed(QStringLiteral("PDF file <%1> not read: %2").arg(source, pages.Reason()));
        std::vector<int> all(std::size_t(pages.Value()));
        // Page numbers start at 1: a source of three pages gives 1, 2, 3.
        std::iota(all.begin(), all.end(), 1);
        merger.AppendPages(all, 0);
    }
    TCheckedSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return TFileResult::Failed(QStringLiteral("<%1> not written: %2").arg(target, file.errorString()));
    if (!merger.Write(file)) {
        // The partial document is dropped, so it cannot take the place of an old target.
        file.cancelWriting();
        return TFileResult::Failed(QStringLiteral("<%1> not written").arg(target));
    }
    // Replacing the target can still fail, so the outcome of the commit is the outcome of the
    // merge.
    return file.CommitChecked();
}

}  // namespace tavomir
