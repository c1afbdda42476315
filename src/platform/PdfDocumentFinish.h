// What a painted PDF document gets before it is written out: its author, its exact paper size and
// the compression level of its streams, which the PDF painter cannot set itself.
#pragma once

#include <QSizeF>
#include <QString>

#include <memory>

class QPDF;
class QPDFWriter;

namespace tavomir {

struct TPdfFinish {
    // Goes into the document information and, when the document has XMP metadata, into that too.
    QString Author;
    // 0 none, 1 fastest, 2 as painted (zlib's default), 3 maximum; another value counts as 2.
    int CompressionLevel = 2;
    // The paper in points; the painter rounds its pages to whole points. Empty keeps the pages.
    QSizeF PaperPoints;
};

// Sets the author and the paper of every page on the document. Each page keeps its top edge, where
// the painter's drawing starts. At levels 1 and 3 the deflated streams are deflated again at that
// level when written; their painted bytes are read from source, the same document opened a second
// time, so that only the stream being written is in memory.
void FinishPdfDocument(QPDF& pdf, const std::shared_ptr<QPDF>& source, const TPdfFinish& finish);

// The writer's stream settings for the level: level 0 writes every stream it can decode
// uncompressed; the others leave the streams as the document holds them.
void SetPdfWriterCompression(QPDFWriter& writer, int level);

// The zlib level a finishing level deflates at; 0 when the streams stay as they are.
int RedeflateLevel(int level);
// A zlib stream inflated and deflated again at the zlib level; empty when it is no zlib stream.
QByteArray Redeflate(const QByteArray& deflated, int zlibLevel);

}  // namespace tavomir
