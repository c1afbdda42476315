// The pictures decoded during one build, so that a file drawn on every card is read and decoded
// once. An entry holds only while its file keeps the size and modification time it was read
// with: a picture that a SAVE line writes again mid-build is read anew. The memo keeps at most
// a budget of pixel bytes, dropping its oldest entries first.
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSet>
#include <QString>

#include <cstdint>
#include <deque>
#include <optional>

namespace tavomir {

// A picture file as the picture directives read it.
struct TDecodedPicture {
    QImage Opaque;                 // RGB32
    QImage WithAlpha;              // ARGB32, for PNG files only
    bool HasTransparency = false;  // the PNG has an alpha channel or a transparent colour
    bool HasPalette = false;
    int Dpi = 0;                   // 0 when the file stores none
};

class TPictureMemo {
public:
    explicit TPictureMemo(std::int64_t budgetBytes = std::int64_t(256) << 20) : FBudget(budgetBytes) {}

    // The picture kept for fileName read the way variant names (format, decoder, colour space),
    // when the file has not changed since.
    std::optional<TDecodedPicture> Find(const QString& fileName, const QString& variant);
    void Keep(const QString& fileName, const QString& variant, const TDecodedPicture& picture);
    // Notes that fileName could not be read the way variant names; true the first time this
    // build, so that its caller reports the failure once rather than on every card.
    bool NoteFailure(const QString& fileName, const QString& variant);
    void Clear();
    std::int64_t KeptBytes() const;

private:
    struct TStamp {
        std::int64_t Size = -1;
        std::int64_t ModifiedNs = 0;
        bool operator==(const TStamp&) const = default;
    };
    struct TEntry {
        TStamp Stamp;
        TDecodedPicture Picture;
        std::int64_t Bytes = 0;
    };
    static std::optional<TStamp> StampOf(const QString& fileName);
    void DropOldestUntilFits(std::int64_t incoming);

    mutable QMutex FMutex;
    std::int64_t FBudget;
    std::int64_t FBytes = 0;
    QHash<QString, TEntry> FEntries;
    std::deque<QString> FOrder;  // keys, oldest first
    QSet<QString> FFailures;     // keys of the reads that failed
};

}  // namespace tavomir
