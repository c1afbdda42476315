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

namespace {

// The path with its links followed as far as it exists; the part that does not exist yet, which
// the write will make as folders and a file, cannot lead elsewhere.
QString CanonicalAsFarAsItExists(const QString& path) {
    QString existing = path;
    QString missing;
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        if (parent == existing) return path;
        missing = QFileInfo(existing).fileName() + (missing.isEmpty() ? QString() : u'/' + missing);
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return missing.isEmpty() ? canonical : canonical + u'/' + missing;
}

bool ClimbsOut(const QString& cleaned) {
    return cleaned == u".." || cleaned.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(cleaned);
}

}  // namespace

bool LiesInWorkFolder(const TDeck& deck, const QString& fileName) {
    const QString cleaned = QDir::cleanPath(QString(fileName).replace(u'\\', u'/'));
    if (ClimbsOut(cleaned)) return false;
    const QString& workFolder = deck.Document().WorkFolder;
    if (workFolder.isEmpty()) return true;
    const QString root = QFileInfo(workFolder).canonicalFilePath();
    if (root.isEmpty()) return true;
    const QFileInfo file(QDir(workFolder).filePath(cleaned));
    // A link in the folder that leads elsewhere would have the write go there.
    const QString written = file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath();
    const QString canonical = CanonicalAsFarAsItExists(written);
    return canonical == root || canonical.startsWith(root + u'/');
}

}  // namespace tavomir
