// The PDF files a build renders pages from, each opened once.
#pragma once

#include <QString>

#include <memory>

#include "platform/TOpenedPdf.h"
#include "platform/TFilesByStamp.h"

namespace tavomir {

// Shared by the card workers of a build (it locks itself) and emptied when a build starts and
// when it ends, so that the next build reads every file anew. A file whose size, place or times
// on disk changed while the build ran is opened again. The few files used last stay open: a deck
// drawing a page of a different file on every card holds no more.
class TOpenedPdfFiles {
public:
    // The file opened for this build; one that is not there is not kept.
    std::shared_ptr<TOpenedPdf> Find(const QString& pdfFile);
    void Clear();

private:
    TFilesByStamp<TOpenedPdf> FFiles{8};
};

}  // namespace tavomir
