// TScriptLibrary: the entries of the library file, and its download.
#include "ui/TScriptLibrary.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include "platform/Downloads.h"
#include "platform/FileOperations.h"
#include "platform/FileReads.h"
#include "platform/MakerSite.h"
#include "platform/ScriptFileLines.h"

namespace tavomir {

namespace {

// The header is matched exactly at the start of a line; an indented one, or one in lower case,
// counts as an ordinary script line.
const QString EntryHeader = QStringLiteral("###LIBRARY=");

}  // namespace

// file -> { line } ; an entry starts at a line "###LIBRARY=name" and runs to the next such line.
void TScriptLibrary::Load(const QStringList& fileLines) {
    FEntries.clear();
    TLibraryEntry current;
    // The lines are cleared only once they are stored, which is how lines under an empty name pass
    // to the next entry. For "x", "###LIBRARY=A", "y", "###LIBRARY=B" the result is the single
    // entry A with "x" and "y".
    const auto store = [&] {
        if (current.Name.isEmpty() || current.Lines.isEmpty()) return;
        FEntries.push_back(current);
        current.Lines.clear();
    };
    for (const QString& line : fileLines) {
        if (!line.startsWith(EntryHeader)) {
            current.Lines.append(line);
            continue;
        }
        // Storing comes before the new name is taken, as the collected lines still belong to the
        // previous name.
        store();
        current.Name = line.mid(EntryHeader.size());
    }
    // No header follows the last entry, so it is stored here.
    store();
}

bool TScriptLibrary::LoadFile(const QString& fileName) {
    FEntries.clear();
    const TFileBytes file = ReadFileBounded(fileName);
    if (file.Check != TFileCheck::Readable) return false;
    Load(ScriptTextLines(file.Bytes));
    return true;
}

QStringList TScriptLibrary::SortedNames() const {
    QStringList names;
    for (const TLibraryEntry& entry : FEntries) names.append(entry.Name);
    // Names that differ only in letter case compare as equal and keep their file order.
    std::stable_sort(names.begin(), names.end(),
                     [](const QString& left, const QString& right) { return left.compare(right, Qt::CaseInsensitive) < 0; });
    return names;
}

// The name must match in letter case too, unlike in the sorting. The pointer leads into FEntries,
// so it must not be kept across Load, LoadFile or Clear.
const TLibraryEntry* TScriptLibrary::Find(const QString& name) const {
    const auto found = std::find_if(FEntries.begin(), FEntries.end(), [&](const TLibraryEntry& entry) { return entry.Name == name; });
    return found != FEntries.end() ? &*found : nullptr;
}

TFileResult DownloadLibrary(const QString& libraryFile) { return DownloadFile(MakerSiteFile(LibrarySitePath), libraryFile); }

TFileResult UpdateLibrary(const QString& folder) {
    const QDir directory(folder);
    const QString libraryFile = directory.filePath(LibraryFileName);
    const QString backupFile = directory.filePath(LibraryBackupName);
    if (QFile::exists(libraryFile)) {
        // QFile::rename does not replace an existing file, so the old backup has to go first.
        QFile::remove(backupFile);
        // Returning here leaves the library under its own name, with no download begun.
        if (!QFile::rename(libraryFile, backupFile)) return TFileResult::Failed(UnableToWrite(backupFile));
    }
    const TFileResult downloaded = DownloadLibrary(libraryFile);
    // A backup from an earlier update is used as well when there was no library file at the start.
    // The caller gets the download's failure whether or not the copy worked.
    if (!downloaded && QFile::exists(backupFile)) (void)CopyFileOverwriting(backupFile, libraryFile);
    return downloaded;
}

}  // namespace tavomir
