// Where a file that a script names is looked for.
#include "deck/DeckFileLookup.h"

#include <QDir>
#include <QFileInfo>

#include "deck/TDeck.h"

namespace tavomir {

QString ResolveDeckPath(const TDeck& deck, const QString& fileName) {
    const QString& workFolder = deck.Document().WorkFolder;
    if (fileName.isEmpty() || workFolder.isEmpty() || QFileInfo(fileName).isAbsolute()) return fileName;
    return QDir(workFolder).filePath(fileName);
}

QString FindDeckFile(const TDeck& deck, const QString& fileName) {
    if (const QString written = ResolveDeckPath(deck, fileName); QFileInfo::exists(written)) return written;
    const QString name = QFileInfo(fileName).fileName();
    for (const QString& folder : {deck.Document().ZipFolder, deck.Document().WorkFolder}) {
        if (folder.isEmpty() || name.isEmpty()) continue;
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return QString();
}

}  // namespace tavomir
