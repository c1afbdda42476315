// Counting, finding, changing and bracket matching on script texts.
#include <gtest/gtest.h>

#include <QObject>

#include "vocabulary/TProgramRandom.h"
#include "vocabulary/TReplacementMap.h"
#include "vocabulary/TextHelpers.h"

using namespace tavomir;

TEST(TextHelpers, Counting) {
    EXPECT_EQ(CountCharOccurrences(u"a,b,,c", u','), 3);
    EXPECT_EQ(CountOccurrences(u"aa", u"aaaa"), 2);
    EXPECT_EQ(CountOccurrences(u"", u"abc"), 0);
    EXPECT_EQ(CountOverlapping(u"aaa", u"aa"), 2);
    EXPECT_EQ(CountOverlapping(u"a", u"aa"), 0);
    EXPECT_EQ(CountOverlapping(u"abc", u""), 4);
    EXPECT_EQ(CountByRemoval(QStringLiteral("abab"), QStringLiteral("ab")), 2);
    EXPECT_EQ(CountByRemoval(QStringLiteral("aaa"), QStringLiteral("aa")), 1);
    EXPECT_EQ(CountByRemoval(QStringLiteral("aaa"), QString()), 0);
    EXPECT_EQ(CountCharOutsideQuotes(u"a,\"b,c\",d", u','), 2);
    EXPECT_EQ(CountCharOutsideQuotes(u"\"\"", u'"'), 0);
    EXPECT_EQ(CountCharAtTopLevel(u"a,(b,c),[d,e],\"x,y\"", u','), 3);
    EXPECT_EQ(CountCharAtTopLevel(u"<a,b>,{c,d},e", u','), 2);
    EXPECT_EQ(CountCharAtTopLevel(u"(a)(b)", u'('), 0);  // brackets themselves never count
}

TEST(TextHelpers, Finding) {
    EXPECT_EQ(DistanceToSecondOccurrence(u"xabyab", u"ab"), 3);
    EXPECT_EQ(DistanceToSecondOccurrence(u"aaa", u"aa"), 1);
    EXPECT_EQ(DistanceToSecondOccurrence(u"xab", u"ab"), 0);

    EXPECT_EQ(FindNthOccurrence(u"ab", u"xabyab", -1), 5);
    EXPECT_EQ(FindNthOccurrence(u"ab", u"xabyab", -2), 2);
    EXPECT_EQ(FindNthOccurrence(u"ab", u"xabyab", -3), 0);
    EXPECT_EQ(FindNthOccurrence(u"ab", u"xabyab", 2), 5);
    EXPECT_EQ(FindNthOccurrence(u"ab", u"xabyab", 0), 2);   // 0 counts as 1
    EXPECT_EQ(FindNthOccurrence(u"aa", u"aaaa", 3), 3);     // overlapping occurrences count
    EXPECT_EQ(FindNthOccurrence(u"aa", u"aaaa", -3), 1);

    EXPECT_EQ(FindTextBackward(u"ab", u"abxab", 5), 4);
    EXPECT_EQ(FindTextBackward(u"ab", u"abxab", 3), 1);
    EXPECT_EQ(FindTextBackward(u"ab", u"abxab", 99), 4);
    EXPECT_EQ(FindTextBackward(u"q", u"abc", 3), 0);

    EXPECT_EQ(PosOfEitherChar(u'x', u'c', u"abcx"), 3);
    EXPECT_EQ(PosOfEitherChar(u'x', u'y', u"abc"), 0);
}

