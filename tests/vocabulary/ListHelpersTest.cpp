// Directive parameter lists, sequences and name=value lines.
#include <gtest/gtest.h>

#include "vocabulary/ListHelpers.h"

namespace tavomir {
namespace {

// Checks the helpers that take directive lines apart and rebuild them, and those that work on
// sequences, whose elements are separated by "|" and may follow a name and "=". Most return a new
// value and leave their input alone. JoinAsAssignment, DuplicateLine, ReflowTabRows and
// FillComboWithPrefixes change the object they are given, so their tests look at that argument
// after the call.
TEST(ListHelpers, OuterCommas) {
    const TStringListD items = SplitOuterCommas("RECTANGLE=\"1-3\",<frame1>,(a,b),x");
    EXPECT_EQ(items.Items(), QStringList({"RECTANGLE=\"1-3\"", "<frame1>", "(a,b)", "x"}));
    // Quotes and blanks stay in the items, and a trailing comma adds an empty last one.
    EXPECT_EQ(SplitOuterCommas("\"a,b\", c ,").Items(), QStringList({"\"a,b\"", " c ", ""}));
    // The quoted "(" raises the depth and nothing closes it, so the comma before d no longer
    // splits.
    EXPECT_EQ(SplitOuterCommas("<a,(b,c)>,\"(\",d").Items(), QStringList({"<a,(b,c)>", "\"(\",d"}));  // depth counts in quotes
    EXPECT_EQ(SplitOuterCommas("").Count(), 1);
    // Items count from 1; 0 or a number past the end gives an empty text.
    EXPECT_EQ(OuterCommaItem("a,(b,c),d", 2), "(b,c)");
    EXPECT_EQ(OuterCommaItem("a,(b,c),d", 4), "");
    EXPECT_EQ(OuterCommaItem("a,(b,c),d", 0), "");
}

TEST(ListHelpers, AssignmentsAndRangeParameters) {
    QStringList lines = {"TEXT", "1", "\"a\""};
    // The first line gains "=" before the joining, which is why a comma follows it directly.
    EXPECT_EQ(JoinAsAssignment(lines), "TEXT=,1,\"a\"");
    EXPECT_EQ(lines.first(), "TEXT=");
    QStringList none;
    EXPECT_EQ(JoinAsAssignment(none), "");

    // The name is trimmed and put in capitals, blanks around parameters go, and only the first
    // parameter is replaced.
    EXPECT_EQ(SetRangeParameter(" rectangle = \"1-10\", 2, 3, 4, 4, #00FF00 ", 7), "RECTANGLE=7,2,3,4,4,#00FF00");
    // Too few parameters to hold the range: the line stays as it was.
    EXPECT_EQ(SetRangeParameter(" rectangle= ", 3), " rectangle= ");
    EXPECT_EQ(SetRangeParameter("NOSUCH=\"1-10\",2", 7), "NOSUCH=\"1-10\",2");
    EXPECT_EQ(SetRangeParameter("rectangle", 2), "rectangle");
    // The text parameter drops out, and the colour becomes black whatever was given.
    EXPECT_EQ(TextParamsToRectParams("1,\"hello\",2,3,4,5,#FF0000"), "1,2,3,4,5,#000000");
    EXPECT_EQ(TextParamsToRectParams("1,2,3"), "");
}

TEST(ListHelpers, SequenceTexts) {
    EXPECT_TRUE(IsNumberSequenceList("1,2|3.5, 4"));
    // Numbers alone are not enough: without a comma the text is no list of number sequences.
    EXPECT_FALSE(IsNumberSequenceList("1|2"));
    EXPECT_FALSE(IsNumberSequenceList("1,a|2"));
    EXPECT_EQ(UnquoteSequenceItems("\"a b\"|c|\"d"), "a b|c|d");
    EXPECT_EQ(UnquoteSequenceItems("\"\"x\"\"|y"), "\"x\"|y");  // one quote off each end only
    EXPECT_EQ(SplitFixedWidth("abcdefg", 3), "abc|def|g");
    // A width of 0 acts as 1.
    EXPECT_EQ(SplitFixedWidth("ab", 0), "a|b");
    // Only the first "=" ends the name, so the last value is "a=b|c|d|e" with four elements.
    EXPECT_EQ(MaxSequenceLength({"[A]=1|2|3", "no value", "[B]=x", "[C]=a=b|c|d|e"}), 4);
    EXPECT_EQ(MaxSequenceLength({"none"}), 0);
}

TEST(ListHelpers, WrapToSequence) {
    EXPECT_EQ(WrapToSequence("alpha beta gamma", " ", "", 7, true), "alpha|beta|gamma");
    EXPECT_EQ(WrapToSequence("alpha beta gamma", " ", "", 4, false), "alph|a be|ta g|amma");
    EXPECT_EQ(WrapToSequence("abc def", " ", "", 4, false), "abc|def");  // a separator at the cut goes
    // A word longer than the width is cut even when words are to be kept whole.
    EXPECT_EQ(WrapToSequence("abcdefgh", " ", "", 3, true), "abc|def|gh");
    // Linked values keep their separators as codes: wrapped on the real comma, written back coded.
    EXPECT_EQ(WrapToSequence("one\\44\\two\\44\\three", "\\44\\", "", 5, true), "one|two|three");
    // The width counts real characters: "a;b" fits into 4 although its coded form is longer.
    // Adding " c" would make 5, hence the break.
    EXPECT_EQ(WrapToSequence("a;b c", " ", ";", 4, true), "a\\59\\b|c");
    // A real "|" has to be coded, or it would read as an element separator in the result.
    EXPECT_EQ(WrapToSequence("a|b c", " ", "|", 4, true), "a\\124\\b|c");
    EXPECT_EQ(WrapToSequence("", " ", "", 3, true), "");
}

TEST(ListHelpers, ItemsOfLists) {
    const QStringList numbers = {"4", "x", "6"};
    EXPECT_EQ(IntItemCyclic(numbers, 1), 4);
    EXPECT_EQ(IntItemCyclic(numbers, 2), 1);
    // Positions count from 1 and wrap: (6 - 1) modulo 3 is 2, the third item.
    EXPECT_EQ(IntItemCyclic(numbers, 6), 6);
    EXPECT_EQ(IntItemCyclic({}, 1), 1);
    EXPECT_EQ(CompareAsIntegers(numbers, 0, 2), -1);
    EXPECT_EQ(CompareAsIntegers(numbers, 2, 1), 1);
    // An unreadable item compares as 0 here, whereas IntItemCyclic reads it as 1.
    EXPECT_EQ(CompareAsIntegers({"0", "zero"}, 0, 1), 0);
    // Items are compared place by place, and those beyond the shorter list are ignored.
    EXPECT_TRUE(AllItemsDiffer({"a", "b"}, {"b", "a", "a"}));
    EXPECT_FALSE(AllItemsDiffer({"a", "b"}, {"c", "b"}));
    EXPECT_TRUE(AllItemsDiffer({}, {"a"}));
    QStringList lines = {"a", "b", "c"};
    DuplicateLine(lines, 1, 2);
    EXPECT_EQ(lines, QStringList({"a", "b", "b", "b", "c"}));
}

TEST(ListHelpers, DelimitedColumns) {
    const QStringList rows = {"name;cost", "sword;3", "shield", "\"big axe\";5", "bow;7"};
    EXPECT_EQ(DelimitedColumnAsSequence(rows, 0, -1, u';'), "sword|shield|big axe|bow");
    // The first row is a header and is skipped; "shield" has no second field and adds nothing.
    EXPECT_EQ(DelimitedColumnAsSequence(rows, 1, -1, u';'), "3|5|7");
    // The limit counts the header: 4 stops before "bow", while -1 or a number too large reads to
    // the end.
    EXPECT_EQ(DelimitedColumnAsSequence(rows, 1, 4, u';'), "3|5");
    EXPECT_EQ(DelimitedColumnAsSequence(rows, 1, 99, u';'), "3|5|7");
    EXPECT_EQ(DelimitedColumnAsSequence({"h", "a;b", "c;d"}, 1, -1, u';'), "b|d");
    EXPECT_EQ(DelimitedColumnAsSequence({"h", "a", "c;d"}, 1, -1, u';'), "|d");  // row 2 lacks it
}

TEST(ListHelpers, ChunksAndKeys) {
    EXPECT_TRUE(ChunkMatchesWithin("AB12|CDEF", "ABCD", 2, 1));
    // Cut into pairs, the texts hold the same chunks in swapped places, so 1 finds no match but 2
    // does.
    EXPECT_FALSE(ChunkMatchesWithin("ABCD|EF", "CDAB", 2, 1));
    EXPECT_TRUE(ChunkMatchesWithin("ABCD|EF", "CDAB", 2, 2));
    EXPECT_EQ(NextKey("AA", 2, ""), "AB");
    EXPECT_EQ(NextKey("AZ", 1, ""), "B");
    EXPECT_EQ(NextKey("BB", 2, "CCbbAA"), "CC");  // sorted AA, bb, CC; found regardless of case
    EXPECT_EQ(NextKey("CC", 2, "CCBBAA"), "CD");  // the last packed key: raised instead
    // A key absent from the packed list is simply raised.
    EXPECT_EQ(NextKey("XX", 2, "CCBBAA"), "XY");
}

TEST(ListHelpers, SequencesByRangeAndDifferences) {
    // Positions past the end select nothing, but the line and its name remain.
    EXPECT_EQ(FilterSequencesByRange({"[A]=a|b|c|d", "plain", "[B]=x"}, "2-3,5"),
              QStringList({"[A]=b|c", "plain", "[B]="}));
    EXPECT_EQ(FilterSequencesByRange({"[A]=a|b|c"}, "3-1"), QStringList({"[A]=a|b|c"}));
    EXPECT_EQ(DiffSequences({"[A]=1|2|3"}, {"[A]=1|5|3|9"}), "2,4");
    // The shorter sequence repeats from its start: the lone x stands against y, x and z at 2 to 4,
    // so only 2 and 4 differ.
    EXPECT_EQ(DiffSequences({"[A]=1|2|3", "[B]=x"}, {"[A]=1|2|3", "[B]=x|y|x|z"}), "2,4");
    EXPECT_EQ(DiffSequences({"[A]=1|2"}, {"[C]=1|2"}), "");
}

TEST(ListHelpers, ReflowTabRows) {
    QStringList rows = {"a\tb\tc", "1\t2", "3", "4\t5\t6\t"};
    // The header sets three fields per record; "1", "2" and "3" flow together from two lines, and
    // the surplus trailing tab goes.
    ReflowTabRows(rows, 0);
    EXPECT_EQ(rows, QStringList({"a\tb\tc", "1\t2\t3", "4\t5\t6"}));

    QStringList padded = {"a\tb\tc", "1\t2", "3\t4\t5", "6"};
    ReflowTabRows(padded, 3);  // each record line stands for three fields
    EXPECT_EQ(padded, QStringList({"a\tb\tc", "1\t2\t", "3\t4\t5", "6\t\t"}));

    QStringList single = {"header only"};
    ReflowTabRows(single, 2);
    EXPECT_EQ(single, QStringList({"header only"}));
}

TEST(ListHelpers, CombosAndVisualTools) {
    TComboItems combo{{"old"}, 0, "fantasy"};
    // Names without a slash or with nothing before it are skipped, duplicates collapse, and the
    // index follows the entry equal to Text.
    FillComboWithPrefixes(combo, {"fantasy/dragon", "scifi/ship", "fantasy/elf", "noslash", "/empty"});
    EXPECT_EQ(combo.Items, QStringList({"fantasy", "scifi"}));
    EXPECT_EQ(combo.ItemIndex, 0);
    // A text that matches no new entry is cleared along with the selection.
    combo.Text = "western";
    FillComboWithPrefixes(combo, {"scifi/ship"});
    EXPECT_EQ(combo.ItemIndex, -1);
    EXPECT_EQ(combo.Text, "");

    EXPECT_EQ(FindVisualToolIndex(""), 0);
    // An unknown name also gives 0, so that result does not prove a match.
    EXPECT_EQ(FindVisualToolIndex("NOSUCH"), 0);
    const int rectangle = FindVisualToolIndex("RECTANGLE");
    EXPECT_GE(rectangle, 0);
}

}  // namespace
}  // namespace tavomir
