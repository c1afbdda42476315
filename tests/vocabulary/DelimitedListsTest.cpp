// Splitting and joining delimited texts, the directive-name list and the list helpers.
#include <gtest/gtest.h>

#include "vocabulary/DelimitedLists.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TStringListEx.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;

namespace {

// The characters 1 and 2 open and close a group in the texts below.
const QString G1 = QString(QChar(1));
const QString G2 = QString(QChar(2));

struct TReadCase {
    QString Text;
    QChar Delimiter;
    // When off, a leading space stays part of the item, while a leading tab is still dropped.
    bool SkipBlanks;
    QStringList Expected;
};

}  // namespace

// Blanks before an item are skipped and those behind an unquoted one are kept, so "a , b" gives "a
// " and "b". Each delimiter has an item on both sides, even an empty one, but an empty or blank
// text gives no item at all. A closing quote ends its item without needing a delimiter: "abc"def
// reads as abc and def.
TEST(TStringListD, ReadsDelimitedText) {
    const TReadCase cases[] = {
        {"", u',', true, {}},
        {"   ", u',', true, {}},
        {"a", u',', true, {"a"}},
        {",", u',', true, {"", ""}},
        {",a", u',', true, {"", "a"}},
        {"a,", u',', true, {"a", ""}},
        {"a , b", u',', true, {"a ", "b"}},
        {"a, b ,\"c,d\" , \"e\"\"f\"", u',', true, {"a", "b ", "c,d", "e\"f"}},
        {"\"abc\"def", u',', true, {"abc", "def"}},
        {"\"abc", u',', true, {"abc"}},
        {"\"\"", u',', true, {""}},
        {"x\"y\",z", u',', true, {"x\"y\"", "z"}},        // a quote inside an item is ordinary
        {"\"x\"y\"", u',', true, {"x", "y\""}},
        {"\"x\"|y", u'|', true, {"\"x\"", "y"}},          // no quoting with "|"
        {"a|b|", u'|', true, {"a", "b", ""}},
        {G1 + "a" + G2, u',', true, {"a"}},
        // A comma list unwraps an item that is one group; a group that is only part of an item
        // keeps its markers, so that each card takes its own item of it ("card_a.png").
        {G1 + G1 + "a" + G2 + "|b" + G2, u',', true, {G1 + "a" + G2 + "|b"}},
        {G1 + "a|b" + G2 + ".png", u',', true, {G1 + "a|b" + G2 + ".png"}},
        {"x" + G1 + "a|b" + G2 + ", " + G1 + "c" + G2 + "|" + G1 + "d" + G2, u',', true,
         {"x" + G1 + "a|b" + G2, G1 + "c" + G2 + "|" + G1 + "d" + G2}},
        // The label pass writes a sequence holding commas in quotes between the markers: around a
        // quoted item they are blanks, and the commas stay inside its items.
        {G1 + "\"a,b|c,d\"" + G2, u',', true, {"a,b|c,d"}},
        {"1-2, " + G1 + " \"a,b|c,d\" " + G2 + " ,x", u',', true, {"1-2", "a,b|c,d", "x"}},
        {G1 + G1 + "\"a,b\"" + G2 + G2 + ",", u',', true, {"a,b", ""}},
        // Whole-item groups and groups next to the delimiter, unquoted.
        {G1 + "a|b" + G2, u',', true, {"a|b"}},
        {G1 + "a|b" + G2 + "," + G1 + "c|d" + G2, u',', true, {"a|b", "c|d"}},
        {"x," + G1 + "a|b" + G2 + ",y", u',', true, {"x", "a|b", "y"}},
        {"card_" + G1 + "a|b" + G2 + ",y", u',', true, {"card_" + G1 + "a|b" + G2, "y"}},
        // A quote inside a group that is part of an item is an ordinary character.
        {"u" + G1 + "\"a|b\"" + G2, u',', true, {"u" + G1 + "\"a|b\"" + G2}},
        {G1 + G1 + "a" + G2 + "b" + G2 + G2, u';', true, {"a" + G2 + "b"}},
        {"\"" + G1 + "a" + G2 + "\"", u',', true, {G1 + "a" + G2}},
        {" a", u',', false, {" a"}},
        {"\ta", u',', false, {"a"}},
        {"a;\tb", u';', true, {"a", "b"}},
        {"a\tb", u'\t', true, {"a", "b"}},             // the delimiter is never a blank
        {"a!b!!c", u'!', true, {"a", "b", "", "c"}},
    };
    for (const TReadCase& c : cases) {
        TStringListD list(c.Delimiter);
        list.SetSkipBlanks(c.SkipBlanks);
        list.SetDelimitedText(c.Text);
        EXPECT_EQ(list.Items(), c.Expected) << c.Text.toStdString();
    }
}

