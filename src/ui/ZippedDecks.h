// Zipped decks: an archive holding the script (named like the archive, ".tvm" or ".txt") with the
// files it uses, unpacked into a folder of its own inside the run's private temporary folder.
#pragma once

#include <QString>

namespace tavomir {

// A new, empty folder for the archive, named after it, with a trailing "/"; empty when none
// could be made. Two archives never share one, even with the same name.
QString MakeUnpackFolder(const QString& archiveName);
// The script of the unpacked archive: the folder's file named like the archive with ".tvm", else
// with ".txt"; empty when there is neither.
QString FindZippedScript(const QString& unpackFolder, const QString& archiveName);
// Where the script of the archive is written before the archive is packed.
QString ZippedScriptName(const QString& unpackFolder, const QString& archiveName);

}  // namespace tavomir
