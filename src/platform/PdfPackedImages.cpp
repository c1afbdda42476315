// Marker pictures swapped for packed card pictures through QPDF.
#include "platform/PdfPackedImages.h"

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <cstring>
#include <exception>

namespace tavomir {

namespace {

// A marker is two pixels wide: the first carries the index, the second this colour, which keeps
// the picture in colour (the PDF writer stores grey or black-and-white pictures otherwise) and
// tells markers from other small pictures.
constexpr QRgb MarkerSignature = 0xFF15A9C3;
constexpr int MarkerWidth = 2;
constexpr int MaxMarkedImages = 1 << 24;

// The index a marker's RGB bytes carry; -1 for any other picture.
int MarkerIndex(const std::string& pixels) {
    if (pixels.size() != std::size_t(MarkerWidth) * 3) return -1;
    const auto byte = [&pixels](int at) { return int(static_cast<unsigned char>(pixels[std::size_t(at)])); };
    if (qRgb(byte(3), byte(4), byte(5)) != MarkerSignature) return -1;
    return (byte(0) << 16) | (byte(1) << 8) | byte(2);
}

bool IsMarkerCandidate(QPDFObjectHandle object) {
    if (!object.isStream()) return false;
    QPDFObjectHandle dictionary = object.getDict();
    return dictionary.getKey("/Subtype").isNameAndEquals("/Image") && dictionary.getKey("/Width").isInteger() &&
           dictionary.getKey("/Width").getIntValue() == MarkerWidth && dictionary.getKey("/Height").isInteger() &&
           dictionary.getKey("/Height").getIntValue() == 1 && !dictionary.hasKey("/SMask");
}

void PutPackedImage(QPDFObjectHandle stream, const TPdfPackedImage& image) {
    auto rows = std::make_shared<Buffer>(std::size_t(image.Rows.size()));
    std::memcpy(rows->getBuffer(), image.Rows.constData(), std::size_t(image.Rows.size()));
    QPDFObjectHandle predictor = QPDFObjectHandle::newDictionary();
    predictor.replaceKey("/Predictor", QPDFObjectHandle::newInteger(15));
    predictor.replaceKey("/Colors", QPDFObjectHandle::newInteger(3));
    predictor.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    predictor.replaceKey("/Columns", QPDFObjectHandle::newInteger(image.Width));
    stream.replaceStreamData(rows, QPDFObjectHandle::newName("/FlateDecode"), predictor);
    QPDFObjectHandle dictionary = stream.getDict();
    dictionary.replaceKey("/Width", QPDFObjectHandle::newInteger(image.Width));
    dictionary.replaceKey("/Height", QPDFObjectHandle::newInteger(image.Height));
    dictionary.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
    dictionary.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    dictionary.removeKey("/Decode");
}

std::string DecodedData(QPDFObjectHandle stream) {
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// False when a marker names no image of the list.
bool ReplaceMarkers(QPDF& pdf, const std::vector<TPdfPackedImage>& images) {
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!IsMarkerCandidate(object)) continue;
        const int index = MarkerIndex(DecodedData(object));
        if (index < 0) continue;
        if (index >= int(images.size())) return false;
        PutPackedImage(object, images[std::size_t(index)]);
    }
    return true;
}

}  // namespace

QImage PdfPackedImageMarker(int index) {
    QImage marker(MarkerWidth, 1, QImage::Format_RGB32);
    marker.setPixel(0, 0, qRgb((index >> 16) & 0xFF, (index >> 8) & 0xFF, index & 0xFF));
    marker.setPixel(1, 0, MarkerSignature);
    return marker;
}

std::optional<QByteArray> InsertPdfPackedImages(const QByteArray& document, const std::vector<TPdfPackedImage>& images) {
    if (images.size() > std::size_t(MaxMarkedImages)) return std::nullopt;
    try {
        QPDF pdf;
        pdf.processMemoryFile("cards.pdf", document.constData(), std::size_t(document.size()));
        if (!ReplaceMarkers(pdf, images)) return std::nullopt;
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        // Streams stay as they are: the packed rows and the page contents are compressed already.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.write();
        const auto written = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(written->getBuffer()), qsizetype(written->getSize()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace tavomir
