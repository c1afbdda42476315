// Marker pictures, and the documents whose markers the QPDF module swaps for packed card pictures.
#include "platform/PdfPackedImages.h"

#include "platform/PdfStreamedWriting.h"
#include "platform/QpdfModuleApi.h"

namespace tavomir {

TPdfPackedImageSource TPdfPackedImageSource::Holding(TPdfPackedImage image) {
    return {image.Width, image.Height, [rows = std::move(image.Rows)] { return rows; }};
}

QImage PdfPackedImageMarker(int index) {
    QImage marker(MarkerWidth, 1, QImage::Format_RGB32);
    marker.setPixel(0, 0, qRgb((index >> 16) & 0xFF, (index >> 8) & 0xFF, index & 0xFF));
    marker.setPixel(1, 0, MarkerSignature);
    return marker;
}

// The program's own writer takes the documents it knows, in the same memory for any number of
// pages; the QPDF module the others.
bool WritePdfWithPackedImages(const QString& paintedFile, const std::vector<TPdfPackedImageSource>& images,
                              QIODevice& target, const TPdfFinish& finish) {
    if (const TStreamedPdfOutcome streamed = WritePdfStreamed(paintedFile, images, target, finish);
        streamed != TStreamedPdfOutcome::NotHandled)
        return streamed == TStreamedPdfOutcome::Written;
    const TQpdfModuleApi* api = TQpdfModule::Api();
    return api && api->WritePdfWithPackedImages(paintedFile, images, target, finish);
}

}  // namespace tavomir
