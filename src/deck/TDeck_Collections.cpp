// TDeck's owned collections: the clear operations its lifecycle relies on, the range cursor and
// the files that closing a tab deletes.
#include "deck/TDeck.h"

#include <QFile>

#include <algorithm>

#include "platform/Checksums.h"

namespace tavomir {

void TDeck::ClearLayers() { Layers.Clear(); }
void TDeck::ClearTracks() { Tracks.clear(); }
void TDeck::ClearCardCopies() { CardCopies.Clear(); }
void TDeck::ClearFlipPairs() { FlipPairs.Clear(); }
void TDeck::ClearPrecomputed() { HtmlPrecomputed.Clear(); }

// A placeholder the user has replaced or edited since it was written is kept.
void TDeck::ClearPlaceholders() {
    for (int index = 0; index < PlaceholderFiles.Count(); ++index) {
        const QString& fileName = PlaceholderFiles.Key(index);
        const TObjDWord* written = PlaceholderFiles.Object(index);
        if (written && QFile::exists(fileName) && FileCrc32(fileName) == written->Value)
            QFile::remove(fileName);
    }
    PlaceholderFiles.Clear();
}

void TDeck::ClearImageCreateFiles() {
    for (int index = ImageCreateFiles.Count() - 1; index >= 0; --index) {
        const TObjString* image = ImageCreateFiles.Object(index);
        if (image && QFile::exists(image->Value)) QFile::remove(image->Value);
    }
    ImageCreateFiles.Clear();
}

int TDeck::NextRangeStart(const QString& rangeText, int count) {
    const QString key = rangeText.toUpper();
    const auto found = std::find_if(RangeCursors.begin(), RangeCursors.end(),
                                    [&key](const TRangeCursor& cursor) { return cursor.Range == key; });
    if (found == RangeCursors.end()) {
        RangeCursors.push_back(TRangeCursor{key, QString::number(count)});
        return 1;
    }
    bool isInteger = false;
    const int reached = found->Reached.toInt(&isInteger);
    if (!isInteger) {
        found->Reached = QString::number(count);
        return 1;
    }
    found->Reached = QString::number(reached + count);
    return reached + 1;
}

}  // namespace tavomir
