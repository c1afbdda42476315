// Row references of validated lines: which rows a card may read by number, the references
// themselves, and the sequences written out again from the rows.
#include "vocabulary/LinkedRowReferences.h"

#include <algorithm>

#include "vocabulary/DelimitedLists.h"

namespace tavomir {

namespace {

// Replaces whole sequences of linked rows in a line by short numbered marks and writes them out
// again on demand. The number in a mark is the index into the TRowGroups passed along, so a line
// makes sense only with its own groups. ReplaceRowReferences finds the marks through ReferenceAt
// and asks a callback for each replacement; WithTextRowsJoined is built on it. RowsReadOneByOne
// and RowsSpell are tests on the rows alone.
bool ChangesWhenRead(QChar character) {
    return character.unicode() < 32 || character == u'"' || character == u'|' || character == u',' ||
           character == u';' || character == QChar(0xA0) || character == RowReferenceOpen ||
           character == RowReferenceClose;
}

// The group number of the reference that starts at open, and where the reference ends.
struct TReferenceAt {
    // Stays -1 when no closing mark follows or the text between the marks is no number.
    qsizetype Group = -1;
    qsizetype End = -1;  // one past the closing mark
};

TReferenceAt ReferenceAt(const QString& text, qsizetype open) {
    const qsizetype close = text.indexOf(RowReferenceClose, open + 1);
    if (close < 0) return {};
    bool ok = false;
    const qsizetype group = QStringView(text).sliced(open + 1, close - open - 1).toLongLong(&ok);
    return ok ? TReferenceAt{group, close + 1} : TReferenceAt{};
}

}  // namespace

bool RowsReadOneByOne(const QStringList& rows) {
    return rows.size() > 1 && std::none_of(rows.begin(), rows.end(), [](const QString& row) {
               return std::any_of(row.begin(), row.end(), ChangesWhenRead);
           });
}

bool RowsSpell(const QStringList& rows, QStringView text) {
    qsizetype position = 0;
    for (qsizetype row = 0; row < rows.size(); ++row) {
        if (row > 0) {
            if (position >= text.size() || text[position] != u'|') return false;
            ++position;
        }
        const QString& written = rows[row];
        // The length is tested first because sliced must stay within the text.
        if (text.size() - position < written.size() || text.sliced(position, written.size()) != written) return false;
        position += written.size();
    }
    // Text left over after the last row is a mismatch; no rows at all match only an empty text.
    return position == text.size();
}

QString RowReference(qsizetype group) { return RowReferenceOpen + QString::number(group) + RowReferenceClose; }

QString JoinedRowGroup(const TRowGroup& group) {
    const QString joined = group.Rows ? group.Rows->join(u'|') : QString();
    return GroupOpenMarker + (group.Quoted ? u'"' + joined + u'"' : joined) + GroupCloseMarker;
}

QString WithTextRowsJoined(const QString& text, const TRowGroups& groups) {
    if (!text.contains(RowReferenceOpen)) return text;
    return ReplaceRowReferences(text, groups, [&groups](const TRowGroup& group) {
        // The number comes from the group's address, which works only while the callback receives
        // the vector's own element and not a copy.
        return group.InText ? JoinedRowGroup(group) : RowReference(&group - groups.data());
    });
}

QString ReplaceRowReferences(const QString& text, const TRowGroups& groups,
                             const std::function<QString(const TRowGroup&)>& replace) {
    QString result;
    qsizetype from = 0;
    for (qsizetype open = text.indexOf(RowReferenceOpen); open >= 0; open = text.indexOf(RowReferenceOpen, open + 1)) {
        const TReferenceAt reference = ReferenceAt(text, open);
        // from stays put, so the mark is carried over as ordinary text and the search goes on
        // behind it.
        if (reference.Group < 0 || reference.Group >= static_cast<qsizetype>(groups.size())) continue;
        result += QStringView(text).sliced(from, open - from);
        result += replace(groups[static_cast<std::size_t>(reference.Group)]);
        from = reference.End;
        // The loop searches from open + 1, so one step back finds a reference that follows
        // directly.
        open = reference.End - 1;
    }
    if (from == 0) return text;
    result += QStringView(text).sliced(from);
    return result;
}

}  // namespace tavomir
