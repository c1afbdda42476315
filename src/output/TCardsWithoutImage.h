// TCardsWithoutImage: the cards an output finds without an image in the card store, and the one
// rule for them. A card of the deck is drawn, left out by choice, or failed:
// - left out by choice: STORE switched the store off for it; it lay outside the build's range (the
//   range boxes, "/RANGE=", RENDER); it is a linked copy whose first copy had no image. The build
//   marks such records (TDMData::LeaveCardOut).
// - failed: any other card left without an image (a copy of a card without one whose own STORE
//   is on, a chain of copies that comes back on itself, a card size without pixels).
// Every output writes what it has: image files skip both kinds, the pages (PDF, page images,
// print) show both as an empty place and the animation has no frame for either. Only failed cards
// are named, and only they make an output fall short (batch mode exits 2).
#pragma once

#include <QString>
#include <QStringList>

namespace tavomir {

class TDMData;
class TLog;

class TCardsWithoutImage {
public:
    // The visible records of the store without an image; the store's cursor stays where it was.
    static TCardsWithoutImage OfStore(TDMData& store);

    // The store's current record, which has no image.
    void AddCurrent(const TDMData& store);
    bool HasFailed() const { return !FFailed.isEmpty(); }
    // Failed cards and not one card with an image (OfStore): an output of such a deck is not
    // written at all.
    bool NoneDrawnAndSomeFailed() const { return FWithImage == 0 && HasFailed(); }
    // Why the cards failed: "no image in the card store for cards 1-3".
    QString FailedReason() const;
    // "No image in the card store, not saved: cards 2-3" when any card was left out by choice.
    void LogLeftOut(TLog& log) const;
    // "...<file> without cards 4: no image in the card store" after an output that lays out every
    // card was written with failed cards; whether it was whole.
    bool LogFailedIn(TLog& log, const QString& output) const;

private:
    QStringList FLeftOut;
    QStringList FFailed;
    int FWithImage = 0;
};

}  // namespace tavomir
