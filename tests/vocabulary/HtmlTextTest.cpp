// Line breaks, vertical text, inline tags, entities and UTF-8 lines.
#include <gtest/gtest.h>

#include "vocabulary/HtmlText.h"

using namespace tavomir;

namespace {
// Exercises the conversions between plain text, HTML markup and UTF-8 bytes: line breaks, inline
// tags, font wrappers and character entities. Each test feeds short literals through S, which
// reads them as UTF-8 so that accented letters and emoji arrive as real characters. Most functions
// return a new text, but the line readers at the end also change the list they are given.
QString S(const char* text) { return QString::fromUtf8(text); }
}  // namespace

TEST(HtmlText, VerticalText) {
    EXPECT_EQ(MakeVerticalText(S("ABC"), false), "A\rB\rC");
    // An entity counts as one character and is not broken apart.
    EXPECT_EQ(MakeVerticalText(S("A&amp;B"), true), "A<br>&amp;<br>B");
    // Tags get no break of their own, yet B does, because the closing tag still follows it.
    EXPECT_EQ(MakeVerticalText(S("<b>AB</b>"), true), "<b>A<br>B<br></b>");
    EXPECT_EQ(MakeVerticalText(S("A"), true), "A");
    EXPECT_EQ(MakeVerticalText(S(""), false), "");
}

TEST(HtmlText, LineBreaksAndTags) {
    // Only a full CR LF pair gains a tag, and the pair itself stays; bare line feeds are left
    // alone.
    EXPECT_EQ(CrLfToBrLines(S("a\r\nb\nc")), "a<br>\r\nb\nc");
    EXPECT_EQ(ReplaceLineBreakTokens(S("a<BR>b"), S(" ")), "a b");
    // "#line#break#" is a single token, so it yields one separator and not two.
    EXPECT_EQ(ReplaceLineBreakTokens(S("a#line#break#b\\13\\c<br>d"), S("|")), "a|b|c|d");
    EXPECT_EQ(StripInlineTags(S("<B>bold</B> <sup>2</sup>")), "bold 2");
    EXPECT_EQ(StripInlineTags(S("a <b text")), "a <b text");
    EXPECT_EQ(StripInlineTags(S("<p>x</p>")), "<p>x</p>");
    EXPECT_EQ(LeadingBlanksToNbsp(S("  \tx y")), "&nbsp;&nbsp;&nbsp;x y");
    EXPECT_EQ(LeadingBlanksToNbsp(S("x")), "x");
    // Breaks become list items only inside the named list; the one between the two lists survives.
    // A missing closing item tag is not added.
    EXPECT_EQ(BrToListItems(S("<ul><li>a<br>b</li></ul><br><UL type=x><li>c<BR>d</ul>"), S("ul")),
              "<ul><li>a</li><li>b</li></ul><br><UL type=x><li>c</li><li>d</ul>");
    EXPECT_EQ(CharBalance(u"((a)", u'(', u')'), 1);
}

TEST(HtmlText, SecondaryFont) {
    EXPECT_EQ(WrapSecondaryFont(S("a*b"), S("x|y"), S("*")),
              "<x_secondary_font>a</x_secondary_font><y_secondary_font>b</y_secondary_font>");
    // The tag names are used in turn, so the third part starts over with x.
    EXPECT_EQ(WrapSecondaryFont(S("a*b*c"), S("x|y"), S("*")),
              "<x_secondary_font>a</x_secondary_font><y_secondary_font>b</y_secondary_font>"
              "<x_secondary_font>c</x_secondary_font>");
    EXPECT_EQ(WrapSecondaryFont(S("solo"), S("t"), S("*")), "<t_secondary_font>solo</t_secondary_font>");
    EXPECT_EQ(WrapSecondaryFont(S(""), S("t"), S("*")), "");
}

