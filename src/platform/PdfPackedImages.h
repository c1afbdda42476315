// Card pictures that go into a PDF already compressed: the page painter draws a small marker
// picture in each card's place, and the written document then gets the card's filtered, deflated
// rows (as written for its PNG file) as that image's stream, so no card is compressed twice.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QImage>

#include <vector>

namespace tavomir {

// Rows of an opaque 8-bit RGB picture, each led by its PNG filter byte, as one zlib stream.
struct TPdfPackedImage {
    int Width = 0;
    int Height = 0;
    QByteArray Rows;
};

// The marker picture that stands for packed image number index (0-based) while the page is painted.
QImage PdfPackedImageMarker(int index);

// Writes the PDF document to the target with every marker image replaced by its packed image,
// object by object, so that only the image being written is copied; false when the document
// cannot be read, a marker names no image of the list or the target refuses a write.
bool WritePdfWithPackedImages(const QByteArray& document, const std::vector<TPdfPackedImage>& images,
                              QIODevice& target);

}  // namespace tavomir
