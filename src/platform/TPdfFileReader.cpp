/*
 * Finds and reads single objects of a PDF through its cross-reference table. Open must succeed
 * first: it fills the version, the trailer and the table of offsets that later reads look up by
 * object number. Read turns an offset into a parsed value and, for a stream, only the place and
 * length of its bytes, which ReadData then fetches and EndsWhereSaid checks at their end. Reads
 * seek in the one open file, so calls on the same reader must not overlap.
 */
#include "platform/TPdfFileReader.h"

#include <algorithm>
#include <cstring>

namespace tavomir {

namespace {

// How far back from the end of the file "startxref" is looked for; one that lies further from the
// end makes Open fail.
constexpr qint64 TailBytes = 1024;
// Windows grow fourfold from here: 1024, 4096 and so on, the ninth being exactly the 64 MiB limit.
constexpr qint64 FirstWindow = 1024;
// An object's text (its stream's bytes apart) beyond this is not read.
constexpr qint64 LargestObjectText = qint64(64) << 20;
// Ten digits of offset, a space, five of generation from index 11, a space, the letter at index 17
// and two bytes of line end.
constexpr int XrefEntryBytes = 20;

bool StartsWithAt(const QByteArray& text, qsizetype at, const char* word) {
    const auto length = qsizetype(std::strlen(word));
    return at >= 0 && at + length <= text.size() && std::memcmp(text.constData() + at, word, std::size_t(length)) == 0;
}

// The unsigned number at the position, and the position after it.
std::optional<long long> NumberAt(const QByteArray& text, qsizetype& at) {
    // The position moves past blanks even when no number follows. The cap of 18 digits keeps the
    // value within a long long; further digits stay unread at the new position.
    at = SkipPdfBlanks(text, at);
    qsizetype end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - at < 18) ++end;
    if (end == at) return std::nullopt;
    const long long number = text.mid(at, end - at).toLongLong();
    at = end;
    return number;
}

}  // namespace

bool TPdfFileReader::Open(const QString& fileName) {
    FFile.setFileName(fileName);
    return FFile.open(QIODevice::ReadOnly) && ReadVersion() && ReadTable();
}

bool TPdfFileReader::ReadVersion() {
    const QByteArray head = ReadAt(0, 32);
    if (!head.startsWith("%PDF-")) return false;
    qsizetype end = 5;
    while (end < head.size() && ((head[end] >= '0' && head[end] <= '9') || head[end] == '.')) ++end;
    // A head of "%PDF-1.7" gives "1.7"; a head with no digit or dot after the dash gives an empty
    // version, which fails.
    FVersion = head.mid(5, end - 5).toStdString();
    return !FVersion.empty();
}

// The table that "startxref" names, in one or more sections, and the trailer after it.
bool TPdfFileReader::ReadTable() {
    const qint64 size = FFile.size();
    const QByteArray tail = ReadAt(std::max<qint64>(0, size - TailBytes), TailBytes);
    qsizetype at = tail.lastIndexOf("startxref");
    if (at < 0) return false;
    at += 9;
    const std::optional<long long> start = NumberAt(tail, at);
    if (!start || *start >= size) return false;
    // Read to the end of the file, since the length of the table is not known before its sections
    // are walked.
    const QByteArray table = ReadAt(*start, size - *start);
    if (!table.startsWith("xref")) return false;
    qsizetype position = 4;
    while (true) {
        position = SkipPdfBlanks(table, position);
        if (StartsWithAt(table, position, "trailer")) break;
        const std::optional<long long> first = NumberAt(table, position);
        const std::optional<long long> count = NumberAt(table, position);
        // Each number has at most 18 digits, so the sum cannot overflow; the limit of 16,777,216
        // objects bounds the resize below.
        if (!first || !count || *first + *count > (1 << 24)) return false;
        position = SkipPdfBlanks(table, position);
        // The whole section must be present before its entries are indexed, as line[17] needs a
        // full entry.
        if (position + *count * XrefEntryBytes > table.size()) return false;
        // Numbers that no section covers stay at -1: sections "0 1" and "5 2" make seven places,
        // of which 1 to 4 count as absent.
        if (FOffsets.size() < std::size_t(*first + *count)) FOffsets.resize(std::size_t(*first + *count), -1);
        for (long long entry = 0; entry < *count; ++entry, position += XrefEntryBytes) {
            const QByteArray line = table.mid(position, XrefEntryBytes);
            // "0000000017 00000 n" stores offset 17. A used entry of any other generation falls
            // through to the test for 'f' and refuses the whole file.
            if (line[17] == 'n' && line.mid(11, 5) == "00000") FOffsets[std::size_t(*first + entry)] = line.left(10).toLongLong();
            else if (line[17] != 'f') return false;
        }
    }
    const TPdfParsed trailer = ParsePdfValue(table, position + 7);
    if (trailer.Outcome != TPdfParsed::TOutcome::Parsed || !trailer.Value.IsDictionary()) return false;
    FTrailer = trailer.Value;
    // Each of these keys means that the table just read does not tell the whole story: older
    // tables, a cross-reference stream or encryption.
    for (const char* refused : {"/Prev", "/XRefStm", "/Encrypt"})
        if (FTrailer.Find(refused)) return false;
    return FTrailer.Find("/Root") != nullptr;
}

