// Brace blocks and delimited blocks expanded for a card, with counters and labels.
#include <gtest/gtest.h>

#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CanExpandNow.h"
#include "vocabulary/TScriptContext.h"

using namespace tavomir;

namespace {
QString S(const char* text) { return QString::fromUtf8(text); }

// A deck's labels in miniature: [COLOR], [EMPTY], [REF] (a reference in brackets) and [NAME].
class BraceExpansion : public ::testing::Test {
protected:
    void SetUp() override { Counters.CardNumber = 4; }

    QString Expand(const char* text, bool decode = true) {
        return ExpandBraces(S(text), Counters, &Labels, decode, Script);
    }
    QString ExpandWithoutLabels(const char* text, bool decode = true) {
        return ExpandBraces(S(text), Counters, nullptr, decode, Script);
    }

    TarCounters Counters;
    TScriptContext Script;
    TLabelList Labels{{S("[COLOR]"), S("red|green|blue")}, {S("[EMPTY]"), S("")}, {S("[REF]"), S("[COLOR]")},
                      {S("[NAME]"), S("Ann")}};
};
}  // namespace

TEST_F(BraceExpansion, NumericBlocks) {
    EXPECT_EQ(Expand("Card {§+1}"), "Card 5");
    EXPECT_EQ(Expand("{2*3.5}"), "7");
    EXPECT_EQ(Expand("{1/4}"), "0.25");
    EXPECT_EQ(Expand("{ 1 + 1 }"), "2");
    EXPECT_EQ(Expand("{&#xA7;*2}"), "8");  // the entity reads as the card marker
    Counters.FrameNumber = 3;
    EXPECT_EQ(Expand("{°*°}"), "9");
    EXPECT_EQ(Expand("{abc}"), "0");  // counters A, B and C at 0
    EXPECT_EQ(Expand("{{1+1}*3}"), "6");
    EXPECT_EQ(Expand("a{1}b{2}c"), "a1b2c");
}

TEST_F(BraceExpansion, NonExpressionsAreWrittenAsCodes) {
    EXPECT_EQ(Expand("{mnk}"), "{mnk}");
    EXPECT_EQ(Expand("{mnk}", false), "\\123\\mnk\\125\\");
    EXPECT_EQ(Expand("{mnk}{1+1}"), "{mnk}2");  // the codes are not found again as a block
}

TEST_F(BraceExpansion, LabelItems) {
    EXPECT_EQ(Expand("{[COLOR]?2}"), "green");
    EXPECT_EQ(Expand("{[COLOR]?-1}"), "blue");
    EXPECT_EQ(Expand("{[COLOR]?0}"), "");
    EXPECT_EQ(Expand("{[COLOR]?5}"), "green");   // cycles
    EXPECT_EQ(Expand("{[COLOR]?-4}"), "blue");
    // numbers past the 64-bit range arrive as its lowest value and must still pick an item
    EXPECT_EQ(Expand("{[COLOR]?1888888888888888888888}"), "green");
    EXPECT_EQ(Expand("{COLOR?-9999999999999999999999}"), "green");
    EXPECT_EQ(Expand("{COLOR?}"), "red");        // empty n: the card number, 4 cycles to 1
    EXPECT_EQ(Expand("{color?1+1}"), "green");   // names are case-insensitive
    EXPECT_EQ(Expand("{MISSING?1}"), "MISSING");  // no such label: the name
    EXPECT_EQ(Expand("{COLOR?x}"), "COLOR");      // n not numeric: the name
    EXPECT_EQ(Expand("COLOR{?3}"), "blue");       // the text before the block is the name
    EXPECT_EQ(ExpandWithoutLabels("{COLOR?1}", false), "\\123\\COLOR?1\\125\\");  // without labels: no label form
}

TEST_F(BraceExpansion, LabelCounts) {
    EXPECT_EQ(Expand("{(COLOR)+1}"), "4");
    EXPECT_EQ(Expand("{(color)}"), "3");  // upper-cased before the names are searched
    EXPECT_EQ(CountLabelItemsInBraces(S("{(REF)}"), &Labels, false), "{(REF)}");  // a reference: not counted
    EXPECT_EQ(CountLabelItemsInBraces(S("(COLOR) {(COLOR)}"), &Labels, true), "(COLOR) {3}");
    EXPECT_EQ(CountLabelItemsInBraces(S("(COLOR) {(COLOR)}"), &Labels, false), "3 {3}");
    EXPECT_EQ(CountLabelItemsInBraces(S("(EMPTY)"), &Labels, false), "1");
    EXPECT_EQ(CountLabelItemsInBraces(S("(COLOR)"), nullptr, false), "(COLOR)");
}

TEST_F(BraceExpansion, SubstringsMasksAndRepeats) {
    EXPECT_EQ(Expand("{HELLO:2,3}"), "ELL");
    EXPECT_EQ(Expand("{HELLO:2}"), "E");
    EXPECT_EQ(Expand("{HELLO:0,2}"), "HE");
    EXPECT_EQ(Expand("{HELLO:9,2}"), "");
    EXPECT_EQ(Expand("{3.14159Z0.00}"), "3.14");
    EXPECT_EQ(Expand("{3.5Z#0.0#}"), " 3.5 ");  // blank markers become blanks at the end
    EXPECT_EQ(Expand("{SIZE}"), "");             // a mask block whose expression "SI" is no number
    EXPECT_EQ(Expand("{[Z]}"), "{[Z]}");         // a "Z" in brackets is no mask
    EXPECT_EQ(Expand("{abX3}"), "ababab");
    EXPECT_EQ(Expand("{ab X 2}"), "ab ab ");      // blanks around the "X" stay part of the text
    EXPECT_EQ(Expand("{abX0}"), "");
    EXPECT_EQ(Expand("{abXq}"), "ab");            // a count that is no number leaves the text
    EXPECT_EQ(Expand("-={X3}"), "-=-=-=");         // the text before the block is repeated
}

