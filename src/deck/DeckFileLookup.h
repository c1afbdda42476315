// Where a file that a script names is looked for.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;

// The file as written, else by its name in the folder a zipped script was unpacked into, else
// in the script's work folder; empty when none exists.
QString FindDeckFile(const TDeck& deck, const QString& fileName);

}  // namespace tavomir
