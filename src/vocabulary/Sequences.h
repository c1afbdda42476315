// Sequences of values, one per card ("a|b|c", with groups of alternatives marked by the characters
// of codes 1 and 2): splitting, counting, picking the card's item, the counter sequences of linked
// rows, and the protected label references «NAME».
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

QString StripGroupMarkers(QString text);
int CountSequenceItems(QStringView text);
// The same for a text that may be long and is asked for again and again (a label's value on
// every card): a long text is counted once while it stays among the last few asked for.
int CountSequenceItemsRemembered(const QString& text);
int CountSequenceItemsNested(QStringView text);
TStringListD SplitSequence(const QString& text);
QString SequenceToBracedItems(const QString& text);
// count items made from the sequence's items in turn, with "§§§", "§§" and "§" numbered.
QString ExpandCounterSequence(const QString& text, int count);

QString BracketsToGuillemets(QString text);
QString GuillemetsToBrackets(QString text);
bool IsQuotedGroup(QStringView text);
QString QuotedGroupToMarkers(QString text);

// The card's item of a sequence: by the card's position in the range, or by the card number itself
// when the switch is on or the range is empty; empty when the card is not in the range.
QString SequenceItemForCard(const QString& range, const QString& sequence, int card, bool byCardNumber);
// The card's row of a linked field's rows, read by number as SequenceItemForCard reads the same
// rows joined by "|".
QString RowForCard(const QString& range, const QStringList& rows, int card, bool byCardNumber);
// Whether the card has an item in the sequences of a line with that range: a place among the
// range's cards, or a card number when it reads them by number. Without one every sequence's
// item for it is empty.
bool HasItemForCard(const QString& range, int card, bool byCardNumber);
// The card's value of a sequence with groups, innermost groups first.
QString ExpandSequence(const QString& range, const QString& sequence, int card, bool byCardNumber);

}  // namespace tavomir
