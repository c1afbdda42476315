// Card pictures that go into a PDF already compressed: the page painter draws a small marker
// picture in each card's place, and the written document then gets the card's filtered, deflated
// rows (as written for its PNG file) as that image's stream, so no card is compressed twice.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/PdfDocumentFinish.h"

namespace tavomir {

// Rows of an opaque 8-bit RGB picture, each led by its PNG filter byte, as one zlib stream.
struct TPdfPackedImage {
    int Width = 0;
    int Height = 0;
    QByteArray Rows;
};

// A packed image as a document takes it: its size when the page is painted, its rows only when the
// image is written, so that the rows of a long deck need not all be in memory at once. Empty rows
// from FetchRows mean they could not be had.
struct TPdfPackedImageSource {
    int Width = 0;
    int Height = 0;
    std::function<QByteArray()> FetchRows;

    // A source that holds its rows, shared rather than copied.
    static TPdfPackedImageSource Holding(TPdfPackedImage image);
};

// A marker is two pixels wide: the first carries the index, the second this colour, which keeps
// the picture in colour (the PDF writer stores grey or black-and-white pictures otherwise) and
// tells markers from other small pictures.
constexpr QRgb MarkerSignature = 0xFF15A9C3;
constexpr int MarkerWidth = 2;
constexpr int MaxMarkedImages = 1 << 24;

// The marker picture that stands for packed image number index (0-based) while the page is painted.
QImage PdfPackedImageMarker(int index);
// The index a marker's RGB bytes carry (a marker read back from a painted document); -1 for the
// bytes of any other picture.
inline int PdfPackedImageMarkerIndex(const char* rgb, std::size_t size) {
    if (size != std::size_t(MarkerWidth) * 3) return -1;
    const auto byte = [rgb](int at) { return int(static_cast<unsigned char>(rgb[at])); };
    if (qRgb(byte(3), byte(4), byte(5)) != MarkerSignature) return -1;
    return (byte(0) << 16) | (byte(1) << 8) | byte(2);
}

// Writes the PDF document painted into the file to the target with every marker image replaced by
// its packed image (a document painted without markers takes no images), object by object, so that only the image being written is in memory (the
// painted document stays on disk too); false when the document cannot be read, a marker names no
// image of the list, an image's rows cannot be had or the target refuses a write. The document is
// finished as the finish says, and the packed rows are deflated again at its compression level.
bool WritePdfWithPackedImages(const QString& paintedFile, const std::vector<TPdfPackedImageSource>& images,
                              QIODevice& target, const TPdfFinish& finish = {});


}  // namespace tavomir