TEST(TStringListD, ReadingReplacesTheOldItems) {
    // Without an argument the delimiter is a comma.
    TStringListD list;
    list.Add("old");
    list.SetDelimitedText(u"a,b");
    EXPECT_EQ(list.Items(), QStringList({"a", "b"}));
}

// An item is quoted when it holds the list's own delimiter or a quote, so "c,d" stays bare in a
// list split by semicolons. A single empty item is written as two quotes, which tells it from an
// empty list. Among other items an empty one needs no quotes, since the delimiters around it
// already show it.
TEST(TStringListD, WritesDelimitedText) {
    struct TWriteCase {
        QStringList Items;
        QChar Delimiter;
        QString Expected;
    };
    const TWriteCase cases[] = {
        {{}, u',', ""},
        {{""}, u',', "\"\""},
        {{"a,b", "c"}, u',', "\"a,b\",c"},
        {{"x\"y"}, u',', "\"x\"y\""},  // the inner quote is not doubled
        {{" a ", "b"}, u',', " a ,b"},
        {{"a", "", "b"}, u',', "a,,b"},
        {{"a;b", "c,d"}, u';', "\"a;b\";c,d"},
        {{"a\"b", "y"}, u'|', "\"a\"b\"|y"},  // quoted even where the reader keeps quotes
        {{""}, u'|', "\"\""},
    };
    for (const TWriteCase& c : cases) {
        TStringListD list(c.Delimiter);
        // Items() gives access to the stored list itself, so this assignment fills it without any
        // parsing.
        list.Items() = c.Items;
        EXPECT_EQ(list.GetDelimitedText(), c.Expected) << c.Items.join(u'/').toStdString();
    }
}

TEST(TStringListD, WrittenTextReadsBack) {
    // These cover a quoted delimiter, empty items at both ends, and a trailing blank, which
    // survives because the reader keeps blanks behind an item.
    const QStringList cases[] = {{"a,b", "c"}, {"", "x", ""}, {"a|b", "c;d "}};
    TStringListD list;
    for (const QStringList& items : cases) {
        list.Items() = items;
        const QString text = list.GetDelimitedText();
        list.SetDelimitedText(text);
        EXPECT_EQ(list.Items(), items) << text.toStdString();
    }
    // Inner quotes are written undoubled, so a quoted item holding one comes back split.
    list.Items() = {"x\"y"};
    // The written text is "x"y" and the reader takes the second quote as the end of the item x,
    // then reads y" as an unquoted item.
    list.SetDelimitedText(list.GetDelimitedText());
    EXPECT_EQ(list.Items(), QStringList({"x", "y\""}));

}

TEST(TStringListD, CommaTextKeepsTheOwnDelimiter) {
    TStringListD list(u'|');
    // Splits at commas whatever the list's delimiter is, so the "|" stays inside the first item.
    list.SetCommaText(u"a|b, c");
    EXPECT_EQ(list.Items(), QStringList({"a|b", "c"}));
    EXPECT_EQ(list.Delimiter(), u'|');
    EXPECT_EQ(list.GetCommaText(), "a|b,c");
    // The same items need quotes here and not in the comma text, because "|" is the delimiter now.
    EXPECT_EQ(list.GetDelimitedText(), "\"a|b\"|c");
}

