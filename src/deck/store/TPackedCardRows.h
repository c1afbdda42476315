// The compressed rows of opaque cards as they were encoded for their PNG files, kept by a digest
// of the card's stored bytes, so that the PNG files and the PDF written from the same build take
// them instead of compressing every card again. The card store holds one for its last build;
// worker threads add to it while others read.
#pragma once

#include <QByteArray>
#include <QMultiHash>
#include <QMutex>

#include <optional>

#include "platform/PdfPackedImages.h"
#include "platform/PngWriter.h"

namespace tavomir {

class TPackedCardRows {
public:
    // The rows of the card stored as cardBytes, compressed with the options' level and filter.
    void Add(const QByteArray& cardBytes, const TPngOptions& options, TPdfPackedImage rows);
    // The rows of that card made with the same level and filter; nullopt when there are none.
    std::optional<TPdfPackedImage> Find(const QByteArray& cardBytes, const TPngOptions& options) const;

private:
    // Keyed by the digest, not the bytes: holding them would keep in memory every card that the
    // store moved to its spill file.
    struct TEntry {
        int Level = 0;
        TPngFilter Filter = TPngFilter::None;
        TPdfPackedImage Rows;
    };
    const TEntry* FindEntry(const QByteArray& digest, const TPngOptions& options) const;

    mutable QMutex FMutex;
    QMultiHash<QByteArray, TEntry> FEntries;
};

}  // namespace tavomir
