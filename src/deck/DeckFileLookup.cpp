// Where a file that a script names is looked for.
#include "deck/DeckFileLookup.h"

#include <QDir>
#include <QFileInfo>

#include "deck/TDeck.h"

namespace tavomir {

QString FindDeckFile(const TDeck& deck, const QString& fileName) {
    if (QFileInfo::exists(fileName)) return fileName;
    const QString name = QFileInfo(fileName).fileName();
    for (const QString& folder : {deck.Document().ZipFolder, deck.Document().WorkFolder}) {
        if (folder.isEmpty() || name.isEmpty()) continue;
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return QString();
}

}  // namespace tavomir