TEST(TextHelpers, Tests) {
    EXPECT_TRUE(HasSemicolonOutsideQuotes(u"a;b"));
    EXPECT_FALSE(HasSemicolonOutsideQuotes(u"\"a;b\""));
    EXPECT_TRUE(StartsWithSemicolon(u";row"));
    EXPECT_TRUE(StartsWithSemicolon(u"\";row\""));
    EXPECT_FALSE(StartsWithSemicolon(u"a;"));
    EXPECT_FALSE(StartsWithSemicolon(u"\""));
    EXPECT_TRUE(HasBracket(u"a]"));
    EXPECT_TRUE(HasBrace(u"{"));
    EXPECT_TRUE(HasAngleBracket(u">"));
    EXPECT_FALSE(HasBrace(u"()"));
    EXPECT_TRUE(HasWildcardInAngles(u"<A*>,x"));
    EXPECT_TRUE(HasWildcardInAngles(u"<a<B?>>"));
    EXPECT_FALSE(HasWildcardInAngles(u"<A>*"));
    EXPECT_FALSE(HasWildcardInAngles(u"A*"));
    EXPECT_TRUE(ContainsIgnoringSuffix(u"abc.png", u"xabcx", u".png"));
    EXPECT_FALSE(ContainsIgnoringSuffix(u"abc.png", u"xabcx", u".jpg"));
    EXPECT_EQ(RemoveSuffix(QStringLiteral("name.txt"), u".txt"), "name");
    EXPECT_EQ(RemoveSuffix(QStringLiteral("name.txt"), u".png"), "name.txt");
    EXPECT_EQ(TextBeforeSlash(QStringLiteral("a/b/c")), "a");
    EXPECT_EQ(TextAfterSlash(QStringLiteral("a/b/c")), "b/c");
    EXPECT_EQ(TextAfterSlash(QStringLiteral("abc")), "");
    EXPECT_TRUE(IsOutputFormatName(u"GIFA"));
    EXPECT_FALSE(IsOutputFormatName(u"png"));
    EXPECT_TRUE(StartsWithFrameFunction(QStringLiteral("framebox(1,2)")));
    EXPECT_FALSE(StartsWithFrameFunction(QStringLiteral("FRAMEDISK(1)")));
}

TEST(TextHelpers, ChangingTexts) {
    EXPECT_EQ(RepeatText(QStringLiteral("ab"), 3), "ababab");
    EXPECT_EQ(RepeatText(QStringLiteral("ab"), -1), "");
    EXPECT_EQ(RemoveLineBreaks(QStringLiteral("a\r\nb\nc")), "abc");
    EXPECT_EQ(UpperNoSpaces(QStringLiteral(" a b ")), "AB");
    EXPECT_EQ(KeepCharsOf(u"a1b2c3", u"123"), "123");
    EXPECT_EQ(RemoveCharsOf(u"a1b2c3", u"123"), "abc");
    EXPECT_EQ(TitleCaseWords(QStringLiteral("hELLO wORLD|fOO")), "Hello World|Foo");
    EXPECT_EQ(TitleCaseWords(QStringLiteral("éCOLE àB")), QStringLiteral("école àb"));  // letters a to z only
    EXPECT_EQ(ShiftCharCodes(QStringLiteral("ab"), 1), "bc");
    EXPECT_EQ(ShiftCharCodes(QString(QChar(255)), 2), QString(QChar(1)));
    EXPECT_EQ(ShiftCharCodes(QStringLiteral("b"), -1), "a");
    EXPECT_EQ(EscapeCharsAsCodes(QStringLiteral("a,b;c"), u",;"), "a\\44\\b\\59\\c");
    EXPECT_EQ(EscapeTrailingSpaces(QStringLiteral("a  ")), "a\\32\\\\32\\");
    EXPECT_EQ(EscapeQuotes(QStringLiteral("say \"hi\"")), "say \\\"hi\\\"");
    EXPECT_EQ(UnescapeQuotes(EscapeQuotes(QStringLiteral("say \"hi\""))), "say \"hi\"");
    EXPECT_EQ(CanonicalSymbolPattern(u"ABBA"), CanonicalSymbolPattern(u"XYYX"));
    EXPECT_NE(CanonicalSymbolPattern(u"ABBA"), CanonicalSymbolPattern(u"ABAB"));
    EXPECT_EQ(CanonicalSymbolPattern(u"AB")[1], QChar(128));
    EXPECT_EQ(ApplyReplacementLists(QStringLiteral("Red and RED"), {QStringLiteral("RED"), QStringLiteral("AND")},
                                    {QStringLiteral("blue"), QStringLiteral("&")}),
              "blue & blue");
    EXPECT_EQ(UpperAscii(QString::fromUtf8("aµz§")), QString::fromUtf8("AµZ§"));
    EXPECT_EQ(CharacterOfCode(65), "A");
    EXPECT_EQ(CharacterOfCode(167), QString::fromUtf8("§"));
    EXPECT_EQ(CharacterOfCode(0x1F600), QString::fromUtf8("😀"));
    EXPECT_EQ(CharacterOfCode(0xD800), QString(QChar(0)));        // a surrogate names no character
    EXPECT_EQ(CharacterOfCode(0x110041), "A");                     // beyond Unicode: the low byte
    EXPECT_EQ(CharacterOfCode(-191), "A");
}

