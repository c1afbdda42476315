// The author, paper and stream compression of a painted PDF document, set through QPDF.
#include "app/qpdfmodule/QpdfFunctions.h"
#include "platform/PdfDeflate.h"

#include <qpdf/Buffer.hh>
#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>


namespace tavomir::qpdfmodule {

namespace {

// Four decimals keep the paper to well under a thousandth of a millimetre.
constexpr int PointDecimals = 4;

bool IsDeflatedOnly(QPDFObjectHandle stream) {
    QPDFObjectHandle filter = stream.getDict().getKey("/Filter");
    if (filter.isArray() && filter.getArrayNItems() == 1) filter = filter.getArrayItem(0);
    return filter.isNameAndEquals("/FlateDecode");
}

bool IsUnfiltered(QPDFObjectHandle stream) { return !stream.getDict().hasKey("/Filter"); }

// Metadata stays readable as it stands, as archival documents want it.
bool IsMetadata(QPDFObjectHandle stream) { return stream.getDict().getKey("/Type").isNameAndEquals("/Metadata"); }

// A stream of the painted document deflated at another level when it is written: a deflated one
// again, an unfiltered one (which the writer would otherwise deflate at its own level) for the
// first time.
class TRedeflatedStream : public QPDFObjectHandle::StreamDataProvider {
public:
    TRedeflatedStream(std::shared_ptr<QPDF> source, QPDFObjGen object, bool deflated, int zlibLevel)
        : FSource(std::move(source)), FObject(object), FDeflated(deflated), FLevel(zlibLevel) {}
    void provideStreamData(QPDFObjGen const&, Pipeline* pipeline) override {
        const std::shared_ptr<Buffer> raw = FSource->getObject(FObject).getRawStreamData();
        const QByteArray painted(reinterpret_cast<const char*>(raw->getBuffer()), qsizetype(raw->getSize()));
        QByteArray written = FDeflated ? Redeflate(painted, FLevel) : Deflated(painted, FLevel);
        if (written.isEmpty()) written = painted;  // deflated bytes zlib cannot read go in as they were
        pipeline->write(reinterpret_cast<const unsigned char*>(written.constData()), std::size_t(written.size()));
        pipeline->finish();
    }

private:
    std::shared_ptr<QPDF> FSource;
    QPDFObjGen FObject;
    bool FDeflated;
    int FLevel;
};

void RedeflateStreams(QPDF& pdf, const std::shared_ptr<QPDF>& source, int zlibLevel) {
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!object.isStream() || IsMetadata(object)) continue;
        const bool deflated = IsDeflatedOnly(object);
        if (!deflated && !IsUnfiltered(object)) continue;
        QPDFObjectHandle dictionary = object.getDict();
        const auto provider = std::make_shared<TRedeflatedStream>(source, object.getObjGen(), deflated, zlibLevel);
        object.replaceStreamData(provider, QPDFObjectHandle::newName("/FlateDecode"), dictionary.getKey("/DecodeParms"));
    }
}

QString XmlEscaped(const QString& text) { return text.toHtmlEscaped().replace(u'\'', QStringLiteral("&apos;")); }

// The author as the XMP metadata names it, beside what the painter wrote there.
void PutXmpAuthor(QPDF& pdf, const QString& author) {
    QPDFObjectHandle metadata = pdf.getRoot().getKey("/Metadata");
    if (!metadata.isStream()) return;
    const std::shared_ptr<Buffer> data = metadata.getStreamData(qpdf_dl_generalized);
    QString xmp = QString::fromUtf8(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
    const qsizetype end = xmp.lastIndexOf(QStringLiteral("</rdf:RDF>"));
    if (end < 0) return;
    xmp.insert(end, QStringLiteral("  <rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\" rdf:about=\"\">"
                                   "<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>"
                                   "</rdf:Description>\n  ")
                        .arg(XmlEscaped(author)));
    // Archival documents want their metadata readable as it stands: it goes in unfiltered.
    metadata.replaceStreamData(xmp.toUtf8().toStdString(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull());
}

void PutAuthor(QPDF& pdf, const QString& author) {
    if (author.isEmpty()) return;
    QPDFObjectHandle trailer = pdf.getTrailer();
    if (!trailer.getKey("/Info").isDictionary()) trailer.replaceKey("/Info", pdf.makeIndirectObject(QPDFObjectHandle::newDictionary()));
    trailer.getKey("/Info").replaceKey("/Author", QPDFObjectHandle::newUnicodeString(author.toStdString()));
    PutXmpAuthor(pdf, author);
}

// The painter's drawing hangs from the top edge of its rounded page: the box keeps that edge.
void PutPaper(QPDF& pdf, const QSizeF& points) {
    if (points.isEmpty()) return;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        QPDFObjectHandle pageObject = page.getObjectHandle();
        const QPDFObjectHandle::Rectangle painted = pageObject.getKey("/MediaBox").getArrayAsRectangle();
        const double top = painted.ury;
        const std::vector<QPDFObjectHandle> box = {
            QPDFObjectHandle::newReal(painted.llx, PointDecimals), QPDFObjectHandle::newReal(top - points.height(), PointDecimals),
            QPDFObjectHandle::newReal(painted.llx + points.width(), PointDecimals), QPDFObjectHandle::newReal(top, PointDecimals)};
        pageObject.replaceKey("/MediaBox", QPDFObjectHandle::newArray(box));
    }
}

}  // namespace

void FinishPdfDocument(QPDF& pdf, const std::shared_ptr<QPDF>& source, const TPdfFinish& finish) {
    PutAuthor(pdf, finish.Author);
    PutPaper(pdf, finish.PaperPoints);
    if (const int zlibLevel = RedeflateLevel(finish.CompressionLevel); zlibLevel != 0 && source)
        RedeflateStreams(pdf, source, zlibLevel);
}

void SetPdfWriterCompression(QPDFWriter& writer, int level) {
    writer.setCompressStreams(level != 0);
    writer.setDecodeLevel(level == 0 ? qpdf_dl_generalized : qpdf_dl_none);
}

}  // namespace tavomir::qpdfmodule
