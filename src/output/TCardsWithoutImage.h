// TCardsWithoutImage: the cards an output of every card finds without an image in the card store.
// STORE keeps a card out by the script's own choice, and the output leaves it out; any other card
// without an image (one that was never drawn or copied, or whose card has no pixels) is a card the
// output could not write, and the output is not written whole.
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
    // Whether a card without an image is one STORE did not keep out.
    bool HasMissing() const { return !FMissing.isEmpty(); }
    // Why the output was not written: "no image in the card store for cards 1-3".
    QString MissingReason() const;
    // "No image in the card store, not saved: cards 2-3" when STORE kept any card out.
    void LogKeptOut(TLog& log) const;

private:
    QStringList FKeptOut;
    QStringList FMissing;
};

}  // namespace tavomir