TEST(TextHelpers, RandomLettersFollowTheSeed) {
    TProgramRandom random(3);
    const QString letters = RandomLetters(20, random);
    ASSERT_EQ(letters.size(), 20);
    for (QChar letter : letters) EXPECT_TRUE(letter >= u'a' && letter <= u'z');
    random.Seed(3);
    EXPECT_EQ(RandomLetters(20, random), letters);
    EXPECT_EQ(RandomLetters(0, random), "");
}

TEST(TextHelpers, SelectorsAndBrackets) {
    EXPECT_EQ(IfThenInt(true, 1, 2), 1);
    EXPECT_EQ(IfThenFloat(false, 1.5, 2.5), 2.5);
    EXPECT_EQ(IfThenStr(false, QStringLiteral("a"), QStringLiteral("b")), "b");

    EXPECT_EQ(FindMatchingOpen(u"(a+(b))", 7, u'(', u')'), 1);
    EXPECT_EQ(FindMatchingOpen(u"(a+(b))", 6, u'(', u')'), 4);
    EXPECT_EQ(FindMatchingOpen(u"x(a)", 4, u'(', u')'), 2);
    EXPECT_EQ(FindMatchingOpen(u"(a)", 1, u'(', u')'), 1);
    EXPECT_EQ(FindMatchingClose(u"((a)+b)", 1, u')', u'('), 7);
    EXPECT_EQ(FindMatchingClose(u"((a)+b)", 2, u')', u'('), 4);
    EXPECT_EQ(FindMatchingClose(u"(ab", 1, u')', u'('), 3);  // reaches the end
    EXPECT_EQ(FindMatchingClose(u"(ab", 3, u')', u'('), 3);
}

namespace {
// An edit control in miniature: a text property that announces every change.
class TMiniEdit : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text WRITE SetText NOTIFY TextChanged)
public:
    QString Text() const { return FText; }
    void SetText(const QString& text) {
        FText = text;
        emit TextChanged();
    }
signals:
    void TextChanged();

private:
    QString FText;
};
}  // namespace

TEST(TextHelpers, SetEditTextSilently) {
    TMiniEdit edit;
    int changes = 0;
    QObject::connect(&edit, &TMiniEdit::TextChanged, [&] { ++changes; });
    SetEditTextSilently(&edit, QStringLiteral("new"));
    EXPECT_EQ(edit.Text(), "new");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(edit.signalsBlocked());  // the handler is back afterwards
    edit.SetText(QStringLiteral("typed"));
    EXPECT_EQ(changes, 1);
    SetEditTextSilently(nullptr, QStringLiteral("x"));
}

#include "TextHelpersTest.moc"

// A label set again takes its new value but keeps the place of its first definition, and the
// replacements run in that order: a value that names a later label is replaced further.
TEST(TextHelpers, ReplacementMapKeepsTheOrderOfFirstDefinitions) {
    TReplacementMap map;
    map.Set(QStringLiteral("[A]"), QStringLiteral("[B]!"));
    map.Set(QStringLiteral("[B]"), QStringLiteral("b"));
    map.Set(QStringLiteral("[C]"), QStringLiteral("[A]"));
    map.Set(QStringLiteral("[A]"), QStringLiteral("x[B]"));
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"[a] and [B]", "xb and b"},  // [A] first, so the [B] it brings is replaced too
        {"[c]", "[A]"},               // [C] comes after [A]: what it brings stays
        {"no label", "no label"},
        {"[D]", "[D]"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(map.ApplyTo(QString::fromLatin1(entry.Text)), QString::fromLatin1(entry.Expected)) << entry.Text;
}
