// Marker pictures swapped for packed card pictures through QPDF, in the QPDF module.
#include "platform/PdfPackedImages.h"
#include "app/qpdfmodule/QpdfFunctions.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <QFile>

#include <exception>
#include <map>
#include <memory>

#include "app/qpdfmodule/TPdfDevicePipeline.h"

namespace tavomir::qpdfmodule {

namespace {

bool IsMarkerCandidate(QPDFObjectHandle object) {
    if (!object.isStream()) return false;
    QPDFObjectHandle dictionary = object.getDict();
    return dictionary.getKey("/Subtype").isNameAndEquals("/Image") && dictionary.getKey("/Width").isInteger() &&
           dictionary.getKey("/Width").getIntValue() == MarkerWidth && dictionary.getKey("/Height").isInteger() &&
           dictionary.getKey("/Height").getIntValue() == 1 && !dictionary.hasKey("/SMask");
}

// The values that every packed image's dictionary repeats, made once for the document and shared
// by all of them: a long deck has tens of thousands of images, and each value made afresh would
// stay in the document's memory until it is written. Shared values are written out in full
// wherever they stand, so the document is the same.
class TPackedImageValues {
public:
    QPDFObjectHandle Integer(long long value) {
        auto [at, added] = FIntegers.try_emplace(value);
        if (added) at->second = QPDFObjectHandle::newInteger(value);
        return at->second;
    }
    QPDFObjectHandle Name(const std::string& name) {
        auto [at, added] = FNames.try_emplace(name);
        if (added) at->second = QPDFObjectHandle::newName(name);
        return at->second;
    }
    QPDFObjectHandle Predictor(int width) {
        auto [at, added] = FPredictors.try_emplace(width);
        if (!added) return at->second;
        QPDFObjectHandle predictor = QPDFObjectHandle::newDictionary();
        predictor.replaceKey("/Predictor", Integer(15));
        predictor.replaceKey("/Colors", Integer(3));
        predictor.replaceKey("/BitsPerComponent", Integer(8));
        predictor.replaceKey("/Columns", Integer(width));
        at->second = predictor;
        return predictor;
    }
    // The dictionary's own names and whole numbers swapped for the shared ones of the same value.
    void Share(QPDFObjectHandle dictionary) {
        for (const std::string& key : dictionary.getKeys()) {
            QPDFObjectHandle value = dictionary.getKey(key);
            if (value.isIndirect()) continue;
            if (value.isName()) dictionary.replaceKey(key, Name(value.getName()));
            else if (value.isInteger()) dictionary.replaceKey(key, Integer(value.getIntValue()));
        }
    }

private:
    std::map<long long, QPDFObjectHandle> FIntegers;
    std::map<std::string, QPDFObjectHandle> FNames;
    std::map<int, QPDFObjectHandle> FPredictors;
};

// The rows are fetched only when their image is written and let go right after. Rows that cannot
// be had are told through the flag: the document written is then no success.
void PutPackedImage(QPDFObjectHandle stream, const TPdfPackedImageSource& image, std::shared_ptr<bool> fetchFailed,
                    int zlibLevel, TPackedImageValues& values) {
    const auto provideRows = [fetch = image.FetchRows, fetchFailed, zlibLevel](Pipeline* pipeline) {
        QByteArray rows = fetch ? fetch() : QByteArray();
        if (zlibLevel != 0 && !rows.isEmpty()) rows = Redeflate(rows, zlibLevel);
        if (rows.isEmpty()) *fetchFailed = true;
        pipeline->write(reinterpret_cast<const unsigned char*>(rows.constData()), std::size_t(rows.size()));
        pipeline->finish();
    };
    stream.replaceStreamData(provideRows, values.Name("/FlateDecode"), values.Predictor(image.Width));
    QPDFObjectHandle dictionary = stream.getDict();
    dictionary.replaceKey("/Width", values.Integer(image.Width));
    dictionary.replaceKey("/Height", values.Integer(image.Height));
    dictionary.replaceKey("/ColorSpace", values.Name("/DeviceRGB"));
    dictionary.replaceKey("/BitsPerComponent", values.Integer(8));
    dictionary.removeKey("/Decode");
    values.Share(dictionary);
}

std::string DecodedData(QPDFObjectHandle stream) {
    const std::shared_ptr<Buffer> data = stream.getStreamData(qpdf_dl_generalized);
    return std::string(reinterpret_cast<const char*>(data->getBuffer()), data->getSize());
}

// False when a marker names no image of the list. The objects are read one at a time, so that each
// marker is slimmed down to its shared values before the next is read.
bool ReplaceMarkers(QPDF& pdf, const std::vector<TPdfPackedImageSource>& images, const std::shared_ptr<bool>& fetchFailed,
                    int zlibLevel) {
    TPackedImageValues values;
    for (const auto& [objectNumber, place] : pdf.getXRefTable()) {
        QPDFObjectHandle object = pdf.getObject(objectNumber);
        if (!IsMarkerCandidate(object)) continue;
        const std::string pixels = DecodedData(object);
        const int index = PdfPackedImageMarkerIndex(pixels.data(), pixels.size());
        if (index < 0) continue;
        if (index >= int(images.size())) return false;
        PutPackedImage(object, images[std::size_t(index)], fetchFailed, zlibLevel, values);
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

// The document is opened twice when its streams are deflated again: they read their painted
// bytes from the second reader while the first is written. A document without packed images has
// no markers to swap.
bool FinishAndWrite(const std::string& fileName, const std::vector<TPdfPackedImageSource>& images,
                    const TPdfFinish& finish, QIODevice& target) {
    try {
        QPDF pdf;
        pdf.processFile(fileName.c_str());
        std::shared_ptr<QPDF> source;
        if (RedeflateLevel(finish.CompressionLevel) != 0) {
            source = std::make_shared<QPDF>();
            source->processFile(fileName.c_str());
        }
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
