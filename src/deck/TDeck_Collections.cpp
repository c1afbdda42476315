// TDeck's owned collections: the clear operations its lifecycle relies on, the range cursor and
// the files that closing a tab deletes.
#include "deck/TDeck.h"

#include <QFile>

#include <algorithm>

#include "platform/Checksums.h"

namespace tavomir {

void TDeck::ClearLayers() { Resources().Layers().Clear(); }
void TDeck::ClearCardCopies() { CardState().Carried.CopyAreas.Clear(); }
void TDeck::ClearFlipPairs() { FFlipPairs.Clear(); }
void TDeck::ClearPrecomputed() { FHtmlPrecomputed.Clear(); }

// A placeholder the user has replaced or edited since it was written is kept.
void TDeck::ClearPlaceholders() {
    for (int index = 0; index < FPlaceholderFiles.Count(); ++index) {
        const QString& fileName = FPlaceholderFiles.Key(index);
        const TObjDWord* written = FPlaceholderFiles.Object(index);
        if (written && QFile::exists(fileName) && FileCrc32(fileName) == written->Value)
            QFile::remove(fileName);
    }
    FPlaceholderFiles.Clear();
}

void TDeck::ClearImageCreateFiles() {
    for (int index = FImageCreateFiles.Count() - 1; index >= 0; --index) {
        const TObjString* image = FImageCreateFiles.Object(index);
        if (image && QFile::exists(image->Value)) QFile::remove(image->Value);
    }
    FImageCreateFiles.Clear();
    // The card state remembers them for the lines that call IMAGECREATE again: they are gone.
    FCardState.Carried.ImageCreateFiles.Clear();
}

}  // namespace tavomir
