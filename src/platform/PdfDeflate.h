// The zlib streams of PDF documents deflated again at another level, shared by the QPDF module and
// the program's own document writer.
#pragma once

#include <QByteArray>

#include <optional>

namespace tavomir {

// The zlib level a PDF compression level deflates the document's streams at: 1 fastest, 3 best;
// 0 when the streams stay as they were painted (level 2, and any other).
int RedeflateLevel(int level);
// Nothing when the bytes are no complete zlib stream; an empty stream inflates to no bytes.
std::optional<QByteArray> Inflated(const QByteArray& deflated);
// The bytes as one zlib stream at the level (Z_DEFAULT_COMPRESSION for zlib's own choice).
QByteArray Deflated(const QByteArray& data, int zlibLevel);
// A zlib stream inflated and deflated again at the zlib level; empty when it is no zlib stream.
QByteArray Redeflate(const QByteArray& deflated, int zlibLevel);

}  // namespace tavomir