TEST(HtmlText, DecodeEntities) {
    EXPECT_EQ(DecodeHtmlEntities(u"a&b&lt;c&#65;&#x42;"), "a&b<cAB");
    EXPECT_EQ(DecodeHtmlEntities(u"&apple"), "&apple");
    EXPECT_EQ(DecodeHtmlEntities(u"&amp;&gt;&nbsp;&quot;"), "&> \"");
    EXPECT_EQ(DecodeHtmlEntities(u"&#36;&#$41;&#X43"), "$AC");  // "$" and "X" start hex; the end closes too
    EXPECT_EQ(DecodeHtmlEntities(u"&#233;"), S("é"));
    EXPECT_EQ(DecodeHtmlEntities(u"&#8364;"), S("€"));     // every character, not only one code page
    // 1114177 is 0x110041, beyond the last Unicode character 0x10FFFF; its low byte 0x41 is "A".
    EXPECT_EQ(DecodeHtmlEntities(u"&#1114177;"), "A");     // no character: the code's low byte
    EXPECT_EQ(DecodeHtmlEntities(u"&#abc;"), "&#abc;");
}

TEST(HtmlText, HexEntities) {
    EXPECT_TRUE(HasHexEntity(u"x&#x41;"));
    EXPECT_FALSE(HasHexEntity(u"x&#41;"));
    EXPECT_EQ(DecodeHexEntities(S("&#x41;&#xe9;")), S("Aé"));
    EXPECT_EQ(DecodeHexEntities(S("&#x1F600;")), S("😀"));
    // The first entity decodes to "&", which together with the following "#x41;" forms a new
    // entity that is decoded too.
    EXPECT_EQ(DecodeHexEntities(S("&#x26;#x41;")), "A");    // a replacement that completes an entity
    EXPECT_EQ(DecodeHexEntities(S("&#xZZ;&#x42;")), "&#xZZ;B");
    EXPECT_EQ(DecodeHexEntities(S("&#x41")), "&#x41");

    // The emoji is two UTF-16 units but must come out as one entity for the whole character.
    EXPECT_EQ(WideToHexEntities(S("a😀")), "a&#x1F600;");
    EXPECT_EQ(WideToHexEntities(S("é€")), "&#xE9;&#x20AC;");
    EXPECT_EQ(WideToHexEntities(QString(QChar(0xD83D))), "");  // a lone surrogate is dropped
    EXPECT_EQ(DecodeHexEntities(WideToHexEntities(S("Grüße 😀"))), S("Grüße 😀"));
}

TEST(HtmlText, Utf8Lines) {
    EXPECT_TRUE(HasUtf8Bom(QByteArray("\xEF\xBB\xBFx")));
    EXPECT_FALSE(HasUtf8Bom(QByteArray("x")));
    EXPECT_TRUE(HasUtf8Bom(QString(QChar(0xFEFF)) + u'x'));

    // The literal is split after \xBF because a hex escape would otherwise swallow the letters
    // "caf" as further digits.
    QList<QByteArray> lines{QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9"), QByteArray("\xE2\x82\xAC \xF0\x9F\x98\x80")};
    EXPECT_EQ(Utf8LinesToEntities(lines), QStringList({"caf&#233;", "&#8364; &#128512;"}));
    EXPECT_EQ(lines.front(), QByteArray("caf\xC3\xA9"));  // the mark leaves the given list too

    // A fresh list is needed, since the call above has already removed the mark from the first
    // one.
    QList<QByteArray> again{QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9"), QByteArray("\xE2\x82\xAC")};
    EXPECT_EQ(Utf8LinesToSingleByte(again), QStringList({S("café"), S("€")}));

    // Bytes that start no complete sequence are read on their own.
    QList<QByteArray> broken{QByteArray("a\x80z\xC3")};
    EXPECT_EQ(Utf8LinesToEntities(broken), QStringList({"a&#128;z&#195;"}));
    EXPECT_EQ(Utf8LinesToSingleByte(broken), QStringList({S("a\u0080zÃ")}));
    // The bytes after a lead byte are taken without checking their top bits.
    QList<QByteArray> unchecked{QByteArray("\xC3" "A")};
    // 0xC3 gives 3 * 64 = 192, and the low six bits of "A" (0x41) add 1, making 193.
    EXPECT_EQ(Utf8LinesToEntities(unchecked), QStringList({"&#193;"}));
}
