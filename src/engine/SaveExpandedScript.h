// SaveExpandedScript and KeepValidatedLines: what a valid deck keeps of its expanded lines, for
// the child copies that build parts of it and for the next comparison of a light build.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/FileResult.h"

namespace tavomir {

class TDeck;

// The lines, each ended by LF, in UTF-8, written to a temporary name and renamed; the reason (and
// no file changed) when any of it failed.
TFileResult WriteScriptLines(const QString& fileName, const QStringList& lines);

// With THREADS 1 the deck forgets its expanded-script file; otherwise the expanded lines go to a
// temporary file named after the script, which the deck remembers (empty when it could not be
// written, and the reason is returned).
TFileResult SaveExpandedScript(TDeck& deck);
// The expanded lines become the kept copy when they differ from it.
void KeepValidatedLines(TDeck& deck);

}  // namespace tavomir
