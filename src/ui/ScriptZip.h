// ZipScriptWithUsedFiles: the log window's "Zip": the script and every file it uses, packed
// beside the script.
#pragma once

#include <QString>

#include "platform/TResult.h"
#include "platform/ZipArchive.h"

namespace tavomir {

class TDeck;

// Writes the script's folder's file named like the script with ".zip": the script and every
// file of the deck's used files at the archive's top level, an existing archive replaced only
// once the new one is complete. The deck's used files stay as they were. Gives the archive's
// path, or why nothing was written: the script has no name yet, a used file is missing, or the
// archive could not be written.
TResult<QString> ZipScriptWithUsedFiles(const TDeck& deck, const TZipProgressReport& progress = {});

// "Before you can create the zip file you need to save the current script."
QString SaveBeforeZipMessage();

}  // namespace tavomir
