// TScriptLibrary: the example scripts of the library file "lib.txt", one after another, each
// begun by a line "###LIBRARY=" and its name; and the file fetched from the maker's site, with
// the previous file kept as "lib.bak" until the new one has arrived.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "platform/FileResult.h"

namespace tavomir {

inline const QString LibraryFileName = QStringLiteral("lib.txt");
inline const QString LibraryBackupName = QStringLiteral("lib.bak");
inline const QString LibrarySitePath = QStringLiteral("/tavomir/lib.txt");

struct TLibraryEntry {
    QString Name;
    QStringList Lines;
};

class TScriptLibrary {
public:
    // Reads the entries in file order. Lines before the first header start the first entry; an
    // entry with an empty name hands its lines on to the next; an entry without lines is left
    // out.
    void Load(const QStringList& fileLines);
    // False when the file cannot be read; the entries are then empty.
    bool LoadFile(const QString& fileName);
    void Clear() { FEntries.clear(); }

    const std::vector<TLibraryEntry>& Entries() const { return FEntries; }
    // The names as the list shows them: in alphabetical order, letter case ignored, a name given
    // twice shown twice.
    QStringList SortedNames() const;
    // The first entry of the name; null when there is none.
    const TLibraryEntry* Find(const QString& name) const;

private:
    std::vector<TLibraryEntry> FEntries;
};

// Downloads the library file from the maker's site into the file.
TFileResult DownloadLibrary(const QString& libraryFile);
// "Update": the library file of the folder moved to "lib.bak" and downloaded anew; after a failed
// download "lib.bak" is copied back, so the previous library stays.
TFileResult UpdateLibrary(const QString& folder);

}  // namespace tavomir