// Unlike TStringListD, this splitter also takes a blank as a separator, so "1 - 3" becomes three
// items, and it reads a doubled quote as one quote. A trailing comma adds an empty item, but not
// when a blank follows it. A zero character ends the text.
TEST(DelimitedLists, PlainCommaText) {
    const std::pair<QString, QStringList> cases[] = {
        {"", {}},
        {"1-3, 7", {"1-3", "7"}},
        {"1 - 3", {"1", "-", "3"}},
        {"a b,c", {"a", "b", "c"}},
        {" \"x, y\" z", {"x, y", "z"}},
        {"\"a\"\"b\"", {"a\"b"}},
        {"a,", {"a", ""}},
        {"a, ", {"a"}},
        {",", {"", ""}},
        {",,a", {"", "", "a"}},
        {"a" + QString(QChar(0)) + "b", {"a"}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(SplitCommaText(text), expected) << text.toStdString();
}

TEST(DelimitedLists, PickingItems) {
    // CommaItem counts from 0, while DelimitedItemTrimmed below counts from 1. Both answer an
    // index outside the list with an empty text instead of failing.
    EXPECT_EQ(CommaItem(u"a,b", 1), "b");
    EXPECT_EQ(CommaItem(u"a,b", 2), "");
    EXPECT_EQ(CommaItem(u"a,b", -1), "");
    EXPECT_EQ(DelimitedItemTrimmed(u"a; b ;c", u';', 2), "b");
    EXPECT_EQ(DelimitedItemTrimmed(u"a; b ;c", u';', 0), "");
    EXPECT_EQ(DelimitedItemTrimmed(u"a; b ;c", u';', 4), "");
    EXPECT_EQ(SplitByExclamation(u"a!b, c").Items(), QStringList({"a", "b, c"}));
}

TEST(DelimitedLists, FindAngleBracketField) {
    // The comma inside <FRAME,TL> does not split, so the line has four fields, numbered from 0,
    // with the bracketed ones at 1 and 3.
    const QString line = "1-3, <FRAME,TL>, 2, <A>";
    EXPECT_EQ(FindAngleBracketField(line, 1, 99), 1);
    EXPECT_EQ(FindAngleBracketField(line, 3, 99), 3);
    // The end of the range is excluded: from 3 up to 3 no field is looked at, although field 3
    // would match. An end beyond the last field, such as 99, is allowed.
    EXPECT_EQ(FindAngleBracketField(line, 3, 3), -1);
    EXPECT_EQ(FindAngleBracketField(line, 0, 2), 1);
    EXPECT_EQ(FindAngleBracketField(u"1, <a,b", 1, 9), -1);  // no closing ">": the comma splits
    EXPECT_EQ(FindAngleBracketField(u"1, 2", 1, 9), -1);
}

TEST(DelimitedLists, JoinListSlice) {
    const QStringList list = {"a", "[b]", "c", "{d}"};
    // Both ends belong to the slice. A -1 stands for the first item as the start and for the last
    // one as the end, an end past the list is cut to it, and a start behind the end gives an empty
    // text.
    EXPECT_EQ(JoinListSlice(list, 1, 2), "[b],c");
    EXPECT_EQ(JoinListSlice(list, -1, -1), "a,[b],c,{d}");
    EXPECT_EQ(JoinListSlice(list, 2, 1), "");
    EXPECT_EQ(JoinListSlice(list, 2, 10), "c,{d}");
    // This variant returns the slice only if one of its items is a whole reference in [] or {}.
    // Plain neighbours are then joined too, as "a" is in the next case.
    EXPECT_EQ(JoinListSliceWithReferences(list, 0, 0), "");
    EXPECT_EQ(JoinListSliceWithReferences(list, 0, 1), "a,[b]");
    EXPECT_EQ(JoinListSliceWithReferences(list, 2, -1), "c,{d}");
    // A bracket opened in one item and closed in the next does not count as a reference.
    EXPECT_EQ(JoinListSliceWithReferences({"[a", "b]"}, 0, 1), "");
}

// A leading zero at either end pads the numbers to the width of that end, so F8..F010 starts with
// F008. A falling range such as F5..F3 removes the item altogether. Differing prefixes, text
// behind the last number or missing numbers leave the item as it is.
TEST(DelimitedLists, ExpandNumberedNames) {
    const std::pair<QString, QStringList> cases[] = {
        {"F8..F10", {"x", "F8", "F9", "F10", "y"}},
        {"F08..F10", {"x", "F08", "F09", "F10", "y"}},
        {"F8..F010", {"x", "F008", "F009", "F010", "y"}},
        {"A1..A1", {"x", "A1", "y"}},
        {"F5..F3", {"x", "y"}},
        {"A1..B3", {"x", "A1..B3", "y"}},
        {"A1..A3x", {"x", "A1..A3x", "y"}},
        {"A..B", {"x", "A..B", "y"}},
        {"A1", {"x", "A1", "y"}},
    };
    for (const auto& [item, expected] : cases) {
        // The neighbours show that the names are inserted in place of item 1 and that the rest of
        // the list keeps its order.
        QStringList list = {"x", item, "y"};
        ExpandNumberedNames(list, 1);
        EXPECT_EQ(list, expected) << item.toStdString();
    }
}

TEST(DelimitedLists, DoubleSequenceItems) {
    // The flags say whether the first and the second copy carry the text. A copy switched off
    // leaves an empty item, so the length doubles either way: "a||b|" is a, empty, b, empty.
    EXPECT_EQ(DoubleSequenceItems(u"a|b", true, true), "a|a|b|b");
    EXPECT_EQ(DoubleSequenceItems(u"a|b", true, false), "a||b|");
    EXPECT_EQ(DoubleSequenceItems(u"a|b", false, true), "|a||b");
    EXPECT_EQ(DoubleSequenceItems(u"\"a\"", true, true), "\"a\"|\"a\"");
}

TEST(DelimitedLists, SortCheckListBox) {
    // The sort key puts "0" before checked texts and "1" before unchecked ones, so checked items
    // come first and each half is ordered by its text.
    std::vector<TCheckListItem> items = {{"b", false}, {"c", true}, {"a", false}, {"B", true}};
    // Passed by reference and updated by the sort. The two checked items go ahead of "a", which
    // puts it at index 2 again.
    int selected = 2;  // "a"
    SortCheckListBox(items, selected);
    const QStringList keys = [&] {
        QStringList list;
        for (const TCheckListItem& item : items) list.append(CheckedPrefix(item));
        return list;
    }();
    EXPECT_EQ(keys, QStringList({"0B", "0c", "1a", "1b"}));
    EXPECT_EQ(selected, 2);
    // A -1 means that nothing is selected, and it has to survive the sort.
    int none = -1;
    SortCheckListBox(items, none);
    EXPECT_EQ(none, -1);
}

TEST(TStringListEx, FindsDirectiveNumbersByExactName) {
    TStringListEx names;
    // Adding the names in number order keeps each index one below its directive number, which the
    // checks below rely on.
    for (int number = 1; number <= KeywordCount; ++number) names.Add(KeywordName(number));
    // Neither a valid index nor the -1 of a miss, so a later value must have been written by Find.
    int index = -2;
    EXPECT_TRUE(names.Find(u"IF", index));
    EXPECT_EQ(index + 1, FindKeywordIndex(u"IF"));
    // A binary search that trusted the order of the list could miss this name.
    EXPECT_TRUE(names.Find(u"TAVOMIR", index));  // the row out of ascending order
    EXPECT_EQ(index + 1, 133);
    // A name held twice would fail here for one of its two numbers.
    for (int number = 1; number <= KeywordCount; ++number) EXPECT_EQ(names.IndexOf(KeywordName(number)), number - 1);
    EXPECT_FALSE(names.Find(u"if", index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(names.Find(u"GO", index));
}
