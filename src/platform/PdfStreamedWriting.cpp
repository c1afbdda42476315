#include "platform/PdfStreamedWriting.h"

#include <QCryptographicHash>
#include <QDateTime>

#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>

#include "platform/PdfDeflate.h"
#include "platform/TPdfFileReader.h"

namespace tavomir {

namespace {

// Four decimals keep the paper to well under a thousandth of a millimetre.
constexpr int PointDecimals = 4;
constexpr std::size_t FlushBytes = std::size_t(1) << 20;
constexpr int MaxPageTreeDepth = 64;
// The trailer's keys that belong to the painted file alone.
const char* const FileOnlyTrailerKeys[] = {"/ID", "/Encrypt", "/Prev", "/XRefStm"};

using K = TPdfValue::TKind;

bool IsFileOnlyTrailerKey(const std::string& key) {
    for (const char* fileOnly : FileOnlyTrailerKeys)
        if (key == fileOnly) return true;
    return false;
}

bool HasFilter(const TPdfValue& dictionary) {
    const TPdfValue* filter = dictionary.Find("/Filter");
    return filter && filter->Kind != K::Null;
}

bool IsDeflatedOnly(const TPdfValue& dictionary) {
    const TPdfValue* filter = dictionary.Find("/Filter");
    if (filter && filter->Kind == K::Array && filter->Items.size() == 1) filter = &filter->Items[0];
    return filter && filter->IsNameOf("/FlateDecode");
}

bool IsMetadata(const TPdfValue& dictionary) {
    const TPdfValue* type = dictionary.Find("/Type");
    return type && type->IsNameOf("/Metadata");
}

// A filter this writer reads or passes on: none, a name, or names.
bool HasKnownFilterForm(const TPdfValue& dictionary) {
    const TPdfValue* filter = dictionary.Find("/Filter");
    if (!filter || filter->Kind == K::Null || filter->Kind == K::Name) return true;
    if (filter->Kind != K::Array || filter->Items.empty()) return false;
    for (const TPdfValue& item : filter->Items)
        if (item.Kind != K::Name) return false;
    return true;
}

// Bytes this writer can undo the filters of: none, or deflate without a predictor.
bool IsSimplyDecoded(const TPdfValue& dictionary) {
    if (!HasFilter(dictionary)) return true;
    const TPdfValue* parameters = dictionary.Find("/DecodeParms");
    return IsDeflatedOnly(dictionary) && (!parameters || parameters->Kind == K::Null);
}

std::optional<QByteArray> SimplyDecoded(const TPdfValue& dictionary, const QByteArray& data) {
    if (!HasFilter(dictionary)) return data;
    return Inflated(data);
}

bool IsMarkerCandidate(const TPdfValue& dictionary) {
    const TPdfValue* subtype = dictionary.Find("/Subtype");
    const TPdfValue* width = dictionary.Find("/Width");
    const TPdfValue* height = dictionary.Find("/Height");
    const TPdfValue* mask = dictionary.Find("/SMask");
    return subtype && subtype->IsNameOf("/Image") && width && width->Kind == K::Integer && width->Number == MarkerWidth &&
           height && height->Kind == K::Integer && height->Number == 1 && (!mask || mask->Kind == K::Null);
}

TPdfValue PredictorOf(int width) {
    TPdfValue predictor;
    predictor.Kind = K::Dictionary;
    predictor.Keys["/Predictor"] = TPdfValue::Integer(15);
    predictor.Keys["/Colors"] = TPdfValue::Integer(3);
    predictor.Keys["/BitsPerComponent"] = TPdfValue::Integer(8);
    predictor.Keys["/Columns"] = TPdfValue::Integer(width);
    return predictor;
}

// The painted document written as the module writes it: objects numbered afresh in the order
// they are first met from the trailer (the catalog first), each dictionary's keys in byte order,
// objects nothing refers to left out, and a stream's /Length given directly.
class TPdfStreamedWriter {
public:
    TPdfStreamedWriter(TPdfFileReader& reader, const std::vector<TPdfPackedImageSource>& images, QIODevice& target,
                       const TPdfFinish& finish)
        : FReader(reader), FImages(images), FTarget(target), FFinish(finish),
          FZlibLevel(RedeflateLevel(finish.CompressionLevel)), FNewNumbers(std::size_t(reader.Size()), 0),
          FPages(std::size_t(reader.Size()), false) {}

