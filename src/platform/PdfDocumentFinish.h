// What a painted PDF document gets before it is written out: its author, its exact paper size and
// the compression level of its streams, which the PDF painter cannot set itself. The QPDF module
// does the finishing.
#pragma once

#include <QSizeF>
#include <QString>

namespace tavomir {

struct TPdfFinish {
    // Goes into the document information and, when the document has XMP metadata, into that too.
    QString Author;
    // 0 none, 1 fastest, 2 as painted (zlib's default), 3 maximum; another value counts as 2.
    int CompressionLevel = 2;
    // The paper in points; the painter rounds its pages to whole points. Empty keeps the pages.
    QSizeF PaperPoints;
};

}  // namespace tavomir
