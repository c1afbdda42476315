// Where a file that a script names is looked for.
#include "deck/DeckFileLookup.h"

#include <QDir>
#include <QFileInfo>

#include "deck/TDeck.h"

namespace tavomir {

namespace {

QString ResolveInFolder(const QString& workFolder, const QString& fileName) {
    if (fileName.isEmpty() || workFolder.isEmpty() || QFileInfo(fileName).isAbsolute()) return fileName;
    return QDir(workFolder).filePath(fileName);
}

// Takes whatever exists, a folder included, where FindScriptFileIn accepts regular files only.
QString FindInFolders(const QString& workFolder, const QString& zipFolder, const QString& fileName) {
    if (const QString written = ResolveInFolder(workFolder, fileName); QFileInfo::exists(written)) return written;
    const QString name = QFileInfo(fileName).fileName();
    for (const QString& folder : {zipFolder, workFolder}) {
        // An empty folder would stand for the process's current one, and an empty name, as left by
        // "art/", for the folder itself, which exists and would pass for a find.
        if (folder.isEmpty() || name.isEmpty()) continue;
        const QString candidate = QDir(folder).filePath(name);
        if (QFileInfo::exists(candidate)) return candidate;
    }
    return QString();
}

// The path with its links followed as far as it exists; the part that does not exist yet, which
// the write will make as folders and a file, cannot lead elsewhere.
QString CanonicalAsFarAsItExists(const QString& path) {
    QString existing = path;
    QString missing;
    // canonicalFilePath gives an empty string for a path that does not exist, so the walk climbs
    // to the nearest existing folder. With only "/w" there, "/w/new/a.png" collects "a.png", then
    // "new/a.png", and stops at "/w".
    while (!QFileInfo::exists(existing)) {
        const QString parent = QFileInfo(existing).absolutePath();
        // A root is its own parent; without this the loop would never end when not even the root
        // exists, as on a drive that is absent.
        if (parent == existing) return path;
        missing = QFileInfo(existing).fileName() + (missing.isEmpty() ? QString() : u'/' + missing);
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    return missing.isEmpty() ? canonical : canonical + u'/' + missing;
}

// Needs a path from cleanPath, which resolves inner ".." parts and leaves the remaining ones in
// front: "a/../../x" arrives as "../x". The slash in the test lets a name such as "..x" pass.
bool ClimbsOut(const QString& cleaned) {
    return cleaned == u".." || cleaned.startsWith(QStringLiteral("../")) || QDir::isAbsolutePath(cleaned);
}

bool IsExistingFile(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

// The folder and the name joined with one separator; nothing when there is no folder.
QString InFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return QString();
    if (folder.endsWith(u'/') || folder.endsWith(u'\\')) return folder + name;
    return folder + u'/' + name;
}

QString FindScriptFileIn(const QString& workFolder, const QString& zipFolder, const QString& fileName) {
    if (fileName.isEmpty()) return QString();
    if (const QString written = ResolveInFolder(workFolder, fileName); IsExistingFile(written)) return written;
    const QString namePart = QFileInfo(fileName).fileName();
    if (namePart.isEmpty()) return QString();
    for (const QString& folder : {zipFolder, workFolder})
        if (const QString candidate = InFolder(folder, namePart); IsExistingFile(candidate)) return candidate;
    return QString();
}

bool LiesInFolder(const QString& workFolder, const QString& fileName) {
    // Backslashes are turned first, since cleanPath takes them for separators only on Windows.
    const QString cleaned = QDir::cleanPath(QString(fileName).replace(u'\\', u'/'));
    if (ClimbsOut(cleaned)) return false;
    if (workFolder.isEmpty()) return true;
    const QString root = QFileInfo(workFolder).canonicalFilePath();
    // The canonical path is empty when the work folder does not exist; then the check of the text
    // alone decides.
    if (root.isEmpty()) return true;
    // A link whose target is missing counts as not existing, so the walk in
    // CanonicalAsFarAsItExists would keep its name as a missing part inside the folder. Taking the
    // target first makes the walk start from where the link points.
    const QFileInfo file(QDir(workFolder).filePath(cleaned));
    // A link in the folder that leads elsewhere would have the write go there.
    const QString written = file.isSymLink() ? file.symLinkTarget() : file.absoluteFilePath();
    const QString canonical = CanonicalAsFarAsItExists(written);
    // The added slash keeps a sibling folder out: "/decks/ab/x" starts with "/decks/a" but not
    // with "/decks/a/".
    return canonical == root || canonical.startsWith(root + u'/');
}

}  // namespace

QString ResolveDeckPath(const TDeck& deck, const QString& fileName) {
    return ResolveInFolder(deck.Document().WorkFolder, fileName);
}

QString FindDeckFile(const TDeck& deck, const QString& fileName) {
    return FindInFolders(deck.Document().WorkFolder, deck.Document().ZipFolder, fileName);
}

bool LiesInWorkFolder(const TDeck& deck, const QString& fileName) {
    return LiesInFolder(deck.Document().WorkFolder, fileName);
}

// The reference points into the card state or the deck's document, so it must not be kept longer
// than they live.
const QString& CardWorkFolder(const TDeck& deck, const TCardState& state) {
    const QString& chosen = state.Carried.WorkFolder;
    return chosen.isEmpty() ? deck.Document().WorkFolder : chosen;
}

QString ResolveDeckPath(const TDeck& deck, const TCardState& state, const QString& fileName) {
    return ResolveInFolder(CardWorkFolder(deck, state), fileName);
}

QString FindDeckFile(const TDeck& deck, const TCardState& state, const QString& fileName) {
    return FindInFolders(CardWorkFolder(deck, state), deck.Document().ZipFolder, fileName);
}

bool LiesInWorkFolder(const TDeck& deck, const TCardState& state, const QString& fileName) {
    return LiesInFolder(CardWorkFolder(deck, state), fileName);
}

QString FindScriptFile(const TDeck& deck, const QString& fileName) {
    return FindScriptFileIn(deck.Document().WorkFolder, deck.Document().ZipFolder, fileName);
}

QString FindScriptFile(const TDeck& deck, const TCardState& state, const QString& fileName) {
    return FindScriptFileIn(CardWorkFolder(deck, state), deck.Document().ZipFolder, fileName);
}

}  // namespace tavomir
