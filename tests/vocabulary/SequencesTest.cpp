// Sequences: splitting, counting, the card's item, groups, counter sequences and delimiter pairs.
#include <gtest/gtest.h>

#include "vocabulary/Delimiters.h"
#include "vocabulary/Sequences.h"

using namespace tavomir;

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }
// A group of alternatives, as the label pass marks it.
QString Group(const char* content) { return GroupOpenMarker + S(content) + GroupCloseMarker; }
}  // namespace

TEST(Sequences, Counting) {
    EXPECT_EQ(CountSequenceItems(u"a|b||c"), 4);
    EXPECT_EQ(CountSequenceItems(u""), 1);
    EXPECT_EQ(CountSequenceItemsNested(S("a|") + Group("x|y|z")), 3);
    EXPECT_EQ(CountSequenceItemsNested(S("a|b|c|") + Group("x|y")), 4);
    EXPECT_EQ(CountSequenceItemsNested(S("a")), 1);
    EXPECT_EQ(StripGroupMarkers(S("a|") + Group("x|y")), "a|x|y");
}

TEST(Sequences, Splitting) {
    EXPECT_EQ(SplitSequence(S("\"a|b\"")).Items(), QStringList({"a", "b"}));
    EXPECT_EQ(SplitSequence(S("\"a\"")).Items(), QStringList({"\"a\""}));
    EXPECT_EQ(SplitSequence(S("a | b")).Items(), QStringList({"a ", " b"}));
    EXPECT_EQ(SplitSequence(S("\"x\"|\"y\"")).Items(), QStringList({"\"x\"", "\"y\""}));
    EXPECT_EQ(SplitSequence(S("a||")).Items(), QStringList({"a", "", ""}));
    EXPECT_EQ(SplitSequence(S("no bar, at all")).Items(), QStringList({"no bar, at all"}));
    EXPECT_EQ(SplitSequence(S("a") + QChar(160) + S("|b")).Items(), QStringList({"a ", "b"}));
    EXPECT_EQ(SequenceToBracedItems(S("a|b")), "{a}|{b}");
    EXPECT_EQ(SequenceToBracedItems(S("a")), "{a}");
}

TEST(Sequences, CounterSequences) {
    EXPECT_EQ(ExpandCounterSequence(S("Card §/§§"), 3), "Card 1/3|Card 2/3|Card 3/3");
    EXPECT_EQ(ExpandCounterSequence(S("x§§§"), 1), "x");
    EXPECT_EQ(ExpandCounterSequence(S("x§§§"), 2), "x1/2|x2/2");
    EXPECT_EQ(ExpandCounterSequence(S("a|b"), 3), "a|b|a");
    EXPECT_EQ(ExpandCounterSequence(S("n&#xA7\\59\\ of &#xA7\\59\\&#xA7\\59\\"), 2), "n1 of 2|n2 of 2");
    EXPECT_EQ(ExpandCounterSequence(S("x"), 0), "");
}

TEST(Sequences, GuillemetsAndQuotedGroups) {
    EXPECT_EQ(BracketsToGuillemets(S("[A] and [B]")), S("«A» and «B»"));
    EXPECT_EQ(GuillemetsToBrackets(S("«A»")), "[A]");
    EXPECT_TRUE(IsQuotedGroup(GroupOpenMarker + S("\"a|b\"") + GroupCloseMarker));
    EXPECT_FALSE(IsQuotedGroup(Group("a|b")));
    EXPECT_FALSE(IsQuotedGroup(GroupOpenMarker + S("\"") ));
    EXPECT_EQ(QuotedGroupToMarkers(S("\"\"a|b\"\"")), Group("a|b"));
    EXPECT_EQ(QuotedGroupToMarkers(S("x\"ab\"y")), Group("ab"));
    EXPECT_EQ(QuotedGroupToMarkers(S("\"\"")), "\"\"");
}

// A long sequence is split once and then served from memory: an equal text in another string,
// and a text that differs only late, still give their own items.
TEST(Sequences, ItemForCardOfRepeatedLongSequences) {
    QStringList names;
    for (int item = 1; item <= 500; ++item) names.append(QStringLiteral("Card %1").arg(item));
    const QString sequence = names.join(u'|');
    for (const int card : {1, 250, 500, 501})
        EXPECT_EQ(SequenceItemForCard({}, sequence, card, true), names[(card - 1) % 500]);
    const QString copy = QString::fromUtf8(sequence.toUtf8());
    EXPECT_EQ(SequenceItemForCard({}, copy, 42, true), QStringLiteral("Card 42"));
    QString changed = sequence;
    changed.replace(QStringLiteral("Card 499"), QStringLiteral("Changed"));
    EXPECT_EQ(SequenceItemForCard({}, changed, 499, true), QStringLiteral("Changed"));
    EXPECT_EQ(SequenceItemForCard({}, sequence, 499, true), QStringLiteral("Card 499"));
}

