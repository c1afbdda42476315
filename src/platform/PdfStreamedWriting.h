// The painted PDF documents of the program finished and written object by object, straight from
// the painted file: only the file's table of offsets and the new numbers of its objects are held,
// so a deck of any length writes its document in the same memory. The document written is the
// one the QPDF module writes, byte for byte (its ID apart); a document or a finish this writer
// does not know (an author to set, level 0, a file of another make) is left to the module.
#pragma once

#include <QIODevice>
#include <QString>

#include <vector>

#include "platform/PdfDocumentFinish.h"
#include "platform/PdfPackedImages.h"

namespace tavomir {

enum class TStreamedPdfOutcome {
    Written,
    Failed,      // the target refused a write, a marker names no image, or rows could not be had
    NotHandled,  // nothing was written: the module is to write this one
};

TStreamedPdfOutcome WritePdfStreamed(const QString& paintedFile, const std::vector<TPdfPackedImageSource>& images,
                                     QIODevice& target, const TPdfFinish& finish);

}  // namespace tavomir
