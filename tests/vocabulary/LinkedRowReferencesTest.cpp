// Linked rows read by number: a card's row equals its element of the rows joined into a line,
// which rows may be read so, and the references written out again as the joined sequence.
#include <gtest/gtest.h>

#include <memory>

#include "vocabulary/LinkedRowReferences.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

using namespace tavomir;

namespace {

TRowGroup GroupOf(const QStringList& rows) {
    return {std::make_shared<const QStringList>(rows), NeedsQuoting(rows.join(u'|'))};
}

// What an executor reads as parameter 1 of "range,<text>,0".
QString SecondParameter(const QString& text) {
    TStringListD items;
    items.SetCommaText(QStringLiteral("1-9,") + text + QStringLiteral(",0"));
    return items[1];
}

// Rows whose joined sequence is quoted, unquoted, short, past the length at which sequences are
// remembered, with blanks at either end, empty rows, braces and codes.
const QList<QStringList> PlainRowSets = {
    {"a", "b", "c"},
    {"Card 1", "Card 2", "Card 3", "Card 4"},
    {"", "x", "", "y", ""},
    {" lead", "trail ", " both "},
    {"{1+1}", "x\\13\\y", "[not a label]", "\xC2\xA7 5"},
    {QString(300, u'p'), QString(300, u'q') + u' ', QString(299, u'r')},
};

}  // namespace

// For every range, switch and card (inside, outside and past the rows) the card reads by number
// what it read as its element of the joined group in a line; quoted as one parameter the row
// reaches the executor unchanged.
TEST(LinkedRowReferences, ACardReadsByNumberWhatItReadFromTheJoinedRows) {
    for (const QStringList& rows : PlainRowSets) {
        ASSERT_TRUE(RowsReadOneByOne(rows)) << rows.join(u'/').toStdString();
        const QString joined = SecondParameter(JoinedRowGroup(GroupOf(rows)));
        for (const QString range : {QStringLiteral("1-9"), QStringLiteral("3-7"), QStringLiteral("2,5,9"), QString()}) {
            for (const bool byCardNumber : {false, true}) {
                for (int card = 0; card <= 11; ++card) {
                    const QString row = RowForCard(range, rows, card, byCardNumber);
                    EXPECT_EQ(row, ExpandSequence(range, joined, card, byCardNumber))
                        << rows.join(u'/').toStdString() << " range " << range.toStdString() << " card " << card;
                    EXPECT_EQ(SecondParameter(u'"' + row + u'"'), row);
                }
            }
        }
    }
}

// A row that quoting or splitting would change, or a single row, is read from the joined text.
TEST(LinkedRowReferences, RowsThatReadDifferentlyJoinedAreNotReadByNumber) {
    const QList<QStringList> cases = {
        {"a\"b", "c"}, {"a|b", "c"}, {"a,b", "c"}, {"a;b", "c"}, {QStringLiteral("a\u00A0b"), "c"},
        {"a\tb", "c"}, {QString(RowReferenceOpen), "c"}, {"only"}, {},
    };
    for (const QStringList& rows : cases) EXPECT_FALSE(RowsReadOneByOne(rows)) << rows.join(u'/').toStdString();
}

TEST(LinkedRowReferences, RowsSpellOnlyTheirOwnJoinedText) {
    const QStringList rows = {"ab", "", "c"};
    EXPECT_TRUE(RowsSpell(rows, u"ab||c"));
    for (const QStringView other : {u"ab|c", u"ab||c|", u"ab||", u"ab||cd", u"a|b|c", u""})
        EXPECT_FALSE(RowsSpell(rows, other)) << other.toString().toStdString();
    EXPECT_TRUE(RowsSpell(QStringList{""}, u""));
}

// The references of a line become their groups; a number past the groups stays as written.
TEST(LinkedRowReferences, ReferencesAreWrittenOutAsTheirGroups) {
    const TRowGroups groups = {GroupOf({"a", "b"}), GroupOf({"x y", "z"})};
    const QString unknown = RowReference(7);
    const QString line = QStringLiteral("TEXT=1-2,") + RowReference(1) + u',' + RowReference(0) + u',' + unknown;
    const QString expected = QStringLiteral("TEXT=1-2,") + GroupOpenMarker + QStringLiteral("\"x y|z\"") +
                             GroupCloseMarker + u',' + GroupOpenMarker + QStringLiteral("a|b") + GroupCloseMarker +
                             u',' + unknown;
    EXPECT_EQ(ReplaceRowReferences(line, groups, JoinedRowGroup), expected);
    const QString plain = QStringLiteral("TEXT=1-2,") + QStringLiteral("a|b");
    EXPECT_TRUE(ReplaceRowReferences(plain, groups, JoinedRowGroup).isSharedWith(plain));
}
