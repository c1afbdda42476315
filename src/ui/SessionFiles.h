// The scripts of the last run (section "LW") and the recent files (section "MRU") of the settings
// file.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

namespace tavomir {

// Section "LW": one entry per tab in tab order, the script's full path or empty for a tab whose
// script was never saved. Reading stops at the first missing key.
QStringList ReadLastWork();
// Replaces the section with keys "1", "2", ... for the entries, in one write.
TFileResult WriteLastWork(const QStringList& scripts);

// The recent files, newest first. The menu takes any number of them; only the first
// RecentFileLimit are stored.
class TRecentFiles {
public:
    static constexpr int RecentFileLimit = 20;

    const QStringList& Files() const { return FFiles; }
    // Puts the file (or folder) on top; an entry naming it already moves up.
    void Add(const QString& fileName);
    // An entry that is gone from the disk leaves the menu.
    void Remove(const QString& fileName);

    // Section "MRU": keys "1" to "20", each the menu caption of an entry, where "&" stands doubled.
    void Read();
    TFileResult Write() const;
    // The menu caption of an entry: "&" doubled, so that it is shown and not taken as a shortcut.
    static QString MenuCaption(const QString& fileName);

private:
    QStringList FFiles;
};

}  // namespace tavomir
