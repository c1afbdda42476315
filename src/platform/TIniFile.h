// One ini file on disk, read and written one key at a time, with every other line kept as it was.
#pragma once

#include <QString>

#include <optional>
#include <vector>

#include "platform/FileReads.h"
#include "platform/FileResult.h"

namespace tavomir {

// The largest ini file read or written: the settings file holds a few kilobytes, a thousandth of
// this. A file far larger is none the program wrote, and a settings file of 63 MB of empty lines
// once took gigabytes before it was refused.
constexpr qint64 MaxIniFileSize = qint64(4) << 20;

// One key of a section to store, and whether it replaces a value the file holds already.
struct TIniEntry {
    QString Key;
    QString Value;
    bool Replace = true;
};

// An ini file in UTF-8: "[section]" lines, "key=value" lines, comments starting with ";" or "#".
// Section and key names match without regard to letter case; values are stored raw, without
// quoting or escapes. Each write reads the file, does its one job and replaces the file, so two
// parts of the program, and two programs, always see each other's writes. A read finds every key
// of the file in one pass; the program remembers what it read of a few files and reads one again
// only when its size, place or times on disk changed (or may yet change unseen: a file changed in
// the last seconds is read anew each time). A file larger than MaxIniFileSize is not read, and a
// write to it, or one that would make a file larger, fails instead of replacing it.
// Lines the program does not touch (comments, blank lines, unknown sections, other line endings)
// survive a write byte for byte. Writes go to a temporary file that replaces the old one, so an
// interrupted write never leaves a half-written file behind.
class TIniFile {
public:
    explicit TIniFile(QString fileName);

    const QString& FileName() const { return FFileName; }
    bool Exists() const;

    // Readable or Missing, or why the file is refused (NotRegular, TooLarge, Unreadable: also a
    // file in a folder that may not be searched). It comes from the read the values come from, so
    // asking before reading keys costs no second read.
    TFileCheck ReadCheck() const;

    // The raw value of the first matching key of the first matching section; nullopt when the
    // file, the section or the key is missing, or when the file cannot be read.
    std::optional<QString> ReadValue(const QString& section, const QString& key) const;

    // Stores the value, adding the file, the section and the key as needed. Fails for names and
    // values that the format cannot hold (line breaks, "=" in a key, "]" in a section name).
    TFileResult WriteValue(const QString& section, const QString& key, const QString& value) const;

    // Stores the entries in one write, under a lock file beside the file ("<name>.lock") held
    // from the read to the replace, so that two programs writing at once keep each other's
    // keys. An entry that may not replace is written only where the file lacks its key. Where no
    // lock file can be made (a read-only folder, or something other than a regular file under its
    // name, which is never opened) only a write that changes nothing succeeds.
    TFileResult WriteValues(const QString& section, const std::vector<TIniEntry>& entries) const;

    // Removes every section of that name with its keys and writes the entries as the section, at
    // the end of the file, in one write under the lock: a failed write leaves the old section.
    TFileResult ReplaceSection(const QString& section, const std::vector<TIniEntry>& entries) const;

    // Removes every section of that name with its keys, in one write under the lock; a missing
    // section or file is no error.
    TFileResult EraseSection(const QString& section) const;

private:
    QString FFileName;
};

}  // namespace tavomir
