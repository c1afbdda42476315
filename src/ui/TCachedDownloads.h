// The local copies of downloaded files that live until the program ends (the spreadsheets that
// LINK fetched by their keys), deleted together when the main window goes.
#pragma once

#include <QStringList>

namespace tavomir {

class TCachedDownloads {
public:
    // Remembers the file when it exists as a regular file; a file remembered already is not
    // added twice.
    void Add(const QString& fileName);
    // Deletes every remembered file that still exists and forgets them all.
    void DeleteAll();
    const QStringList& Files() const { return FFiles; }

private:
    QStringList FFiles;
};

}  // namespace tavomir
