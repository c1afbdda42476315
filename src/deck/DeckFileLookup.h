// Where a file that a script names is looked for.
#pragma once

#include <QString>

namespace tavomir {

class TDeck;
struct TCardState;

// The name as the script wrote it, a relative one taken from the deck's work folder (the script's
// folder, or the one FOLDER chose): the process's current folder never counts, so that decks run
// side by side and the windows never find their files moved. As written when it is absolute,
// empty or the deck has no work folder.
QString ResolveDeckPath(const TDeck& deck, const QString& fileName);

// The file as written (from the work folder), else by its name in the folder a zipped script was unpacked into, else
// in the script's work folder; empty when none exists.
QString FindDeckFile(const TDeck& deck, const QString& fileName);

// Whether a file the script makes, by the name it gives, lands inside the deck's work folder: the
// name relative and climbing out nowhere ("../x", "a/../../x", backslashes counting as "/"), and
// no link among its folders, nor the file itself, leading elsewhere. A script from someone else
// must not write over files elsewhere.
bool LiesInWorkFolder(const TDeck& deck, const QString& fileName);

// The same for a card's lines, whose relative names are taken from the folder FOLDER chose during
// the build (TCarriedState::WorkFolder), else from the deck's work folder.
const QString& CardWorkFolder(const TDeck& deck, const TCardState& state);
QString ResolveDeckPath(const TDeck& deck, const TCardState& state, const QString& fileName);
QString FindDeckFile(const TDeck& deck, const TCardState& state, const QString& fileName);
bool LiesInWorkFolder(const TDeck& deck, const TCardState& state, const QString& fileName);
// The regular file as named (from the deck's work folder), else its name alone in the folder of
// an unzipped script, else in the work folder; empty when none exists.
QString FindScriptFile(const TDeck& deck, const QString& fileName);
// The same with the card's work folder.
QString FindScriptFile(const TDeck& deck, const TCardState& state, const QString& fileName);

}  // namespace tavomir
