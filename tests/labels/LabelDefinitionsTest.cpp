// Label definition lines: flags and group sizes, combinations and their filters, shuffling and
// sorting, recursion, LABELMERGE, and the "%" part with its conditions and loops.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "labels/TLabelStep.h"

using namespace tavomir;

namespace {

// Each test feeds definition lines to a label step working on one deck and engine, then reads the
// stored label back from the deck's card state. The deck, log and validity flag last for a whole
// test, so a line defined earlier still affects the lines after it, and several tests depend on
// that.
class LabelDefinitionsTest : public ::testing::Test {
protected:
    TLog Log;
    TDeck Deck;
    // Members are built in the order written, so the log must stay above the engine that is
    // constructed with it.
    TFunctionEvaluator Engine{Log};

    void SetUp() override {
        // This reference is the "4: " that starts the expected log messages.
        Engine.SetLineReference(QStringLiteral("4"));
        Deck.Run().Random.Seed(11);
    }

    // Defines the line in the step and gives the value of the label it names.
    QString Define(const QString& name, const QString& value, int step = 2) {
        // The step object lives for one line only, so anything step 2 needs from step 1 has to be
        // kept in the deck or the engine.
        TLabelStep labelStep(Engine, Deck, Deck.CardState(), step);
        labelStep.DefineLabelLine(name, value, QStringLiteral("KEY"), false);
        return Value(name);
    }
    QString Value(const QString& written) const {
        const qsizetype open = written.indexOf(u'[');
        const QString name = written.mid(open, written.indexOf(u']') - open + 1).toUpper();
        const int index = Deck.CardState().Carried.Labels.Find(name);
        return index < 0 ? QStringLiteral("<none>") : Deck.CardState().Carried.Labels.List()[index].Value;
    }
};

TEST_F(LabelDefinitionsTest, FlagsMakeCombinationsPermutationsAndGroups) {
    struct TCase {
        QString Name;
        QString Value;
        QString Expected;
    };
    // The filter rows start from the full list: CR on A|B|C gives AA|AB|AC|BB|BC|CC, and ";A:1"
    // leaves the entries with exactly one A, AB|AC. For E, only BCA and CAB have no letter in its
    // original place. A single value repeats without a separator, while a list repeats with one.
    const TCase cases[] = {
        {"[PLAIN]", "A|B|C", "A|B|C"},
        {"[TWICE]2", "A|B", "A|B|A|B"},
        {"[WORD]3", "ab", "ababab"},
        {"[FIRST]-2", "A|B|C", "A|B"},
        {"C[C2]2", "A|B|C", "AB|AC|BC"},
        {"CR[CR2]2", "A|B|C", "AA|AB|AC|BB|BC|CC"},
        {"F[F2]2", "A|B|C", "AB|BC|CA"},
        {"B[B2]2", "A|B|C", "AB|CA|BC"},
        {"P[P2]2", "A|B|C", "AB|AC|BA|BC|CA|CB"},
        {"E[E3]3", "A|B|C", "BCA|CAB"},
        {"PR[PR2]2", "A|B", "AA|AB|BA|BB"},
        {"CK2[K2]2", "A|B|C", "AB|AC"},
        {"CD[DIST]1", "AB|A|B|C", "AB|C"},
        {"PRO[RED]2", "A|B", "AA|BB"},
        {"PRI[IRR]2", "A|B", "AB|BA"},
        {"PRX[ROT]2", "A|B", "AA|AB|BB"},
        {"PRS[PAT]2", "A|B", "AA|AB"},
        {"CR[FILTER]2;A:1", "A|B|C", "AB|AC"},
        {"PR[SPOT]2;SPOT:1,1", "A|B", "AA|BB"},
        {"NA[SORTED]", "c|a|b", "a|b|c"},
        {"Z[DOWN]", "c|a|b", "c|b|a"},
        {"C[QUOTED]2", "\"A|B|C\"", "\"AB|AC|BC\""},
    };
    for (const TCase& c : cases) EXPECT_EQ(Define(c.Name, c.Value), c.Expected) << c.Name.toStdString();
    EXPECT_TRUE(Engine.Valid());
}

TEST_F(LabelDefinitionsTest, InvalidFlagsAreReportedInStepTwoAndGiveAnEmptyValue) {
    // Step 1 gives the empty value silently; the message and the invalid state come only with step
    // 2.
    EXPECT_EQ(Define("Q[BAD]", "A|B", 1), "");
    EXPECT_TRUE(Log.KeptLines().isEmpty());
    EXPECT_EQ(Define("D[BAD]", "A|B", 2), "");
    EXPECT_EQ(Log.KeptLines(), QStringList{"4: Invalid label flag <D>, only C/CR/P/PR/E/ER/F/B (DXS) N (AZ) (IO) TK "
                                           "are accepted"});
    EXPECT_FALSE(Engine.Valid());
}

TEST_F(LabelDefinitionsTest, ShuffledAndDrawnLabelsKeepTheirFirstStepValue) {
    const QString shuffled = Define("N[MIX]", "A|B|C|D|E|F", 1);
    // Only the number of elements is checked, because their order depends on the random generator.
    EXPECT_EQ(QStringList(shuffled.split(u'|')).size(), 6);
    EXPECT_EQ(Define("N[MIX]", "A|B|C|D|E|F", 2), shuffled);
    const QString drawn = Define("CT3[DRAW]2", "A|B|C|D", 1);
    EXPECT_EQ(drawn.split(u'|').size(), 3);
    EXPECT_EQ(Define("CT3[DRAW]2", "A|B|C|D", 2), drawn);
    // Without a value from step 1 there is nothing to keep, and the result is empty instead of a
    // fresh draw.
    EXPECT_EQ(Define("CT3[LATE]2", "A|B|C|D", 2), "");
}

TEST_F(LabelDefinitionsTest, ALabelThatNamesItselfLosesThatName) {
    // The name is recognised in any case, and only the reference is cut out: "x[loop]y" becomes
    // "xy".
    EXPECT_EQ(Define("[LOOP]", "x[loop]y", 1), "xy");
    EXPECT_EQ(Log.KeptLines(), QStringList{"4: Label definition is recursive: [LOOP]=x[loop]y"});
}

TEST_F(LabelDefinitionsTest, LabelMergeJoinsTheDefinitionsOfStepTwo) {
    Deck.Flow().LabelMerge = true;
    // Step 1 must store nothing while merging, or step 2 would join the same definition to itself
    // as "one|one".
    EXPECT_EQ(Define("[M]", "one", 1), "<none>");
    EXPECT_EQ(Define("[M]", "one", 2), "one");
    EXPECT_EQ(Define("[M]", "two", 2), "one|two");
    Deck.Flow().LabelMerge = false;
    EXPECT_EQ(Define("[M]", "three", 2), "three");
}

TEST_F(LabelDefinitionsTest, LoopsDefineOneLabelPerValue) {
    // The loop variable is the whole text "(I)", parentheses included, and it is replaced in the
    // name and, in any case, in the value.
    Define("[NAME(I)]%,(I),1,3", "item (i)");
    EXPECT_EQ(Value("[NAME1]"), "item 1");
    EXPECT_EQ(Value("[NAME3]"), "item 3");
    EXPECT_EQ(Value("[NAME4]"), "<none>");
    // Counting down from 9 by 4 visits 9, 5 and 1; the variable is replaced before the braces are
    // calculated, so {9*2} gives 18.
    Define("[STEP_I]%,I,9,1,-4", "{I*2}");
    EXPECT_EQ(Value("[STEP_9]"), "18");
    EXPECT_EQ(Value("[STEP_5]"), "10");
    EXPECT_EQ(Value("[STEP_1]"), "2");
    Define("[COL_X]%,X,red|blue", "a X b");
    EXPECT_EQ(Value("[COL_RED]"), "a red b");
    EXPECT_EQ(Value("[COL_BLUE]"), "a blue b");
}

TEST_F(LabelDefinitionsTest, ConditionsChooseWhatIsDefined) {
    EXPECT_EQ(Define("[YES]%1=1", "y"), "y");
    // A false condition leaves the label undefined, not empty.
    EXPECT_EQ(Define("[NO]%1=2", "n"), "<none>");
    EXPECT_EQ(Define("[ONCE]%", "first"), "first");
    // A bare "%" defines a label only if it does not exist yet, so the second value is ignored.
    EXPECT_EQ(Define("[ONCE]%", "second"), "first");
    EXPECT_EQ(Define("[ODD]%", "x"), "x");
    // With "&" the loop's values are collected in one label, quoted here because they hold blanks.
    EXPECT_EQ(Define("[ALL]%&,I,1,3", "v I"), "\"v 1|v 2|v 3\"");
    Deck.SetLabel(QStringLiteral("[PICK]"), QStringLiteral("old1|old2|old3"));
    Deck.SetLabel(QStringLiteral("[SIZES]"), QStringLiteral("1|5|2"));
    // The condition is tested element by element: sizes 1|5|2 give false, true, true, so the first
    // old value stays and the other two are replaced.
    EXPECT_EQ(Define("[PICK]%[SIZES]>1", "new1|new2|new3"), "old1|new2|new3");
    EXPECT_EQ(Define("[WRONG]%a,b", "x"), "<none>");
}

TEST_F(LabelDefinitionsTest, DirectiveNamesWithALoopBecomeLines) {
    // The generated lines are read from the step itself, so this test keeps its own step instead
    // of calling Define.
    TLabelStep labelStep(Engine, Deck, Deck.CardState(), 2);
    labelStep.DefineLabelLine("TEXT%,I,1,2", "I,text I", "KEY7", false);
    EXPECT_EQ(labelStep.GeneratedLines(), QStringList({"TEXT=1,text 1", "TEXT=2,text 2"}));
    // Both generated lines carry the key of the line they came from.
    EXPECT_EQ(labelStep.GeneratedKeys(), QStringList({"KEY7", "KEY7"}));
    EXPECT_TRUE(Log.KeptLines().isEmpty());
}

// Label values computed by label functions, nested calls included; a result with commas or
// blanks keeps its quotes so that it stays one parameter where the label is used.
TEST_F(LabelDefinitionsTest, ValuesComputedByLabelFunctionsBecomeTheLabels) {
    // In the last row JOIN starts its shorter list over, giving 1a|2b|3a|4b, and "4,1" then picks
    // the fourth and first elements in that order.
    const struct {
        QString Name;
        QString Value;
        QString Expected;
    } lines[] = {
        {"[NUMS]", "AUTOLABEL(1, 4)", "1|2|3|4"},
        {"[LIST]", "AUTOLABEL(1, 3, 1, \", \")", "\"1, 2, 3\""},
        {"[SINES]", "CALC(S, 0|30|90)", "0|0.5|1"},
        {"[ODD]", "FILTER(AUTOLABEL(1, 4), 1, 3)", "1|3"},
        {"[PAIRS]", "JOIN(AUTOLABEL(1, 4), a|b)", "1a|2b|3a|4b"},
        {"[GROUPED]", "GROUP(CONCAT(3|1|3, 2))", "11|33"},
        {"[PICKED]", "LABELSUB(JOIN(1|2|3|4, a|b), \"4,1\")", "4b|1a"},
    };
    for (const auto& line : lines)
        EXPECT_EQ(Define(line.Name, line.Value).toStdString(), line.Expected.toStdString()) << line.Name.toStdString();
    EXPECT_TRUE(Engine.Valid());
    EXPECT_TRUE(Log.KeptLines().isEmpty());
}

// Twelve elements have 479001600 permutations, and a group size of a billion repeats a value as
// often: both stop at the size limit of one line with a message, before memory runs out.
TEST_F(LabelDefinitionsTest, ExplodingValuesStopAtTheSizeLimit) {
    const struct {
        QString Name;
        QString Value;
    } lines[] = {
        {"P[PERMUTED]12", "A|B|C|D|E|F|G|H|I|J|K|L"},
        {"PR[REPEATS]12", "A|B|C|D|E|F|G|H|I|J|K|L"},
        {"[REPEATED]1000000000", "abc"},
        {"[REPEATEDSEQUENCE]1000000000", "a|b"},
    };
    for (const auto& line : lines) {
        // The log grows across the loop, so its size is noted here to compare only this line's
        // messages.
        const qsizetype linesBefore = Log.KeptLines().size();
        // Validity stays false after an error; without this reset, later rows would pass on the
        // first row's failure.
        Engine.SetValid(true);
        const QString value = Define(line.Name, line.Value);
        EXPECT_LE(value.size(), TLabelStep::MaxExpandedSize) << line.Name.toStdString();
        EXPECT_FALSE(Engine.Valid()) << line.Name.toStdString();
        const QString name = line.Name.mid(line.Name.indexOf(u'['), line.Name.indexOf(u']') - line.Name.indexOf(u'[') + 1);
        // Comparing all new lines at once also proves that the limit is reported once, not for
        // each element dropped.
        EXPECT_EQ(Log.KeptLines().mid(linesBefore).join(u'\n').toStdString(),
                  ("4: Label expansion makes the line longer than 1048576 characters: " + name).toStdString());
    }
}

}  // namespace
