// The compressed rows of opaque cards as they were encoded for their PNG files, kept by a digest
// of the card's stored bytes, so that the PNG files and the PDF written from the same build take
// them instead of compressing every card again. The card store holds one for its last build;
// worker threads add to it while others read. The rows stay in memory within the store's memory
// budget, which they share with the cards, and go to a spill file of their own beyond it.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QMultiHash>
#include <QMutex>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

#include "deck/store/TCardSpillFile.h"
#include "deck/store/TMemoryCardTable.h"
#include "platform/PdfPackedImages.h"
#include "platform/PngWriter.h"

namespace tavomir {

// One set of a card's rows with the level and filter that made them.
struct TCardRowsVariant {
    TPngOptions Options;  // only the level and the filter count
    TPdfPackedImage Rows;
};

class TPackedCardRows {
public:
    // Without a budget every row stays in memory. The spill file is made in the folder, or in the
    // run's private temporary folder when it is empty.
    explicit TPackedCardRows(std::shared_ptr<TMemoryCardTable::TMemoryBudget> budget = nullptr,
                             QString spillFolder = {});
    // What the rows kept in memory took from the budget goes back to it.
    ~TPackedCardRows();
    TPackedCardRows(const TPackedCardRows&) = delete;
    TPackedCardRows& operator=(const TPackedCardRows&) = delete;

    // The rows of the card stored as cardBytes, compressed with the options' level and filter.
    void Add(const QByteArray& cardBytes, const TPngOptions& options, TPdfPackedImage rows);
    // The rows of that card made with the same level and filter, read back from the spill file
    // when they went there; nullopt when there are none or they cannot be read back.
    std::optional<TPdfPackedImage> Find(const QByteArray& cardBytes, const TPngOptions& options) const;
    // The same rows for a PDF: their size now, their bytes only when the document writes them, so
    // that a document of many cards does not bring every spilled card back into memory at once.
    std::optional<TPdfPackedImageSource> FindDeferred(const QByteArray& cardBytes, const TPngOptions& options) const;
    // Every set of rows held for the card, whatever its level and filter, so that they can go
    // with the card to another store; rows that cannot be read back are left out.
    std::vector<TCardRowsVariant> AllOf(const QByteArray& cardBytes) const;

    // The digest that keys the rows of the card stored as cardBytes: equal for equal bytes only.
    // One a card added lately still has is not worked out again.
    QByteArray DigestOf(const QByteArray& cardBytes) const;

    // The bytes of the rows held, in memory and spilled, and those of them in the spill file.
    qint64 StoredBytes() const;
    qint64 SpilledBytes() const;

private:
    // Keyed by the digest, not the bytes: holding them would keep in memory every card that the
    // store moved to its spill file.
    struct TEntry {
        int Level = 0;
        TPngFilter Filter = TPngFilter::None;
        int Width = 0;
        int Height = 0;
        QByteArray Rows;  // empty when spilled
        std::optional<TSpilledCard> Spilled;
    };
    // The spill file with its own lock, shared with the deferred rows handed to a PDF.
    struct TSpill {
        explicit TSpill(QString folder) : File(std::move(folder)) {}
        QMutex Mutex;
        TCardSpillFile File;
        bool Failed = false;  // once the file refused a write, the rows stay in memory
    };
    // Keeps the digest of a card just added, while the store holds its bytes, for the PDF and the
    // PNG files that look the card up again (see FKnownDigests). Under FMutex.
    void RememberDigest(const QByteArray& cardBytes, const QByteArray& digest);
    const TEntry* FindEntry(const QByteArray& digest, const TPngOptions& options) const;
    void Place(TEntry& entry, QByteArray rows);
    static QByteArray ReadBack(TSpill& spill, const TSpilledCard& place);

    // A card's bytes hashed on every lookup took a sixth of a PDF's writing. The digests of the
    // cards added lately are kept by where their bytes are, with a copy of the bytes: while this
    // copy holds them, nobody can change them in place or free them, so the same place and size
    // are the same bytes. A copy no one else holds (the store spilled or replaced the card) is let
    // go after a few more cards, so the copies never hold more than those few cards beyond what
    // the store itself keeps in memory.
    struct TKnownDigest {
        QByteArray Bytes;
        QByteArray Digest;
    };
    static constexpr std::size_t LooseDigestsKept = 64;

    mutable QMutex FMutex;
    QMultiHash<QByteArray, TEntry> FEntries;
    QHash<const char*, TKnownDigest> FKnownDigests;
    qsizetype FKnownDigestsLimit = LooseDigestsKept;
    std::shared_ptr<TMemoryCardTable::TMemoryBudget> FBudget;
    std::shared_ptr<TSpill> FSpill;
};

}  // namespace tavomir
