// Compressed card rows kept for the PNG files and the PDF of a build, in memory within the
// store's budget and in a spill file beyond it.
#include "deck/store/TPackedCardRows.h"

#include <QCryptographicHash>

#include <algorithm>
#include <utility>

namespace tavomir {

namespace {

// The level the encoder really uses.
int UsedLevel(const TPngOptions& options) { return std::clamp(options.Level, 0, 9); }

// Equal for equal bytes only, as far as any deck can tell.
QByteArray WorkOutDigest(const QByteArray& cardBytes) {
    return QCryptographicHash::hash(cardBytes, QCryptographicHash::Blake2b_256);
}

}  // namespace

TPackedCardRows::TPackedCardRows(std::shared_ptr<TMemoryCardTable::TMemoryBudget> budget, QString spillFolder)
    : FBudget(std::move(budget)), FSpill(std::make_shared<TSpill>(std::move(spillFolder))) {}

TPackedCardRows::~TPackedCardRows() {
    if (!FBudget) return;
    for (const TEntry& entry : std::as_const(FEntries))
        if (!entry.Spilled) FBudget->GiveBack(entry.Rows.size());
}

void TPackedCardRows::Add(const QByteArray& cardBytes, const TPngOptions& options, TPdfPackedImage rows) {
    if (cardBytes.isEmpty() || rows.Rows.isEmpty()) return;
    const QByteArray digest = DigestOf(cardBytes);
    const QMutexLocker lock(&FMutex);
    RememberDigest(cardBytes, digest);
    if (FindEntry(digest, options)) return;
    TEntry entry{UsedLevel(options), options.Filter, rows.Width, rows.Height, {}, std::nullopt};
    Place(entry, std::move(rows.Rows));
    FEntries.insert(digest, std::move(entry));
}

// As with the cards, rows that the spill file refuses stay in memory beyond the budget; the
// table of the same store has told the user already that its folder takes nothing.
void TPackedCardRows::Place(TEntry& entry, QByteArray rows) {
    if (!FBudget || FBudget->TryTake(rows.size())) {
        entry.Rows = std::move(rows);
        return;
    }
    {
        const QMutexLocker lock(&FSpill->Mutex);
        if (!FSpill->Failed) {
            const TResult<TSpilledCard> spilled = FSpill->File.Write(rows);
            if (spilled) {
                entry.Spilled = spilled.Value();
                return;
            }
            FSpill->Failed = true;
        }
    }
    FBudget->Take(rows.size());
    entry.Rows = std::move(rows);
}

QByteArray TPackedCardRows::ReadBack(TSpill& spill, const TSpilledCard& place) {
    const QMutexLocker lock(&spill.Mutex);
    return spill.File.Read(place).ValueOr({});
}

std::optional<TPdfPackedImage> TPackedCardRows::Find(const QByteArray& cardBytes, const TPngOptions& options) const {
    std::optional<TPdfPackedImageSource> source = FindDeferred(cardBytes, options);
    if (!source) return std::nullopt;
    QByteArray rows = source->FetchRows();
    if (rows.isEmpty()) return std::nullopt;
    return TPdfPackedImage{source->Width, source->Height, std::move(rows)};
}

// Rows in memory go with the source, shared rather than copied; spilled rows are read when the
// source is asked for them, through the spill file's own lock, which the source keeps alive.
std::optional<TPdfPackedImageSource> TPackedCardRows::FindDeferred(const QByteArray& cardBytes,
                                                                   const TPngOptions& options) const {
    if (cardBytes.isEmpty()) return std::nullopt;
    const QByteArray digest = DigestOf(cardBytes);
    const QMutexLocker lock(&FMutex);
    const TEntry* entry = FindEntry(digest, options);
    if (!entry) return std::nullopt;
    if (!entry->Spilled) return TPdfPackedImageSource::Holding({entry->Width, entry->Height, entry->Rows});
    return TPdfPackedImageSource{entry->Width, entry->Height,
                                 [spill = FSpill, place = *entry->Spilled] { return ReadBack(*spill, place); }};
}

std::vector<TCardRowsVariant> TPackedCardRows::AllOf(const QByteArray& cardBytes) const {
    std::vector<TCardRowsVariant> variants;
    if (cardBytes.isEmpty()) return variants;
    const QByteArray digest = DigestOf(cardBytes);
    const QMutexLocker lock(&FMutex);
    for (auto entry = FEntries.constFind(digest); entry != FEntries.cend() && entry.key() == digest; ++entry) {
        TCardRowsVariant variant;
        variant.Options.Level = entry->Level;
        variant.Options.Filter = entry->Filter;
        variant.Rows = {entry->Width, entry->Height, entry->Spilled ? ReadBack(*FSpill, *entry->Spilled) : entry->Rows};
        if (!variant.Rows.Rows.isEmpty()) variants.push_back(std::move(variant));
    }
    return variants;
}

qint64 TPackedCardRows::StoredBytes() const {
    const QMutexLocker lock(&FMutex);
    qint64 total = 0;
    for (const TEntry& entry : FEntries) total += entry.Spilled ? entry.Spilled->Length : entry.Rows.size();
    return total;
}

qint64 TPackedCardRows::SpilledBytes() const {
    const QMutexLocker lock(&FMutex);
    qint64 total = 0;
    for (const TEntry& entry : FEntries)
        if (entry.Spilled) total += entry.Spilled->Length;
    return total;
}

QByteArray TPackedCardRows::DigestOf(const QByteArray& cardBytes) const {
    {
        const QMutexLocker lock(&FMutex);
        const auto known = FKnownDigests.constFind(cardBytes.constData());
        if (known != FKnownDigests.cend() && known->Bytes.isSharedWith(cardBytes)) return known->Digest;
    }
    return WorkOutDigest(cardBytes);
}

void TPackedCardRows::RememberDigest(const QByteArray& cardBytes, const QByteArray& digest) {
    // Bytes that own no storage of their own could change under the same place.
    QByteArray held = cardBytes;
    if (!held.data_ptr().isMutable()) return;
    const char* const place = held.constData();
    FKnownDigests.insert(place, {std::move(held), digest});
    if (FKnownDigests.size() <= FKnownDigestsLimit) return;
    FKnownDigests.removeIf([](const auto& known) { return known.value().Bytes.isDetached(); });
    FKnownDigestsLimit = FKnownDigests.size() + qsizetype(LooseDigestsKept);
}

const TPackedCardRows::TEntry* TPackedCardRows::FindEntry(const QByteArray& digest, const TPngOptions& options) const {
    for (auto entry = FEntries.constFind(digest); entry != FEntries.cend() && entry.key() == digest; ++entry)
        if (entry->Level == UsedLevel(options) && entry->Filter == options.Filter) return &*entry;
    return nullptr;
}

}  // namespace tavomir
