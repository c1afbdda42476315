// The outcome of an operation on files (save, write, copy, move, load, download): success, or
// the reason it failed, for the caller to log with the script line it serves; and the one
// replacing write of a whole file the writers share.
#pragma once

#include <QByteArray>
#include <QString>

#include "platform/TResult.h"

namespace tavomir {

// Success, or the reason naming the file and the cause ("Unable to write to <x>: Permission
// denied"). Tested as a bool: `if (!result) log(result.Reason())`.
using TFileResult = TResult<void>;

// "Unable to write to <file>" and "Unable to read <file>", with ": " and the cause when one is
// known.
QString UnableToWrite(const QString& fileName, const QString& cause = {});
QString UnableToRead(const QString& fileName, const QString& cause = {});

// Writes the bytes as the file through a temporary file beside it that replaces the target only
// once all is written, so a failed write leaves an existing file as it was.
TFileResult WriteFileReplacing(const QString& fileName, const QByteArray& bytes);

// The first half of the replacing write, for a file written before it is due: a new file of that
// name (never one that exists), made with the permissions the replacing write gives a new file,
// every byte of it on the disk when this returns. Removed again when a step failed.
TFileResult WriteNewFileToDisk(const QString& fileName, const QByteArray& bytes);
// The second half: the file written before takes the target's place in one step, keeping the
// permissions of the file it replaces, as the replacing write's temporary file does. Only over a
// missing target or a regular file this program may write; false for any other (a link, a
// folder, a file it may not write), which the replacing write treats in its own way.
bool MoveOverAsReplacingWrite(const QString& written, const QString& target);

// The same replacing write for a work file the program makes for itself and deletes again (a
// script its child copies read, say): the file is not flushed to the disk first, a wait that on
// a busy disk took longer than the work the file was written for.
TFileResult WriteWorkFile(const QString& fileName, const QByteArray& bytes);

}  // namespace tavomir
