// SaveExpandedScript and DecideLightBuild: what a valid deck keeps of its expanded lines, for
// the child copies that build parts of it and for the next comparison of a light build.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/TScriptLine.h"
#include "platform/FileResult.h"

namespace tavomir {

class TDeck;

// The texts of the lines, each ended by LF, in UTF-8, written to a temporary name and renamed;
// the reason (and no file changed) when any of it failed.
TFileResult WriteScriptLines(const QString& fileName, const TScriptLines& lines);

// With THREADS 1 the deck forgets its expanded-script file; otherwise the expanded lines, with the
// references to groups of frames as written, go to a temporary file named after the script, which
// the deck remembers (empty when it could not be written, and the reason is returned).
TFileResult SaveExpandedScript(TDeck& deck);
// The light-build switch: on when the expanded lines differ from the kept copy of the last valid
// validation only in deck-level directives and the card store holds the cards of a build; the
// expanded lines then become the kept copy when they differ from it.
void DecideLightBuild(TDeck& deck);

}  // namespace tavomir
