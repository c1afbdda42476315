// Linked rows named in a validated line: where a line's parameter would hold a linked field's whole
// sequence, the line names the rows by number instead and each card reads its own row from them.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <vector>

#include "vocabulary/TLabel.h"

namespace tavomir {

// The marks around the number of a row reference: Unicode noncharacters, which no script text,
// linked file or label value holds.
inline constexpr QChar RowReferenceOpen = QChar(0xFDD0);
inline constexpr QChar RowReferenceClose = QChar(0xFDD1);

// Rows a validated line names: the rows, whether the line held their sequence in quotes, and
// whether it stood among the words of a text in quotes, where a card's row goes in as it is.
struct TRowGroup {
    TLabelRows Rows;
    bool Quoted = false;
    bool InText = false;
};
using TRowGroups = std::vector<TRowGroup>;

// Whether a card's item of the rows joined by "|", read as a line's parameter, is always the row
// itself: more than one row, and no row holds a character that quoting, splitting at commas or
// at "|" would change (quotes, "|", ",", ";", no-break spaces, control characters, the marks).
bool RowsReadOneByOne(const QStringList& rows);
// Whether the text is the rows joined by "|", compared without joining them.
bool RowsSpell(const QStringList& rows, QStringView text);
// The reference a line holds in place of the group of that number.
QString RowReference(qsizetype group);
// The group as a label expansion writes a sequence into a line: the rows joined by "|", quoted
// when the line had them quoted, between the group markers.
QString JoinedRowGroup(const TRowGroup& group);
// The text with the references to rows named among the words of a text written out as
// JoinedRowGroup does, the other references kept.
QString WithTextRowsJoined(const QString& text, const TRowGroups& groups);
// The text with each reference to one of the groups replaced by what replace gives for it.
QString ReplaceRowReferences(const QString& text, const TRowGroups& groups,
                             const std::function<QString(const TRowGroup&)>& replace);

}  // namespace tavomir
