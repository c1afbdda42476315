// TDeck's units and pixel sizes, the memory a built deck needs, and the cache of decoded source
// images that spares a build from decoding the same file again on every card.
#include "deck/TDeck.h"

#include <QFileInfo>

#include <cmath>

#include "deck/FileDates.h"
#include "deck/OutputImageServices.h"
#include "vocabulary/NumberTexts.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/ScriptNumbers.h"

namespace tavomir {

namespace {

constexpr double CmPerInch = 2.54;
constexpr double BytesPerMegabyte = 1048576.0;

QString MegabyteText(std::int64_t bytes) { return FormatThousands(double(bytes) / BytesPerMegabyte); }

// The kind, the file name as the loader was given it and the file's modification time: a file
// written again gets a new key. The time is kept to the millisecond, so that a file rewritten
// within the same second is not served from the old picture.
QString CacheKey(QStringView kind, const QString& fileName) {
    const QFileInfo info(fileName);
    const QString stamp = info.exists() ? info.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                                        : QString();
    return kind.toString() + fileName + stamp;
}

std::unique_ptr<TCacheImg> MakeCacheEntry(const QString& fileName, const QImage& picture, bool opaque) {
    auto entry = std::make_unique<TCacheImg>(opaque);
    entry->FileName = fileName;
    entry->Date = FileModifiedDays(fileName).value_or(0.0);
    if (opaque) entry->Bitmap24 = picture;
    else entry->Bitmap32 = picture;
    return entry;
}

// An opaque picture of the file, read in the format its content shows. Only a WebP file reports
// a failed conversion; any other decoder that fails gives a null picture.
QImage DecodeOpaque(const QString& fileName, int colorSpace, bool& converted) {
    converted = true;
    const QString extension = QFileInfo(fileName).suffix().toLower();
    if (extension == u"webp") return LoadWebpAsBitmap(fileName, converted).convertToFormat(QImage::Format_RGB32);
    return LoadImageAsBitmap(fileName, colorSpace);
}

}  // namespace

bool TDeck::SetUnitName(const QString& unitText) {
    const QString unit = unitText.toUpper();
    if (unit == u"CM") FGeometry.Unit = UNIT_CM;
    else if (unit == u"MM") FGeometry.Unit = UNIT_MM;
    else if (unit == u"INCH") FGeometry.Unit = UNIT_INCH;
    else return false;
    return true;
}

QString TDeck::GetUnitName() const {
    switch (FGeometry.Unit) {
        case UNIT_CM: return QStringLiteral("cm");
        case UNIT_MM: return QStringLiteral("mm");
        case UNIT_INCH: return QStringLiteral("inch");
        default: return QStringLiteral("unknown");
    }
}

int TDeck::GetCardPixelWidth() const { return RoundHalfEvenInt(FGeometry.CardPixelWidth * FGeometry.Oversample); }
int TDeck::GetCardPixelHeight() const { return RoundHalfEvenInt(FGeometry.CardPixelHeight * FGeometry.Oversample); }
int TDeck::GetCanvasPixelWidth() const { return RoundHalfEvenInt(FGeometry.CanvasPixelWidth * FGeometry.Oversample); }
int TDeck::GetCanvasPixelHeight() const {
    return RoundHalfEvenInt(FGeometry.CanvasPixelHeight * FGeometry.Oversample);
}

double TDeck::CmToPixels(double cm) const { return cm / CmPerInch * FGeometry.Dpi; }

// Four bytes a pixel of the card as the size in cm gives it, before the pixel sizes are rounded.
std::int64_t TDeck::GetCardBytes() const {
    const double pixels = CmToPixels(FGeometry.CardWidth) * CmToPixels(FGeometry.CardHeight);
    return RoundHalfEven(pixels) * 4;
}

std::int64_t TDeck::GetDeckBytes() const { return GetCardBytes() * FCards.CardCount; }

QString TDeck::GetDeckSizeText() const {
    return QStringLiteral("Deck size: ") + MegabyteText(GetDeckBytes()) + QStringLiteral(" MBytes");
}

QString TDeck::GetFreeDiskText() const {
    return QStringLiteral("Free disk space: ") + MegabyteText(FCardStore->DiskFreeInStoreFolder()) +
           QStringLiteral(" MBytes");
}

void TDeck::ClearImageCache() {
    const std::lock_guard lock(FImageCacheLock);
    FImageCache.Clear();
}

// A picture whose file has gone or was written again since it was read is dropped; entries
// without a file name stay.
void TDeck::PurgeImageCache() {
    const std::lock_guard lock(FImageCacheLock);
    for (int index = FImageCache.Count() - 1; index >= 0; --index) {
        TCacheImg* entry = FImageCache.Object(index);
        if (!entry || entry->FileName.isEmpty()) continue;
        const std::optional<double> modified = FileModifiedDays(entry->FileName);
        if (modified && *modified <= entry->Date) continue;
        entry->Clear();
        FImageCache.Delete(index);
    }
}

// The alternative JPEG decoder of the option is the same library here: the option changes nothing.
// Two threads that miss the same file both decode it; the first entry stays.
QImage TDeck::LoadCachedBitmap(const QString& fileName, int jpegOption, int colorSpace) const {
    const QString key = CacheKey(u"std", fileName);
    {
        const std::lock_guard lock(FImageCacheLock);
        if (const TCacheImg* cached = FImageCache.ObjectOf(key); cached && cached->Bitmap24) return *cached->Bitmap24;
    }
    bool converted = true;
    QImage picture = DecodeOpaque(fileName, JpegReadingColorSpace(jpegOption, colorSpace), converted);
    if (!converted || picture.isNull()) return picture;
    const std::lock_guard lock(FImageCacheLock);
    FImageCache.Add(key, MakeCacheEntry(fileName, picture, true));
    return picture;
}

// On a hit the two flags are left as the caller had them: the cache does not keep them.
QImage TDeck::LoadCachedBitmap32(const QString& fileName, bool& hasPalette, bool& hasTransparency) const {
    const QString key = CacheKey(u"b32", fileName);
    {
        const std::lock_guard lock(FImageCacheLock);
        if (const TCacheImg* cached = FImageCache.ObjectOf(key); cached && cached->Bitmap32) return *cached->Bitmap32;
    }
    QImage picture;
    if (!ReadPngFileToBitmap32(picture, fileName, hasPalette, hasTransparency) || picture.isNull()) return {};
    const std::lock_guard lock(FImageCacheLock);
    FImageCache.Add(key, MakeCacheEntry(fileName, picture, false));
    return picture;
}

QString TDeck::GetImageCacheSizeText() {
    PurgeImageCache();
    const std::lock_guard lock(FImageCacheLock);
    std::int64_t bytes = 0;
    for (int index = 0; index < FImageCache.Count(); ++index)
        if (const TCacheImg* entry = FImageCache.Object(index)) bytes += entry->MemorySize();
    return MegabyteText(bytes) + QStringLiteral(" MBytes");
}

}  // namespace tavomir
