// The searches for unclosed openers and unmatched closers, which jump between the characters they
// look for: nesting, characters on their own, and the ends of the text.
#include <gtest/gtest.h>

#include <QList>
#include <QString>

#include "labels/BracketScan.h"

using namespace tavomir;

namespace {

// Runs two searches over short texts: one gives the index of an opener that is never closed, the
// other the index of a closer that was never opened, and both give -1 when there is none. A table
// drives both searches over the same texts, and direct calls then try other pairs and a slice. The
// last test walks the forward and backward scans, which step from one looked-for character to the
// next.
struct TBracketCase {
    const char16_t* Text;
    // Of several unclosed openers the last one counts: four openers in a row give 3.
    int UnclosedOpen;
    // Of several unmatched closers the first one counts: four closers in a row give 0.
    int UnmatchedClose;
};

TEST(BracketScanTest, FindsTheOpenerAndCloserThatStandAlone) {
    const TBracketCase cases[] = {
        {u"", -1, -1},
        {u"plain text", -1, -1},
        {u"[", 0, -1},
        {u"]", -1, 0},
        {u"a[b", 1, -1},
        {u"a]b", -1, 1},
        {u"[a]", -1, -1},
        {u"[[a]]", -1, -1},
        {u"[[a]", 0, -1},
        {u"[a]]", -1, 3},
        {u"[a][b", 3, -1},
        {u"[]x]", -1, 3},
        {u"x]y[", 3, 1},
        {u"[][ [ ]", 2, -1},
        {u"]][[", 3, 0},
        {u"[[[[", 3, -1},
        {u"]]]]", -1, 0},
    };
    for (const TBracketCase& each : cases) {
        const QStringView text(each.Text);
        EXPECT_EQ(FindUnclosedOpen(text, u'[', u']'), each.UnclosedOpen) << text.toString().toStdString();
        EXPECT_EQ(FindUnmatchedClose(text, u'[', u']'), each.UnmatchedClose) << text.toString().toStdString();
    }
}

TEST(BracketScanTest, LooksOnlyForTheCharactersItIsGiven) {
    const QStringView text(u"{a[b}c]{d");
    EXPECT_EQ(FindUnclosedOpen(text, u'{', u'}'), 7);
    EXPECT_EQ(FindUnclosedOpen(text, u'[', u']'), -1);
    EXPECT_EQ(FindUnmatchedClose(text, u'[', u']'), -1);
    // The slice drops the opener at 2, so the closer at 6 now stands alone, and its index counts
    // from the slice's start: 6 - 3 = 3.
    EXPECT_EQ(FindUnmatchedClose(text.sliced(3), u'[', u']'), 3);
}

TEST(BracketScanTest, ScansFindEveryPlaceOfEitherCharacterInOrder) {
    const QStringView text(u"[ab]c[]]");
    TForwardCharPairScan forward(text, u'[', u']');
    QList<qsizetype> frontToBack;
    // Next may return the position it is given, so the loop must go on from at + 1; a result of at
    // least the text's size ends it.
    for (qsizetype at = forward.Next(0); at < text.size(); at = forward.Next(at + 1)) frontToBack.append(at);
    EXPECT_EQ(frontToBack, (QList<qsizetype>{0, 3, 5, 6, 7}));

    TBackwardCharPairScan backward(text, u'[', u']');
    QList<qsizetype> backToFront;
    // After the hit at 0 the scan is asked for -1, and it must answer with a negative index for
    // the loop to end.
    for (qsizetype at = backward.Previous(text.size() - 1); at >= 0; at = backward.Previous(at - 1)) backToFront.append(at);
    EXPECT_EQ(backToFront, (QList<qsizetype>{7, 6, 5, 3, 0}));
}

}  // namespace