    // Whether every object the document reaches is of a form this writer knows.
    bool Check() { return CheckObjects() && CheckPageTree(); }
    TStreamedPdfOutcome Write();

private:
    bool CheckObjects();
    bool CheckStream(const TPdfFileReader::TObject& object);
    bool CheckPageTree();
    bool CheckPageNode(long long number, int depth, std::vector<bool>& seen);

    int NewNumber(long long number);
    // References written with the numbers of the document being written, met ones enqueued.
    auto Renumbered() {
        return [this](const TPdfValue& reference) { return NewNumber(reference.Number); };
    }
    void EnqueueWithin(const TPdfValue& value);
    bool WriteObject(long long number);
    void WriteStream(TPdfValue dictionary, const TPdfFileReader::TObject& object);
    void PutPaper(TPdfValue& page) const;
    bool PutMarkedImage(TPdfValue& dictionary, const TPdfFileReader::TObject& object, QByteArray& data);
    void WriteTable();
    std::string DocumentId();

    void Append(const std::string& text) {
        FBuffer += text;
        if (FBuffer.size() >= FlushBytes) Flush();
    }
    void AppendBytes(const QByteArray& bytes) {
        Flush();
        Put(bytes.constData(), bytes.size());
    }
    void Flush() {
        Put(FBuffer.data(), qint64(FBuffer.size()));
        FBuffer.clear();
    }
    void Put(const char* bytes, qint64 size) {
        if (FRefused || size == 0) return;
        if (FTarget.write(bytes, size) != size) FRefused = true;
        FWritten += size;
    }
    qint64 Offset() const { return FWritten + qint64(FBuffer.size()); }

