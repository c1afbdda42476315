/*
 * Keeps decoded pictures in a hash under a key of variant and file name, each with the file stamp
 * it was stored under. Find takes the file's stamp anew and answers only when it equals the stored
 * one. Keep makes room by age before it inserts, so FEntries, FOrder and FBytes must change
 * together, under FMutex. Failed reads are noted in a separate set that no stamp affects and that
 * lasts until Clear.
 */
#include "deck/TPictureMemo.h"

#include <QFile>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace tavomir {

namespace {

// The variant is part of the key, so one file read in two ways has two entries, each with its own
// bytes.
QString KeyOf(const QString& fileName, const QString& variant) { return variant + u'\n' + fileName; }

std::int64_t PixelBytes(const TDecodedPicture& picture) {
    return std::int64_t(picture.Opaque.sizeInBytes()) + std::int64_t(picture.WithAlpha.sizeInBytes());
}

}  // namespace

// Size and modification time to the nanosecond: a file rewritten within the same second is seen.
std::optional<TPictureMemo::TStamp> TPictureMemo::StampOf(const QString& fileName) {
    const std::filesystem::path path(QFile::encodeName(fileName).toStdString());
    std::error_code error;
    // The error_code overloads report a missing or unreadable file as an error instead of
    // throwing; Find and Keep then treat it as not kept.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const auto modified = std::filesystem::last_write_time(path, error);
    if (error) return std::nullopt;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(modified.time_since_epoch());
    return TStamp{std::int64_t(size), std::int64_t(sinceEpoch.count())};
}

std::optional<TDecodedPicture> TPictureMemo::Find(const QString& fileName, const QString& variant) {
    const std::optional<TStamp> stamp = StampOf(fileName);
    if (!stamp) return std::nullopt;
    const QMutexLocker lock(&FMutex);
    const auto found = FEntries.constFind(KeyOf(fileName, variant));
    // An outdated entry is passed over but not removed; it counts against the budget until Keep
    // replaces it or it becomes the oldest.
    if (found == FEntries.constEnd() || !(found->Stamp == *stamp)) return std::nullopt;
    return found->Picture;
}

void TPictureMemo::Keep(const QString& fileName, const QString& variant, const TDecodedPicture& picture) {
    const std::optional<TStamp> stamp = StampOf(fileName);
    const std::int64_t bytes = PixelBytes(picture);
    // A picture larger than the whole budget is refused here; otherwise the loop below would drop
    // every entry and still not make it fit.
    if (!stamp || bytes > FBudget) return;
    const QString key = KeyOf(fileName, variant);
    const QMutexLocker lock(&FMutex);
    // The old entry goes first, so that its bytes are not counted twice and its key stands in
    // FOrder once, now as the newest.
    if (const auto old = FEntries.constFind(key); old != FEntries.constEnd()) {
        FBytes -= old->Bytes;
        FEntries.erase(old);
        std::erase(FOrder, key);
    }
    DropOldestUntilFits(bytes);
    FEntries.insert(key, TEntry{*stamp, picture, bytes});
    FOrder.push_back(key);
    FBytes += bytes;
}

// The caller must hold FMutex. With a budget of 100 and entries of 40 and 50, an incoming 30 makes
// 120, so the 40 is dropped and 80 fits.
void TPictureMemo::DropOldestUntilFits(std::int64_t incoming) {
    while (!FOrder.empty() && FBytes + incoming > FBudget) {
        const auto oldest = FEntries.constFind(FOrder.front());
        if (oldest != FEntries.constEnd()) {
            FBytes -= oldest->Bytes;
            FEntries.erase(oldest);
        }
        FOrder.pop_front();
    }
}

bool TPictureMemo::NoteFailure(const QString& fileName, const QString& variant) {
    const QString key = KeyOf(fileName, variant);
    const QMutexLocker lock(&FMutex);
    if (FFailures.contains(key)) return false;
    FFailures.insert(key);
    return true;
}

void TPictureMemo::Clear() {
    const QMutexLocker lock(&FMutex);
    FFailures.clear();
    FEntries.clear();
    FOrder.clear();
    FBytes = 0;
}

std::int64_t TPictureMemo::KeptBytes() const {
    const QMutexLocker lock(&FMutex);
    return FBytes;
}

}  // namespace tavomir
