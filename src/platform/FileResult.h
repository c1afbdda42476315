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

// The same replacing write for a work file the program makes for itself and deletes again (a
// script its child copies read, say): the file is not flushed to the disk first, a wait that on
// a busy disk took longer than the work the file was written for.
TFileResult WriteWorkFile(const QString& fileName, const QByteArray& bytes);

}  // namespace tavomir