    TPdfFileReader& FReader;
    const std::vector<TPdfPackedImageSource>& FImages;
    QIODevice& FTarget;
    const TPdfFinish& FFinish;
    const int FZlibLevel;
    std::vector<int> FNewNumbers;  // 0 for an object not yet met
    std::vector<bool> FPages;
    std::deque<long long> FQueue;
    std::vector<qint64> FOffsets{0};  // by new number
    std::string FBuffer;
    qint64 FWritten = 0;
    bool FRefused = false;
    bool FRowsMissing = false;
    bool FUnknownMarker = false;
};

// Every object reached from the trailer is read once: it must parse, name only objects the table
// holds, and hold streams whose filters and ends this writer knows.
bool TPdfStreamedWriter::CheckObjects() {
    std::vector<bool> seen(std::size_t(FReader.Size()), false);
    std::deque<long long> pending;
    const auto reach = [&](const TPdfValue& value, const auto& self) -> bool {
        if (value.Kind == K::Reference) {
            if (value.Generation != 0 || !FReader.Has(value.Number)) return false;
            if (!seen[std::size_t(value.Number)]) {
                seen[std::size_t(value.Number)] = true;
                pending.push_back(value.Number);
            }
            return true;
        }
        for (const TPdfValue& item : value.Items)
            if (!self(item, self)) return false;
        for (const auto& [key, item] : value.Keys)
            if (!self(item, self)) return false;
        return true;
    };
    for (const auto& [key, value] : FReader.Trailer().Keys)
        if (!IsFileOnlyTrailerKey(key) && !reach(value, reach)) return false;
    while (!pending.empty()) {
        const std::optional<TPdfFileReader::TObject> object = FReader.Read(pending.front());
        pending.pop_front();
        if (!object || object->Value.Kind == K::Null) return false;
        TPdfValue value = object->Value;
        if (object->IsStream) {
            if (!CheckStream(*object)) return false;
            value.Keys.erase("/Length");
        }
        if (!reach(value, reach)) return false;
    }
    return true;
}

bool TPdfStreamedWriter::CheckStream(const TPdfFileReader::TObject& object) {
    const TPdfValue& dictionary = object.Value;
    if (!HasKnownFilterForm(dictionary) || !FReader.EndsWhereSaid(object)) return false;
    if (IsMetadata(dictionary) && !IsSimplyDecoded(dictionary)) return false;
    // A marker's pixels are read to find its index.
    if (!FImages.empty() && IsMarkerCandidate(dictionary) && !IsSimplyDecoded(dictionary)) return false;
    return true;
}

// The pages as the module finds them: a node with kids is a node of the tree, any other a page.
// Trees the module would mend (a node or page without its type, a page met twice, a kid given
// directly) are left to it.
bool TPdfStreamedWriter::CheckPageTree() {
    const TPdfValue* root = FReader.Trailer().Find("/Root");
    if (!root || root->Kind != K::Reference) return false;
    const std::optional<TPdfFileReader::TObject> catalog = FReader.Read(root->Number);
    if (!catalog) return false;
    const TPdfValue* pages = catalog->Value.Find("/Pages");
    if (!pages || pages->Kind != K::Reference) return false;
    std::vector<bool> seen(std::size_t(FReader.Size()), false);
    return CheckPageNode(pages->Number, 0, seen);
}

bool TPdfStreamedWriter::CheckPageNode(long long number, int depth, std::vector<bool>& seen) {
    if (depth > MaxPageTreeDepth || !FReader.Has(number) || seen[std::size_t(number)]) return false;
    seen[std::size_t(number)] = true;
    const std::optional<TPdfFileReader::TObject> node = FReader.Read(number);
    if (!node || node->IsStream || !node->Value.IsDictionary()) return false;
    const TPdfValue* type = node->Value.Find("/Type");
    const TPdfValue* kids = node->Value.Find("/Kids");
    if (kids && kids->Kind == K::Array) {
        if (!type || !type->IsNameOf("/Pages")) return false;
        for (const TPdfValue& kid : kids->Items)
            if (kid.Kind != K::Reference || !CheckPageNode(kid.Number, depth + 1, seen)) return false;
        return true;
    }
    if (!type || !type->IsNameOf("/Page")) return false;
    if (!FFinish.PaperPoints.isEmpty()) {
        const TPdfValue* box = node->Value.Find("/MediaBox");
        if (!box || box->Kind != K::Array || box->Items.size() != 4) return false;
        for (const TPdfValue& corner : box->Items)
            if (!corner.IsNumber()) return false;
    }
    FPages[std::size_t(number)] = true;
    return true;
}

int TPdfStreamedWriter::NewNumber(long long number) {
    int& newNumber = FNewNumbers[std::size_t(number)];
    if (newNumber == 0) {
        newNumber = int(FOffsets.size());
        FOffsets.push_back(0);
        FQueue.push_back(number);
    }
    return newNumber;
}

// The objects a direct value refers to, numbered in the order they are written in it.
void TPdfStreamedWriter::EnqueueWithin(const TPdfValue& value) {
    if (value.Kind == K::Reference) {
        NewNumber(value.Number);
        return;
    }
    for (const TPdfValue& item : value.Items) EnqueueWithin(item);
    for (const auto& [key, item] : value.Keys)
        if (item.Kind != K::Null) EnqueueWithin(item);
}

TStreamedPdfOutcome TPdfStreamedWriter::Write() {
    Append("%PDF-" + FReader.Version() + "\n%\xbf\xf7\xa2\xfe\n");
    const TPdfValue& trailer = FReader.Trailer();
    EnqueueWithin(*trailer.Find("/Root"));
    for (const auto& [key, value] : trailer.Keys)
        if (!IsFileOnlyTrailerKey(key) && value.Kind != K::Null) EnqueueWithin(value);
    while (!FQueue.empty() && !FRefused && !FUnknownMarker) {
        const long long number = FQueue.front();
        FQueue.pop_front();
        if (!WriteObject(number)) return TStreamedPdfOutcome::Failed;
    }
    if (FUnknownMarker) return TStreamedPdfOutcome::Failed;
    WriteTable();
    Flush();
    return FRefused || FRowsMissing ? TStreamedPdfOutcome::Failed : TStreamedPdfOutcome::Written;
}

bool TPdfStreamedWriter::WriteObject(long long number) {
    std::optional<TPdfFileReader::TObject> object = FReader.Read(number);
    if (!object) return false;
    const int newNumber = FNewNumbers[std::size_t(number)];
    FOffsets[std::size_t(newNumber)] = Offset();
    Append(std::to_string(newNumber) + " 0 obj\n");
    if (FPages[std::size_t(number)]) PutPaper(object->Value);
    if (object->IsStream) {
        WriteStream(std::move(object->Value), *object);
    } else {
        std::string text;
        AppendPdfValue(text, object->Value, Renumbered());
        Append(text);
    }
    Append("\nendobj\n");
    return true;
}

// The page keeps the top edge of its painted box, where the painter's drawing starts.
void TPdfStreamedWriter::PutPaper(TPdfValue& page) const {
    if (FFinish.PaperPoints.isEmpty()) return;
    TPdfValue& box = page.Keys["/MediaBox"];
    const double left = std::min(box.Items[0].AsNumber(), box.Items[2].AsNumber());
    const double top = std::max(box.Items[1].AsNumber(), box.Items[3].AsNumber());
    const QSizeF paper = FFinish.PaperPoints;
    box.Items = {TPdfValue::Real(PdfDecimalText(left, PointDecimals)),
                 TPdfValue::Real(PdfDecimalText(top - paper.height(), PointDecimals)),
                 TPdfValue::Real(PdfDecimalText(left + paper.width(), PointDecimals)),
                 TPdfValue::Real(PdfDecimalText(top, PointDecimals))};
}

// A marker takes its card's packed rows, deflated again at the document's level; false when the
// stream is no marker.
bool TPdfStreamedWriter::PutMarkedImage(TPdfValue& dictionary, const TPdfFileReader::TObject& object, QByteArray& data) {
    if (FImages.empty() || !IsMarkerCandidate(dictionary)) return false;
    const std::optional<QByteArray> painted = FReader.ReadData(object);
    const std::optional<QByteArray> pixels = painted ? SimplyDecoded(dictionary, *painted) : std::nullopt;
    const int index = pixels ? PdfPackedImageMarkerIndex(pixels->constData(), std::size_t(pixels->size())) : -1;
    if (index < 0) return false;
    if (index >= int(FImages.size())) {
        FUnknownMarker = true;
        return false;
    }
    const TPdfPackedImageSource& image = FImages[std::size_t(index)];
    data = image.FetchRows ? image.FetchRows() : QByteArray();
    if (FZlibLevel != 0 && !data.isEmpty()) data = Redeflate(data, FZlibLevel);
    if (data.isEmpty()) FRowsMissing = true;
    dictionary.Keys["/Filter"] = TPdfValue::Name("/FlateDecode");
    dictionary.Keys["/DecodeParms"] = PredictorOf(image.Width);
    dictionary.Keys["/Width"] = TPdfValue::Integer(image.Width);
    dictionary.Keys["/Height"] = TPdfValue::Integer(image.Height);
    dictionary.Keys["/ColorSpace"] = TPdfValue::Name("/DeviceRGB");
    dictionary.Keys["/BitsPerComponent"] = TPdfValue::Integer(8);
    dictionary.Keys.erase("/Decode");
    return true;
}

// Metadata goes in readable as it stands; at levels 1 and 3 every deflated or plain stream is
// deflated at that level; otherwise a plain stream is deflated at zlib's own level and the others
// stay as painted.
void TPdfStreamedWriter::WriteStream(TPdfValue dictionary, const TPdfFileReader::TObject& object) {
    dictionary.Keys.erase("/Length");
    if (const TPdfValue* parameters = dictionary.Find("/DecodeParms");
        parameters && parameters->Kind == K::Array && parameters->Items.empty())
        dictionary.Keys.erase("/DecodeParms");
    QByteArray data;
    bool decoded = false;
    bool compressed = false;
    if (!PutMarkedImage(dictionary, object, data)) {
        data = FReader.ReadData(object).value_or(QByteArray());
        if (IsMetadata(dictionary)) {
            data = SimplyDecoded(dictionary, data).value_or(data);
            decoded = true;
        } else if (FZlibLevel != 0 && (IsDeflatedOnly(dictionary) || !HasFilter(dictionary))) {
            const QByteArray again = IsDeflatedOnly(dictionary) ? Redeflate(data, FZlibLevel) : Deflated(data, FZlibLevel);
            if (!again.isEmpty()) data = again;
            dictionary.Keys["/Filter"] = TPdfValue::Name("/FlateDecode");
        } else if (FZlibLevel == 0 && !HasFilter(dictionary)) {
            data = Deflated(data, Z_DEFAULT_COMPRESSION);
            decoded = compressed = true;
        }
    }
    if (decoded) {
        dictionary.Keys.erase("/Filter");
        dictionary.Keys.erase("/DecodeParms");
    }
    // The length, and the filter the writer applied, come after the dictionary's own keys.
    std::string text;
    AppendPdfValue(text, dictionary, Renumbered());
    std::string after = " /Length " + std::to_string(data.size());
    if (compressed) after += " /Filter /FlateDecode";
    text.insert(text.size() - std::strlen(" >>"), after);
    Append(text + "\nstream\n");
    AppendBytes(data);
    Append("endstream");
}

void TPdfStreamedWriter::WriteTable() {
    const qint64 tableOffset = Offset();
    std::string text = "xref\n0 " + std::to_string(FOffsets.size()) + "\n0000000000 65535 f \n";
    char entry[32];
    for (std::size_t number = 1; number < FOffsets.size(); ++number) {
        std::snprintf(entry, sizeof entry, "%010lld 00000 n \n", static_cast<long long>(FOffsets[number]));
        text += entry;
        if (text.size() >= FlushBytes) {
            Append(text);
            text.clear();
        }
    }
    text += "trailer <<";
    for (const auto& [key, value] : FReader.Trailer().Keys) {
        if (IsFileOnlyTrailerKey(key) || value.Kind == K::Null) continue;
        text += ' ' + PdfNameText(key) + ' ';
        if (key == "/Size") text += std::to_string(FOffsets.size());
        else AppendPdfValue(text, value, Renumbered());
    }
    const std::string id = DocumentId();
    text += " /ID [" + PdfStringText(id, true) + PdfStringText(id, true) + "] >>\n";
    text += "startxref\n" + std::to_string(tableOffset) + "\n%%EOF\n";
    Append(text);
}

// Unique to the document: the time it was written and the strings of its information.
std::string TPdfStreamedWriter::DocumentId() {
    std::string seed = std::to_string(QDateTime::currentSecsSinceEpoch()) + "custom pipeline  QPDF ";
    if (const TPdfValue* info = FReader.Trailer().Find("/Info"); info && info->Kind == K::Reference) {
        if (const std::optional<TPdfFileReader::TObject> object = FReader.Read(info->Number))
            for (const auto& [key, value] : object->Value.Keys)
                if (value.Kind == K::String) seed += ' ' + value.Text;
    }
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(seed), QCryptographicHash::Md5);
    return digest.toStdString();
}

}  // namespace

TStreamedPdfOutcome WritePdfStreamed(const QString& paintedFile, const std::vector<TPdfPackedImageSource>& images,
                                     QIODevice& target, const TPdfFinish& finish) {
    if (!finish.Author.isEmpty() || finish.CompressionLevel == 0 || images.size() > std::size_t(MaxMarkedImages))
        return TStreamedPdfOutcome::NotHandled;
    TPdfFileReader reader;
    if (!reader.Open(paintedFile)) return TStreamedPdfOutcome::NotHandled;
    TPdfStreamedWriter writer(reader, images, target, finish);
    if (!writer.Check()) return TStreamedPdfOutcome::NotHandled;
    return writer.Write();
}

}  // namespace tavomir
