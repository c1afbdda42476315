// A written PDF file read back through QPDF for the output tests.
#include "PdfStructure.h"

#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>

#include <exception>
#include <set>

namespace tavomir {

namespace {

// Names keep their leading slash, so callers compare with "/Type0" and the like. An object that is
// neither a string nor a name, a missing key's null among them, gives an empty string.
QString Text(QPDFObjectHandle object) {
    if (object.isString()) return QString::fromStdString(object.getUTF8Value());
    if (object.isName()) return QString::fromStdString(object.getName());
    return {};
}

bool HasFontProgram(QPDFObjectHandle descriptor) {
    return descriptor.isDictionary() &&
           (descriptor.hasKey("/FontFile") || descriptor.hasKey("/FontFile2") || descriptor.hasKey("/FontFile3"));
}

TPdfFontEntry FontEntry(QPDFObjectHandle font) {
    TPdfFontEntry entry;
    entry.Name = Text(font.getKey("/BaseFont"));
    entry.Subtype = Text(font.getKey("/Subtype"));
    // A Type0 font has no descriptor of its own: it hangs on the descendant font, so the lookup
    // moves there while the name and subtype stay those of the outer font.
    QPDFObjectHandle described = font;
    if (entry.Subtype == QStringLiteral("/Type0") && font.getKey("/DescendantFonts").isArray())
        described = font.getKey("/DescendantFonts").getArrayItem(0);
    entry.Embedded = entry.Subtype == QStringLiteral("/Type3") || HasFontProgram(described.getKey("/FontDescriptor"));
    return entry;
}

void ReadInfo(QPDF& pdf, TPdfStructure& structure) {
    QPDFObjectHandle info = pdf.getTrailer().getKey("/Info");
    if (!info.isDictionary()) return;
    // Keys come with their slash, "/Title" being stored as "Title". A value that is not text still
    // gets an entry, an empty one.
    for (const std::string& key : info.getKeys()) structure.Info[QString::fromStdString(key.substr(1))] = Text(info.getKey(key));
}

void ReadMetadata(QPDF& pdf, TPdfStructure& structure) {
    QPDFObjectHandle metadata = pdf.getRoot().getKey("/Metadata");
    if (!metadata.isStream()) return;
    // The filter is noted from the dictionary because the data fetched next is already decoded and
    // no longer shows it.
    structure.XmpFiltered = metadata.getDict().hasKey("/Filter");
    const std::shared_ptr<Buffer> data = metadata.getStreamData(qpdf_dl_generalized);
    structure.Xmp = QByteArray(reinterpret_cast<const char*>(data->getBuffer()), qsizetype(data->getSize()));
}

void ReadOutputIntents(QPDF& pdf, TPdfStructure& structure) {
    QPDFObjectHandle intents = pdf.getRoot().getKey("/OutputIntents");
    if (!intents.isArray()) return;
    // True only holds for a list with at least one intent; the loop then clears it for good at the
    // first intent without a profile stream.
    structure.OutputProfilesEmbedded = intents.getArrayNItems() > 0;
    for (QPDFObjectHandle intent : intents.aitems()) {
        structure.OutputIntents.append(Text(intent.getKey("/S")));
        if (!intent.getKey("/DestOutputProfile").isStream()) structure.OutputProfilesEmbedded = false;
    }
}

void ReadPages(QPDF& pdf, TPdfStructure& structure) {
    std::set<QPDFObjGen> seenFonts;
    for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages()) {
        const QPDFObjectHandle::Rectangle box = page.getObjectHandle().getKey("/MediaBox").getArrayAsRectangle();
        // PDF's y axis points up, so the rectangle's top() holds the lower edge and bottom() the
        // upper one.
        structure.MediaBoxes.emplace_back(QPointF(box.llx, box.lly), QPointF(box.urx, box.ury));
        QPDFObjectHandle fonts = page.getAttribute("/Resources", false).getKey("/Font");
        if (!fonts.isDictionary()) continue;
        for (const std::string& key : fonts.getKeys()) {
            QPDFObjectHandle font = fonts.getKey(key);
            // A font shared by several pages is listed once, by its object number and generation.
            // A direct font has no such identity and is listed wherever it occurs.
            if (font.isIndirect() && !seenFonts.insert(font.getObjGen()).second) continue;
            structure.Fonts.push_back(FontEntry(font));
        }
    }
}

void ReadStreams(QPDF& pdf, TPdfStructure& structure) {
    for (QPDFObjectHandle object : pdf.getAllObjects()) {
        if (!object.isStream()) continue;
        ++structure.Streams;
        QPDFObjectHandle dictionary = object.getDict();
        if (dictionary.getKey("/Subtype").isNameAndEquals("/Image"))
            structure.ImageSizes.emplace_back(int(dictionary.getKey("/Width").getIntValue()),
                                              int(dictionary.getKey("/Height").getIntValue()));
        QPDFObjectHandle filter = object.getDict().getKey("/Filter");
        // A one-item array means the same as the bare name. A longer chain stays an array and is
        // skipped below.
        if (filter.isArray() && filter.getArrayNItems() == 1) filter = filter.getArrayItem(0);
        if (!filter.isNameAndEquals("/FlateDecode")) continue;
        const std::shared_ptr<Buffer> raw = object.getRawStreamData();
        // The raw bytes still hold the zlib header, whose second byte has the level in its top two
        // bits: 0x9C >> 6 is 2, 0xDA >> 6 is 3.
        if (raw->getSize() >= 2) structure.DeflateLevels.push_back(raw->getBuffer()[1] >> 6);
    }
}

}  // namespace

TPdfStructure ReadPdfStructure(const QString& fileName) {
    TPdfStructure structure;
    try {
        QPDF pdf;
        pdf.processFile(QFile::encodeName(fileName).constData());
        ReadInfo(pdf, structure);
        ReadMetadata(pdf, structure);
        ReadOutputIntents(pdf, structure);
        ReadPages(pdf, structure);
        ReadStreams(pdf, structure);
        // Set last, so an exception from any reader leaves it false, with Failure filled and
        // whatever was gathered before kept.
        structure.Read = true;
    } catch (const std::exception& failure) {
        structure.Failure = QString::fromUtf8(failure.what());
    }
    return structure;
}

}  // namespace tavomir