// Object 0 is never given out, and the range test comes before the offset is looked up.
bool TPdfFileReader::Has(long long number) const {
    return number > 0 && number < Size() && FOffsets[std::size_t(number)] >= 0;
}

QByteArray TPdfFileReader::ReadAt(qint64 offset, qint64 size) {
    if (!FFile.seek(offset)) return {};
    return FFile.read(size);
}

// The object's text is read in growing windows until its value is whole.
std::optional<TPdfFileReader::TObject> TPdfFileReader::Read(long long number) {
    if (!Has(number)) return std::nullopt;
    const qint64 offset = FOffsets[std::size_t(number)];
    for (qint64 window = FirstWindow; window <= LargestObjectText; window *= 4) {
        const QByteArray text = ReadAt(offset, window);
        qsizetype at = 0;
        const std::optional<long long> objectNumber = NumberAt(text, at);
        const std::optional<long long> generation = NumberAt(text, at);
        // The object must carry the number the table gave it. A missing generation also differs
        // from 0, so it is refused here too.
        if (!objectNumber || *objectNumber != number || generation != 0) return std::nullopt;
        at = SkipPdfBlanks(text, at);
        if (!StartsWithAt(text, at, "obj")) return std::nullopt;
        TPdfParsed parsed = ParsePdfValue(text, at + 3);
        if (parsed.Outcome == TPdfParsed::TOutcome::Malformed) return std::nullopt;
        // Fewer bytes than asked for means the end of the file was reached, so a larger window
        // would bring nothing new.
        const bool whole = text.size() < window;
        if (parsed.Outcome == TPdfParsed::TOutcome::NeedsMore) {
            if (whole) return std::nullopt;
            continue;
        }
        // The keyword after the value, and for a stream the end of line that starts its bytes.
        qsizetype next = SkipPdfBlanks(text, parsed.End);
        // Sixteen bytes hold either keyword with its line end ("stream" and "\r\n" take 8), so a
        // keyword cut by the window's edge is not taken for a wrong one.
        if (next + 16 > text.size() && !whole) continue;
        TObject object;
        object.Value = std::move(parsed.Value);
        if (StartsWithAt(text, next, "endobj")) return object;
        if (!StartsWithAt(text, next, "stream") || !object.Value.IsDictionary()) return std::nullopt;
        next += 6;
        if (StartsWithAt(text, next, "\r\n")) next += 2;
        else if (StartsWithAt(text, next, "\n")) next += 1;
        else return std::nullopt;
        // A length given by reference is read through Read, which moves the file's position; the
        // text of this object is already in memory and does not suffer.
        const std::optional<long long> length = ReadLength(object.Value.Find("/Length"));
        if (!length) return std::nullopt;
        object.IsStream = true;
        // With the object at 5000 and its bytes starting 62 into the text, the data starts at
        // 5062.
        object.DataOffset = offset + next;
        object.DataLength = *length;
        return object;
    }
    return std::nullopt;
}

// Takes a length written in place or held by another object of generation 0; a negative, missing
// or non-integer one gives nothing.
std::optional<long long> TPdfFileReader::ReadLength(const TPdfValue* length) {
    if (!length) return std::nullopt;
    if (length->Kind == TPdfValue::TKind::Integer) return length->Number >= 0 ? std::optional(length->Number) : std::nullopt;
    if (length->Kind != TPdfValue::TKind::Reference || length->Generation != 0) return std::nullopt;
    const std::optional<TObject> object = Read(length->Number);
    if (!object || object->IsStream || object->Value.Kind != TPdfValue::TKind::Integer || object->Value.Number < 0)
        return std::nullopt;
    return object->Value.Number;
}

// After a stream's bytes comes "endstream", after an optional end of line.
bool TPdfFileReader::EndsStream(const QByteArray& text, qsizetype at) {
    if (StartsWithAt(text, at, "\r\n")) at += 2;
    else if (StartsWithAt(text, at, "\n") || StartsWithAt(text, at, "\r")) at += 1;
    return StartsWithAt(text, at, "endstream");
}

bool TPdfFileReader::EndsWhereSaid(const TObject& object) {
    // Twelve bytes are enough for a line end of two and the nine of "endstream".
    return EndsStream(ReadAt(object.DataOffset + object.DataLength, 12), 0);
}

std::optional<QByteArray> TPdfFileReader::ReadData(const TObject& object) {
    QByteArray data = ReadAt(object.DataOffset, object.DataLength + 12);
    // The size is compared first, as a length reaching past the end of the file gives fewer bytes
    // than it promises.
    if (data.size() < object.DataLength || !EndsStream(data, qsizetype(object.DataLength))) return std::nullopt;
    data.truncate(qsizetype(object.DataLength));
    return data;
}

}  // namespace tavomir