TEST(Sequences, ItemForCard) {
    struct TCase {
        const char* Range;
        const char* Sequence;
        int Card;
        bool ByCardNumber;
        const char* Expected;
    };
    const TCase cases[] = {
        {"5-7", "a|b", 6, false, "b"},        // position 2
        {"5-7", "a|b", 7, false, "a"},        // position 3 cycles to item 1
        {"5-7", "a|b", 4, false, ""},         // not in the range
        {"", "a|b|c", 5, false, "b"},         // empty range: by card number
        {"5-7", "a|b|c", 5, true, "b"},       // by card number
        {"7-5", "a|b|c", 5, false, "a"},      // sorted ascending whatever the written order
        {"10, 2", "a|b", 10, false, "b"},     // eight-digit keys sort numerically
        {"3#2", "a|b|c", 4, false, "b"},
        {"1-3$ABC>CBA", "a|b|c", 3, false, "c"},
        {"1-3,10", "a|b|c|d", 10, false, "d"},  // a card after a span: every card of the span before it
        {"1-2,5-6", "a|b|c|d", 6, false, "d"},
        {"1,1,2", "a|b|c", 2, false, "c"},    // duplicates take places
        {"1, 2 ,3", "a|b|c", 3, false, "c"},  // blanks are deleted
        {"5-7", "", 6, false, ""},
        {"", "a|b", 0, false, ""},
        {"", "solo", 9, false, "solo"},
    };
    for (const TCase& item : cases)
        EXPECT_EQ(SequenceItemForCard(S(item.Range), S(item.Sequence), item.Card, item.ByCardNumber), S(item.Expected))
            << item.Range << " / " << item.Sequence << " / " << item.Card;
}

TEST(Sequences, HugeSpansCostNothing) {
    EXPECT_EQ(SequenceItemForCard(S("1-90000000"), S("a|b|c"), 80000000, false), "b");
    // "0000000x" sorts before "90000000", so the card is at place 90000001.
    EXPECT_EQ(SequenceItemForCard(S("1-90000000,x"), S("a|b|c"), 90000000, false), "a");
}

TEST(Sequences, ExpandSequenceResolvesGroupsFirst) {
    const QString sequence = S("x|") + Group("p|q") + S("|z");
    EXPECT_EQ(ExpandSequence(S(""), sequence, 2, false), "q");
    EXPECT_EQ(ExpandSequence(S(""), sequence, 1, false), "x");
    EXPECT_EQ(ExpandSequence(S(""), S("solo"), 3, false), "solo");
    const QString nested = S("a|") + GroupOpenMarker + S("b|") + Group("c|d") + GroupCloseMarker;
    EXPECT_EQ(ExpandSequence(S(""), nested, 2, false), "d");  // inner group d for card 2, then b|d, then a|d
    EXPECT_EQ(ExpandSequence(S(""), Group(" p |q") + S("|z"), 1, false), "p ");  // group content trimmed
}

TEST(Delimiters, PosOutsideQuotes) {
    struct TCase {
        const char16_t* Sub;
        const char16_t* Text;
        int Start;
        int Expected;
    };
    const TCase cases[] = {
        {u",", u"a,b", 1, 2},
        {u",", u"a\"x,y\",", 1, 7},  // the quoted comma is skipped
        {u",", u"a\",\",b", 1, 5},
        {u"ab", u"\"ab\"ab", 1, 5},  // several characters
        {u"b\"", u"ab\"c", 1, 2},    // a match may run into a quote
        // Nothing outside quotes, an unclosed quote, nothing at all.
        {u",", u"\"a,b\"", 1, 0},
        {u",", u"x\"a,b", 1, 0},
        {u",", u"abc", 1, 0},
        {u",", u"", 1, 0},
        {u"", u"a,b", 1, 0},
        // Quotes do not nest: an inner quote closes the stretch, a doubled one closes and reopens it.
        {u",", u"\"x \"y,z\" w\"", 1, 6},
        {u",", u"\"a\"\"b,\"c,d", 1, 9},
        // A quote is found where it opens a stretch, not where it closes one.
        {u"\"", u"a\"b\"", 1, 2},
        // Start offsets: at a match, past it, past the end; below 1 counts as 1.
        {u",", u"a,b,c", 3, 4},
        {u",", u"a,b,c", 4, 4},
        {u",", u"a,b,c", 5, 0},
        {u",", u"a,b", 10, 0},
        {u",", u"a,b", 0, 2},
        // Going on after a match outside quotes, as the callers do.
        {u"<", u"<a> \"<b>\" <c>", 2, 11},
    };
    for (const TCase& c : cases) {
        const QString text = QString::fromUtf16(c.Text);
        EXPECT_EQ(PosOutsideQuotes(QString::fromUtf16(c.Sub), text, c.Start), c.Expected)
            << text.toStdString() << " from " << c.Start;
    }
}

