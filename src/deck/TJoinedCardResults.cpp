// The results of many cards kept as one.
#include "deck/TJoinedCardResults.h"

#include <vector>

namespace tavomir {

namespace {

// The set holds the key of every entry in the list and must grow together with it. The first entry
// with a key stays, and repeats within the later list are dropped too.
template <typename T, typename Key>
void AppendUnlessKept(std::vector<T>& entries, QSet<QString>& kept, const std::vector<T>& later, Key keyOf) {
    for (const T& entry : later) {
        const QString key = keyOf(entry);
        if (kept.contains(key)) continue;
        kept.insert(key);
        entries.push_back(entry);
    }
}

// Repeats are kept here, unlike in AppendUnlessKept.
template <typename T>
void Append(std::vector<T>& entries, const std::vector<T>& later) {
    entries.insert(entries.end(), later.begin(), later.end());
}

}  // namespace

// Must be called in card order, since the earliest entry wins. The two sets live as long as the
// object, so a repeat is recognised across calls without scanning the joined list.
void TJoinedCardResults::Join(const TCardResult& later) {
    AppendUnlessKept(FCards.UsedFiles, FUsedFiles, later.UsedFiles, [](const TUsedFileEntry& file) { return file.Name; });
    // Entries count as the same by their Html alone, whatever else they hold.
    AppendUnlessKept(FCards.Precomputed, FPrecomputed, later.Precomputed,
                     [](const TPrecomputedEntry& entry) { return entry.Html; });
    // The fonts have no set beside them; each one is looked up in the joined list itself.
    for (const QString& font : later.UsedFonts)
        if (!FCards.UsedFonts.contains(font)) FCards.UsedFonts.append(font);
    FCards.TempFiles += later.TempFiles;
    Append(FCards.ZipPending, later.ZipPending);
    FCards.Traces.Append(later.Traces);
    Append(FCards.PdfModules, later.PdfModules);
    Append(FCards.ImageCreateFiles, later.ImageCreateFiles);
    FCards.UnwrittenOutputs += later.UnwrittenOutputs;
    FCards.LinesRefused += later.LinesRefused;
}

}  // namespace tavomir
