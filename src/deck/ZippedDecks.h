// Zipped decks: an archive holding the script (named like the archive, ".tvm" or ".txt") with the
// files it uses, unpacked into a folder of its own inside the run's private temporary folder. The
// windows and batch mode load them alike.
#pragma once

#include <QString>

#include "platform/ScriptFileText.h"
#include "platform/TResult.h"

namespace tavomir {

class TDMBase;
class TDeck;

// A new, empty folder for the archive, named after it, with a trailing "/"; empty when none
// could be made. Two archives never share one, even with the same name.
QString MakeUnpackFolder(const QString& archiveName);
// The script of the unpacked archive: the folder's file named like the archive with ".tvm", else
// with ".txt"; empty when there is neither.
QString FindZippedScript(const QString& unpackFolder, const QString& archiveName);
// Where the script of the archive is written before the archive is packed.
QString ZippedScriptName(const QString& unpackFolder, const QString& archiveName);

// A zipped deck unpacked: the folder its files went to, with its trailing "/", and its script.
struct TUnpackedDeck {
    QString Folder;
    TScriptText Script;
};

// Unpacks the archive into a new folder of its own, through the settings module, which shows the
// zip progress, and reads its script. Why not: no folder could be made, the archive could not be
// unpacked, the script could not be read, or the archive holds no script of its name (an empty
// reason); the folder is removed again then.
TResult<TUnpackedDeck> UnpackZippedDeck(TDMBase& module, const QString& archiveName);

// Saves the script of the deck, whose file is the archive: written into the deck's unpack folder
// (made when it has none) under the archive's name, counted among the deck's used files, and the
// archive packed anew from every used file and every other file it brought, all at its top level,
// replacing the old one only once complete. The encoding becomes the one the script was written
// in.
TFileResult PackZippedDeck(TDMBase& module, TDeck& deck, const QString& scriptText, TScriptEncoding& encoding);

}  // namespace tavomir