TEST_F(BraceExpansion, CodesGuillemetsAndUnchangedBlocks) {
    EXPECT_EQ(Expand("\\65\\"), "A");
    EXPECT_EQ(Expand("a\\\\b"), "a\\b");
    EXPECT_EQ(Expand("\\65\\", false), "\\65\\");
    EXPECT_EQ(Expand("a\\x\\66\\"), "a\\xB");  // "\x\" is no code: the search goes on after the first "\"
    EXPECT_EQ(Expand("\\8364\\"), S("€"));
    EXPECT_EQ(Expand("Hi «NAME», «MISSING»!"), "Hi Ann, !");
    EXPECT_EQ(ExpandWithoutLabels("«NAME»"), S("«NAME»"));
    EXPECT_EQ(Expand("{X}{1+1}"), "2");  // an empty text before an empty count: the block goes
    // A block that stays as it was ends the expansion: the second block is left alone.
    Labels.append({S("[SELF]"), S("{[SELF]?1}")});
    EXPECT_EQ(Expand("{[SELF]?1}{1+1}"), "{[SELF]?1}{1+1}");
}

TEST_F(BraceExpansion, SelfReferenceEnds) {
    Labels.append({S("[LOOP]"), S("x«LOOP»")});
    const QString expanded = Expand("«LOOP»");
    EXPECT_TRUE(expanded.startsWith(u"xxx"));
}

TEST_F(BraceExpansion, MarkerThatIsADigitEnds) {
    Script.Markers.CardNumberChar = u'1';
    Counters.CardNumber = 11;
    EXPECT_FALSE(Expand("{1+1}").isEmpty());
}

TEST_F(BraceExpansion, CountersChangeAsTheyAreUsed) {
    Counters.Counters[0].Value = 5;
    Counters.Counters[0].Increment = 1;
    EXPECT_EQ(Expand("{A}-{A}"), "5-6");
    EXPECT_EQ(Counters.Counters[0].Value, 7);
}

TEST_F(BraceExpansion, ChangedMarkerCharacters) {
    Script.Markers.CardNumberChar = u'~';
    EXPECT_EQ(Expand("{~*10}"), "40");
    EXPECT_EQ(Expand("{&#xA7;}"), "{§}");  // the entity reads as "§", which is no marker now
}

TEST_F(BraceExpansion, DelimitedBlocks) {
    const QString open = S("<<"), close = S(">>");
    const auto expand = [&](const char* text) {
        return ExpandDelimitedBlocks(S(text), 7, 2, &Labels, Counters, close, open, Script);
    };
    EXPECT_EQ(expand("Card <<§*10>> of <<°>>"), "Card 70 of 2");
    EXPECT_EQ(expand("<<[COLOR]?2>>"), "green");
    EXPECT_EQ(expand("<<[COLOR]?0>>"), "");    // k of 0 or less removes the block
    EXPECT_EQ(expand("<<[COLOR]?-1>>"), "");
    EXPECT_EQ(expand("<<[COLOR]?-2>>"), "red");  // the signed remainder is 0 here: the first item
    EXPECT_EQ(expand("<<[COLOR]?-9999999999999999999999>>"), "red");  // past the 64-bit range
    EXPECT_EQ(expand("<<[COLOR]?>>"), "red");  // empty n: the counters' card number (4)
    EXPECT_EQ(expand("<<HELLO:2>>"), "{HELLO:2}");  // no substring form
    EXPECT_EQ(expand("<<3.14159Z0.0>>"), "3.1");
    EXPECT_EQ(expand("<<[Z]Z0>>"), "<<[Z]Z0>>");  // not numeric: left as it is, expansion ends
    EXPECT_EQ(expand("<<abX2>> <<1+1>>"), "abab 2");
    EXPECT_EQ(expand("<<abXq>> <<1+1>>"), "<<abXq>> <<1+1>>");
    EXPECT_EQ(expand("<<3.5Z#0.0#>>"), QString(QChar(7)) + S("3.5") + QChar(7));  // blank markers stay
    EXPECT_EQ(expand("\\65\\<<(NAME)>>"), "A{(NAME)}");  // codes always decoded; no label counts
    EXPECT_EQ(expand("«NAME»"), S("«NAME»"));
}

TEST(CanExpandNow, WaitsForTheCard) {
    TarCounters counters;
    EXPECT_TRUE(CanExpandNow(counters, u"{1+1}"));
    EXPECT_FALSE(CanExpandNow(counters, u"{§+1}"));
    EXPECT_FALSE(CanExpandNow(counters, u"{[A]?}"));
    counters.CardNumber = 2;
    EXPECT_TRUE(CanExpandNow(counters, u"{§+1}"));
}
