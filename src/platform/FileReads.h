// Files read whole, which come from other people: only regular files, and only up to a size.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tavomir {

// Far more than any script, include, ini or data file a deck reads as text (64 MiB); a file of
// 2 GB would take four times its size in memory once decoded and split into lines.
constexpr qint64 MaxTextFileSize = qint64(64) << 20;

// What a look at a file before reading it found. A FIFO would block the run for ever and a link
// to a device such as /dev/zero would never end, so only regular files are read. Unreadable
// comes only from a read: the file could not be opened or read to its end.
enum class TFileCheck { Readable, Missing, NotRegular, TooLarge, Unreadable };

TFileCheck CheckFileToRead(const QString& fileName, qint64 maxSize = MaxTextFileSize);
// Why a file is refused: "not a regular file", "larger than N bytes" or "cannot be read"; empty
// for the others.
QString RefusedFileReason(TFileCheck check, qint64 maxSize = MaxTextFileSize);

// A file read whole: its bytes when Check is Readable, else why not.
struct TFileBytes {
    TFileCheck Check = TFileCheck::Missing;
    QByteArray Bytes;
};

// Reads a block at a time and stops past maxSize whatever size the file claims: files under
// /proc report a size of 0 and go on for gigabytes.
TFileBytes ReadFileBounded(const QString& fileName, qint64 maxSize = MaxTextFileSize);

// The whole file; nothing when it is missing, refused or cannot be read.
std::optional<QByteArray> ReadWholeFile(const QString& fileName, qint64 maxSize = MaxTextFileSize);

}  // namespace tavomir
