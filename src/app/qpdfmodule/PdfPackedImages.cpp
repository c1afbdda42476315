// Marker pictures swapped for packed card pictures through QPDF, in the QPDF module.
#include "platform/PdfPackedImages.h"
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>

#include <exception>
#include <memory>

#include "app/qpdfmodule/TPdfDevicePipeline.h"

namespace tavomir::qpdfmodule {

namespace {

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

// The rows are fetched only when their image is written and let go right after. Rows that cannot
// be had are told through the flag: the document written is then no success.
void PutPackedImage(QPDFObjectHandle stream, const TPdfPackedImageSource& image, std::shared_ptr<bool> fetchFailed,
                    int zlibLevel) {
    const auto provideRows = [fetch = image.FetchRows, fetchFailed, zlibLevel](Pipeline* pipeline) {
        QByteArray rows = fetch ? fetch() : QByteArray();
        if (zlibLevel != 0 && !rows.isEmpty()) rows = Redeflate(rows, zlibLevel);
        if (rows.isEmpty()) *fetchFailed = true;
        pipeline->write(reinterpret_cast<const unsigned char*>(rows.constData()), std::size_t(rows.size()));
        pipeline->finish();
    };
    QPDFObjectHandle predictor = QPDFObjectHandle::newDictionary();
    predictor.replaceKey("/Predictor", QPDFObjectHandle::newInteger(15));
    predictor.replaceKey("/Colors", QPDFObjectHandle::newInteger(3));
    predictor.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    predictor.replaceKey("/Columns", QPDFObjectHandle::newInteger(image.Width));
    stream.replaceStreamData(provideRows, QPDFObjectHandle::newName("/FlateDecode"), predictor);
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
bool ReplaceMarkers(QPDF& pdf, const std::vector<TPdfPackedImageSource>& images, const std::shared_ptr<bool>& fetchFailed,
                    int zlibLevel) {
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!IsMarkerCandidate(object)) continue;
        const int index = MarkerIndex(DecodedData(object));
        if (index < 0) continue;
        if (index >= int(images.size())) return false;
        PutPackedImage(object, images[std::size_t(index)], fetchFailed, zlibLevel);
    }
    return true;
}

// False when the target refused a write.
bool WriteTo(QPDF& pdf, int compressionLevel, QIODevice& target) {
    TPdfDevicePipeline output(target);
    QPDFWriter writer(pdf);
    writer.setOutputPipeline(&output);
    // Otherwise streams stay as they are: the packed rows and the page contents are compressed
    // already.
    SetPdfWriterCompression(writer, compressionLevel);
    writer.write();
    return !output.Failed();
}

// The document is opened twice: streams deflated again read their painted bytes from the second
// reader while the first is written. A document without packed images has no markers to swap.
bool FinishAndWrite(const std::string& fileName, const std::vector<TPdfPackedImageSource>& images,
                    const TPdfFinish& finish, QIODevice& target) {
    try {
        QPDF pdf;
        const auto source = std::make_shared<QPDF>();
        pdf.processFile(fileName.c_str());
        source->processFile(fileName.c_str());
        FinishPdfDocument(pdf, source, finish);
        const auto fetchFailed = std::make_shared<bool>(false);
        if (!images.empty() && !ReplaceMarkers(pdf, images, fetchFailed, RedeflateLevel(finish.CompressionLevel)))
            return false;
        return WriteTo(pdf, finish.CompressionLevel, target) && !*fetchFailed;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

// The painted document is read from its file, never held whole: a deck of many cards paints a
// long one.
bool WritePdfWithPackedImages(const QString& paintedFile, const std::vector<TPdfPackedImageSource>& images,
                              QIODevice& target, const TPdfFinish& finish) {
    if (images.size() > std::size_t(MaxMarkedImages)) return false;
    return FinishAndWrite(QFile::encodeName(paintedFile).toStdString(), images, finish, target);
}

}  // namespace tavomir::qpdfmodule
