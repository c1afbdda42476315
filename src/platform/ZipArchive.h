// Zip archives through libzip: writing files into a new archive and extracting entries, each
// under its bare name, so that nothing an archive holds can land outside the target folder; and
// archives held in memory with some of their entries written anew.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/FileResult.h"

namespace tavomir {

// How far a zip job has come, each from 0 to 1: the whole archive, and the entry being written or
// extracted. Reported when either has moved by a hundredth, and once more when all is done.
using TZipProgressReport = std::function<void(double archive, double entry)>;

// Writes a new archive holding each file under its name without folders, replacing an existing
// archive only once the new one is complete.
TFileResult CreateZipArchive(const QString& zipName, const QStringList& fileNames,
                             const TZipProgressReport& progress = {});

// Adds the file under its name without folders to the archive, creating the archive when it does
// not exist; an entry of that name is replaced.
TFileResult AddFileToZipArchive(const QString& zipName, const QString& fileName,
                                const TZipProgressReport& progress = {});

// Extracts the entries into the folder (which must exist), each under its name without the
// entry's folders; with an entry name, only the entries of that name (letter case ignored).
// Folder entries, links and names that are no plain file name are skipped; a link standing at a
// target name is replaced, never written through. Extracting a named entry that the archive lacks
// is a failure.
TFileResult ExtractZipEntries(const QString& zipName, const QString& folder, const QString& entryName = {},
                              const TZipProgressReport& progress = {});

// The file names the entries of the archive would be extracted under (each name without its
// folders), in archive order; folder entries, links and unusable names are left out.
TResult<QStringList> ZipEntryFileNames(const QString& zipName);

// An entry of an archive: its path inside the archive ("xl/worksheets/sheet1.xml") and its bytes.
struct TZipEntry {
    QString Name;
    QByteArray Bytes;
};

// The archive with the entries written in: an entry of the same name is replaced where it stands,
// any other is added at the end. Every entry not named is copied as stored, its compressed bytes
// untouched. Empty archive bytes make a new archive of the entries alone.
TResult<QByteArray> ZipWithEntries(const QByteArray& archive, const QList<TZipEntry>& entries);
// The archive file with the entries written in as above, put in place of the old file only once
// it is whole; a failure says "Unable to write to" the file, and why.
TFileResult WriteEntriesIntoZipFile(const QString& zipName, const QList<TZipEntry>& entries);

// The file name an entry is extracted under: its last path component; empty when that is no
// usable file name ("", "." or "..").
QString ZipEntryFileName(const QString& entryPath);

}  // namespace tavomir
