// The files in which child copies of the program hand their built cards back to the parent: each
// card in the card store's own compressed form, with the PNG rows its build made, so that the
// parent stores and writes the card without decoding or compressing it again, and with what the
// card's lines leave the parent to do: the image-file settings it ends with and the lines for
// text files that it writes in card order, so that no two children append to one file at once.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

#include "deck/TDeckJobs.h"
#include "deck/store/TPackedCardRows.h"
#include "output/DeckImageFiles.h"

namespace tavomir {

class TDeck;
class TLog;

struct TChildCard {
    QByteArray CardBytes;  // as the card store holds it (GetCardBytes); empty for a card without one
    // A card without an image that the child's build left out by choice (TCardsWithoutImage);
    // any other card without one failed, as it would in one process.
    bool LeftOut = false;
    std::vector<TCardRowsVariant> Rows;
    // The image-file settings the card's lines left and the lines its LOG lines give text files.
    TCardHandover Handover;
};

QByteArray EncodeChildCard(const TChildCard& card);
// nullopt for a file that is not a whole card file (a child stopped while writing it).
std::optional<TChildCard> DecodeChildCard(const QByteArray& bytes);

// The most a card file of a card of this size (as drawn or as stored, whichever is larger) can
// hold: the card and each set of PNG rows the decoder takes, none larger than the card's pixels
// with room for its headers, and lines for text files no longer than a text file the program reads.
qint64 MostChildCardFileBytes(QSize card);

// base (folder and script name) + "_" + the number padded to digits + ".card".
QString ChildCardFileName(const QString& base, int card, int digits);

// One card file per card of the span (the range boxes' range), into the folder, named after the
// deck's script, also for a card without an image; logged like the image files.
TDeckImagesResult SaveChildCards(TDeck& deck, TLog& log, const QString& folder, const TCardSpan& span);

}  // namespace tavomir