TEST(Delimiters, Pairs) {
    EXPECT_EQ(FindDelimiterPair(u"a{b{c}d}e", u"{", u"}"), (TDelimiterPair{4, 6}));
    EXPECT_EQ(FindDelimiterPair(u"a{b", u"{", u"}"), (TDelimiterPair{2, 0}));
    EXPECT_EQ(FindDelimiterPair(u"}a", u"{", u"}"), (TDelimiterPair{0, 0}));
    EXPECT_EQ(FindDelimiterPair(u"x<<a>>y", u"<<", u">>"), (TDelimiterPair{2, 5}));
    EXPECT_EQ(FindDelimiterPair(u"{a}{b}", u"{", u"}"), (TDelimiterPair{1, 3}));

    // Overlapping and equal delimiters, and a closer shorter than the opener, against a walk
    // through every place of many small texts.
    const auto walked = [](QStringView text, QStringView opener, QStringView closer) {
        const qsizetype width = opener.size();
        const QStringView key = closer.left(width);
        int open = 0;
        for (qsizetype index = 0; index + width <= text.size(); ++index) {
            const QStringView here = text.mid(index, width);
            if (here == opener) open = int(index + 1);
            else if (open > 0 && here == key) return TDelimiterPair{open, int(index + 1)};
        }
        return TDelimiterPair{open, 0};
    };
    const QString letters = QStringLiteral("<>ab");
    const std::pair<const char16_t*, const char16_t*> delimiters[] = {
        {u"<", u">"}, {u"<<", u">>"}, {u"ab", u"ba"}, {u"a", u"a"}, {u"<<", u">"}, {u"<", u">>"}, {u"aa", u"a"}};
    for (int seed = 0; seed < 4096; ++seed) {
        QString text;
        for (int value = seed; text.size() < 6; value /= 4) text += letters[value % 4];
        for (const auto& [opener, closer] : delimiters)
            ASSERT_EQ(FindDelimiterPair(text, opener, closer), walked(text, opener, closer))
                << text.toStdString() << " " << QString::fromUtf16(opener).toStdString();
    }

    EXPECT_EQ(FindDelimiterPairOutside(u"(\"(\"x)", u'(', u')'), (TDelimiterPair{1, 6}));
    EXPECT_EQ(FindDelimiterPairOutside(u"\"(\"(a)", u'(', u')'), (TDelimiterPair{4, 6}));
    EXPECT_EQ(FindDelimiterPairOutside(u"(a\")\"b)", u'(', u')'), (TDelimiterPair{1, 7}));
    EXPECT_EQ(FindDelimiterPairOutside(u")(a(b)", u'(', u')'), (TDelimiterPair{4, 6}));
    EXPECT_EQ(FindDelimiterPairOutside(u"(a(b", u'(', u')'), (TDelimiterPair{3, 0}));
    EXPECT_EQ(FindDelimiterPairOutside(u"a)b", u'(', u')'), (TDelimiterPair{0, 0}));

    EXPECT_TRUE(IsEnclosedBy(u"[aZb]", 3, 3, u']', u'['));
    EXPECT_FALSE(IsEnclosedBy(u"[a]Z", 4, 4, u']', u'['));
    EXPECT_FALSE(IsEnclosedBy(u"[a][b]Z[c]", 7, 7, u']', u'['));
    EXPECT_TRUE(IsEnclosedBy(u"[[a]Z[b]]", 5, 5, u']', u'['));
    EXPECT_FALSE(IsEnclosedBy(u"aZb", 2, 2, u']', u'['));
}
