// The resolution stored in image files and the EXIF orientation of photographs.
#include "platform/ImageResolution.h"

#include <libexif/exif-data.h>

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "platform/FileOperations.h"
#include "platform/FileReads.h"
#include "platform/PathEntries.h"
#include "platform/PngWriter.h"

namespace tavomir {

namespace {

// Reads dots per inch out of raw BMP, PNG and JPEG header bytes and, through libexif, out of EXIF
// tags. ReadImageDpi picks a parser by extension and turns to EXIF when that parser gives 0, so 0
// has to mean "nothing stored" in each of them. The writers patch the same offsets the readers use
// and leave the rest of the file alone. EXIF data is held by TExifData, and the entries
// FindExifEntry returns are borrowed from it, so they must not outlive it.
constexpr qsizetype BmpHorizontalField = 38;
constexpr qsizetype BmpVerticalField = 42;
constexpr qsizetype JfifSearchLength = 50;
// "JFIF" and its zero take five bytes and the version two, so the unit byte is at 7 and the
// big-endian densities at 8 and 10.
constexpr qsizetype JfifUnitsOffset = 7;  // from the start of "JFIF"
constexpr double CmPerInch = 2.54;

// No bounds check here or in BigEndian32: the caller makes sure that four bytes stand at the
// offset.
std::uint32_t LittleEndian32(const QByteArray& bytes, qsizetype offset) {
    return qFromLittleEndian<std::uint32_t>(bytes.constData() + offset);
}

std::uint32_t BigEndian32(const QByteArray& bytes, qsizetype offset) {
    return qFromBigEndian<std::uint32_t>(bytes.constData() + offset);
}

// Anything outside the open range 0 to 1e6 becomes 0, NaN included because its comparisons fail;
// this also keeps the cast to int in range.
int ClampedDpi(double dpi) { return dpi > 0 && dpi < 1e6 ? static_cast<int>(std::lround(dpi)) : 0; }

qsizetype FindJfif(const QByteArray& bytes) {
    // The length 5 is spelled out so that the closing zero is part of the match.
    return bytes.left(JfifSearchLength).indexOf(QByteArrayView("JFIF\0", 5));
}

struct TExifDeleter {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};
using TExifData = std::unique_ptr<ExifData, TExifDeleter>;

// Only a regular file is opened: a FIFO would block the run.
TExifData LoadExif(const QString& fileName) {
    if (!IsRegularFile(fileName)) return {};
    return TExifData(exif_data_new_from_file(QFile::encodeName(fileName).constData()));
}

ExifEntry* FindExifEntry(ExifData* data, ExifTag tag) {
    // Looks in the main image's directory only; null stands both for no data and for a missing
    // tag, so callers need one test.
    return data ? exif_content_get_entry(data->ifd[EXIF_IFD_0], tag) : nullptr;
}

}  // namespace

TImageDpi ReadBmpDpi(const QByteArray& bytes) {
    // The vertical field is the later one, so room for it (46 bytes in all) covers both reads.
    if (bytes.size() < BmpVerticalField + 4) return {};
    // The cap at 2^30 keeps the cast to int from going negative: a field of 0xFFFFFFFF is taken as
    // 1073741824.
    return {DotsPerMeterToDpi(int(std::min<std::uint32_t>(LittleEndian32(bytes, BmpHorizontalField), 1u << 30))),
            DotsPerMeterToDpi(int(std::min<std::uint32_t>(LittleEndian32(bytes, BmpVerticalField), 1u << 30)))};
}

// Walks the chunks after the signature up to the image data; pHYs stands before it.
TImageDpi ReadPngDpi(const QByteArray& bytes) {
    // Skips the eight signature bytes without checking them.
    qsizetype offset = 8;
    while (offset + 8 <= bytes.size()) {
        const std::uint32_t length = BigEndian32(bytes, offset);
        const QByteArrayView type(bytes.constData() + offset + 4, 4);
        // A length greater than the whole file is damage and ends the walk before it can carry the
        // offset away.
        if (type == "IDAT" || length > std::uint32_t(bytes.size())) break;
        if (type == "pHYs" && length >= 9 && offset + 8 + 9 <= bytes.size()) {
            const qsizetype data = offset + 8;
            // Unit 1 is the metre; with any other the numbers give only the pixel's aspect ratio,
            // not a resolution.
            if (bytes[data + 8] != 1) return {};
            return {DotsPerMeterToDpi(int(std::min<std::uint32_t>(BigEndian32(bytes, data), 1u << 30))),
                    DotsPerMeterToDpi(int(std::min<std::uint32_t>(BigEndian32(bytes, data + 4), 1u << 30)))};
        }
        // Length, type and checksum take 12 bytes besides the data: an IHDR of 13 bytes at offset
        // 8 leads to offset 33. Even an empty chunk moves the offset on, so the loop ends.
        offset += 12 + qsizetype(length);
    }
    return {};
}

TImageDpi ReadJpegDpi(const QByteArray& bytes) {
    const qsizetype jfif = FindJfif(bytes);
    if (jfif < 0 || jfif + JfifUnitsOffset + 5 > bytes.size()) return {};
    const char* field = bytes.constData() + jfif + JfifUnitsOffset;
    const int units = static_cast<unsigned char>(field[0]);
    const double x = qFromBigEndian<std::uint16_t>(field + 1);
    const double y = qFromBigEndian<std::uint16_t>(field + 3);
    // A density of 118 dots per cm gives 299.72, rounded to 300.
    if (units == 2) return {ClampedDpi(x * CmPerInch), ClampedDpi(y * CmPerInch)};
    if (units == 1) return {ClampedDpi(x), ClampedDpi(y)};
    return {};
}

namespace {

// Gives 72 for 72/1 or 144/2, but 0 for 721/10. The format and size tests come first because
// exif_get_rational reads eight bytes unchecked.
int WholeRational(ExifData* data, ExifTag tag) {
    ExifEntry* entry = FindExifEntry(data, tag);
    if (!entry || entry->format != EXIF_FORMAT_RATIONAL || entry->components < 1 || entry->size < 8) return 0;
    const ExifRational value = exif_get_rational(entry->data, exif_data_get_byte_order(data));
    if (value.denominator == 0 || value.numerator % value.denominator != 0) return 0;
    return int(std::min<ExifLong>(value.numerator / value.denominator, 1u << 30));
}

// The entry must join its directory before it is initialized, since libexif takes the allocator
// and byte order from the parent. The directory keeps its own reference, so ours is dropped at the
// end.
void SetRational(ExifData* data, ExifTag tag, int value) {
    ExifEntry* entry = exif_entry_new();
    exif_content_add_entry(data->ifd[EXIF_IFD_0], entry);
    exif_entry_initialize(entry, tag);
    exif_set_rational(entry->data, exif_data_get_byte_order(data), {ExifLong(value), 1});
    exif_entry_unref(entry);
}

}  // namespace

TImageDpi ReadExifDpi(const QByteArray& bytes) {
    const TExifData data(exif_data_new_from_data(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                                 static_cast<unsigned int>(bytes.size())));
    return {WholeRational(data.get(), EXIF_TAG_X_RESOLUTION), WholeRational(data.get(), EXIF_TAG_Y_RESOLUTION)};
}

int ReadExifXResolution(const QString& fileName) {
    const TExifData data = LoadExif(fileName);
    return WholeRational(data.get(), EXIF_TAG_X_RESOLUTION);
}

QByteArray ExifResolutionBlock(int dpi) {
    const TExifData data(exif_data_new());
    if (!data) return {};
    // Set before the entries are filled, because their values are stored in the byte order the
    // data has at that moment.
    exif_data_set_byte_order(data.get(), EXIF_BYTE_ORDER_INTEL);
    SetRational(data.get(), EXIF_TAG_X_RESOLUTION, dpi);
    SetRational(data.get(), EXIF_TAG_Y_RESOLUTION, dpi);
    ExifEntry* unit = exif_entry_new();
    exif_content_add_entry(data->ifd[EXIF_IFD_0], unit);
    exif_entry_initialize(unit, EXIF_TAG_RESOLUTION_UNIT);  // inches
    exif_entry_unref(unit);
    unsigned char* saved = nullptr;
    unsigned int size = 0;
    exif_data_save_data(data.get(), &saved, &size);
    QByteArray block(reinterpret_cast<const char*>(saved), qsizetype(size));
    // libexif allocated this buffer and leaves it to the caller; the block above already holds its
    // own copy.
    std::free(saved);
    return block;
}

int ReadImageDpi(const QString& fileName) {
    if (!IsRegularFile(fileName)) return 0;
    const QString extension = LowerFileExt(fileName);
    // Bytes that could not be read become an empty array, for which each parser gives 0, so the
    // EXIF attempt below still runs.
    const QByteArray head = ReadWholeFile(fileName, qint64(512) << 20).value_or(QByteArray());
    int dpi = 0;
    if (extension == u".bmp") dpi = ReadBmpDpi(head).X;
    else if (extension == u".png") dpi = ReadPngDpi(head).X;
    else if (extension == u".jpg" || extension == u".jpeg") dpi = ReadJpegDpi(head).X;
    return dpi != 0 ? dpi : ReadExifXResolution(fileName);
}

TFileResult WriteBmpDpi(const QString& fileName, int dpi) {
    QFile file(fileName);
    // ReadWrite keeps the existing content, which WriteOnly would truncate.
    if (!file.open(QIODevice::ReadWrite)) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    char field[4];
    qToLittleEndian<std::uint32_t>(std::uint32_t(DpiToDotsPerMeter(dpi)), field);
    // The size test stops a seek past the end from lengthening a short file.
    for (const qsizetype offset : {BmpHorizontalField, BmpVerticalField})
        if (file.size() < offset + 4 || !file.seek(offset) || file.write(field, 4) != 4)
            return TFileResult::Failed(QStringLiteral("Error writing to bitmap file. DPI not written."));
    return {};
}

TFileResult WriteJpegDpi(const QString& fileName, int dpiX, int dpiY) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadWrite)) return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    const qsizetype jfif = FindJfif(file.read(JfifSearchLength));
    if (jfif < 0) return TFileResult::Failed(UnableToWrite(fileName, QStringLiteral("no JFIF header")));
    char density[5];
    density[0] = 1;  // dots per inch
    // The field has 16 bits: 70000 is stored as 65535 instead of wrapping to 4464.
    qToBigEndian<std::uint16_t>(std::uint16_t(std::clamp(dpiX, 0, 65535)), density + 1);
    qToBigEndian<std::uint16_t>(std::uint16_t(std::clamp(dpiY, 0, 65535)), density + 3);
    if (!file.seek(jfif + JfifUnitsOffset) || file.write(density, 5) != 5)
        return TFileResult::Failed(UnableToWrite(fileName, file.errorString()));
    return {};
}

// Values 5 to 8 describe pictures stored with their sides swapped, hence the quarter turns; 1
// falls to the default.
TExifOrientation OrientationOfExifValue(int value) {
    switch (value) {
        case 2: return {0, true, false};
        case 3: return {180, false, false};
        case 4: return {0, false, true};
        case 5: return {90, true, false};
        case 6: return {90, false, false};
        case 7: return {270, true, false};
        case 8: return {270, false, false};
        default: return {};
    }
}

// True means only that EXIF data was loaded. Without a usable tag the caller's value stays, so it
// should be set beforehand.
bool ReadExifOrientation(const QString& fileName, TExifOrientation& orientation) {
    const TExifData data = LoadExif(fileName);
    if (!data) return false;
    ExifEntry* entry = FindExifEntry(data.get(), EXIF_TAG_ORIENTATION);
    if (entry && entry->format == EXIF_FORMAT_SHORT && entry->components >= 1)
        orientation = OrientationOfExifValue(exif_get_short(entry->data, exif_data_get_byte_order(data.get())));
    return true;
}

}  // namespace tavomir
