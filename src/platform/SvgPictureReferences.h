// The pictures an SVG document names (`<image>` and `<feImage>`), read the way every picture of a
// deck is read before the SVG library sees them: only regular files, of bounded size, of a kind
// the readers know and within the pixel budget, put into the document as data addresses; and the
// document's element count bounded.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/TResult.h"

namespace tavomir {

// Elements of one SVG document: a million rectangles took 1.8 GB to parse and paint.
constexpr qsizetype MaxSvgElements = 100'000;
// One picture an SVG names: far more than any picture an SVG embeds.
constexpr qint64 MaxSvgPictureFileSize = qint64(64) << 20;

// The document with each named picture's address replaced by the picture's bytes; a failure
// names the first picture refused (a FIFO, a device, a missing or too large file, a header that
// claims more pixels than the budget) or the element bound. Relative names are looked for beside
// baseFile.
TResult<QByteArray> InlineSvgPictures(const QByteArray& svgText, const QString& baseFile);

}  // namespace tavomir
