// Tabletop Simulator save files: a deck of custom cards added to a save's "ObjectStates", and one
// object of a save copied many times with its image file names renumbered.
#pragma once

#include <QString>
#include <QStringList>

#include <set>
#include <vector>

#include "platform/TResult.h"

namespace tavomir {

class TProgramRandom;

// The face of one exported card: its image address and the card numbers of its face and back.
struct TTtsFront {
    QString Address;
    int FrontCard = 0;
    int BackCard = 0;
};

// One deck to add: card n (from 1) shows front n - 1 and back n - 1 (taken round the backs).
struct TTtsDeck {
    QString Name;
    // Names and descriptions of the cards, picked by front card number.
    QStringList CardNames;
    QStringList Descriptions;
    double Scale = 1;
    double PosX = 0;
    double PosZ = 0;
    bool FaceUp = false;
    bool Shuffled = false;
    QStringList Backs;
    std::vector<TTtsFront> Fronts;
};

// The GUIDs of one export: numbers counted from 100001 on, past every GUID the save holds, so that
// no two objects of the save share one.
class TTtsGuids {
public:
    void Take(const QString& guid) { FTaken.insert(guid); }
    QString Next();

private:
    int FLast = 100000;
    std::set<QString> FTaken;
};

// What adding a deck tells the user, and whether the deck is not in the save (the save could
// not be read or written, or the deck has no cards).
struct TTtsAddResult {
    QString Text;
    bool Unwritten = false;
};

// Why the file can take no decks: it is missing or no regular file, it does not parse (bad UTF-8,
// nested too deep) or holds no array "ObjectStates"; empty when it can.
QString TtsSaveProblem(const QString& fileName);

// Adds the deck to the save read from readFile as one "Deck" object of "CardCustom" cards, in
// place of the last object of the deck's name, and writes the whole save to writeFile. The save's
// GUIDs are taken by guids before the deck's are drawn from it. Any failure leaves writeFile as
// it was.
TTtsAddResult AddDecksToTTSFile(const QString& readFile, const QString& writeFile, const TTtsDeck& deck,
                                TTtsGuids& guids, TProgramRandom& random);

// What DuplicateTtsObjects copies: the object of the save that holds the first of the "|"
// separated image file patterns, copied for the numbers after current up to maximum.
struct TTtsDuplicate {
    QString SaveFile;
    QString Patterns;
    int Current = 0;
    int Maximum = 0;
    bool RandomPosition = true;
    // Cards sit one brace level deeper in a save than tiles and tokens.
    bool Cards = false;
};

// The number of copies written into the save (0 when no pattern was found), or why the save could
// not be read or written.
TResult<int> DuplicateTtsObjects(const TTtsDuplicate& request, TProgramRandom& random);

}  // namespace tavomir
