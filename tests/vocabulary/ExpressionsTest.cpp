// The expression evaluator: operators, stage order, markers, measures, counters and dice.
#include <gtest/gtest.h>

#include "vocabulary/Dice.h"
#include "vocabulary/Expressions.h"
#include "vocabulary/TScriptContext.h"
#include "vocabulary/ScriptNumbers.h"

using namespace tavomir;

namespace {

// Counters as a build starts them: all zero, D a die, manual counters (the default setting).
TarCounters BuildCounters() {
    TarCounters counters;
    counters.ManualCounters = true;
    return counters;
}

// Expects a capital letter: 'D' gives index 3, but 'a' would give 32.
TarCounter& Counter(TarCounters& counters, char letter) { return counters.Counters[static_cast<std::size_t>(letter - 'A')]; }

}  // namespace

// Operators of one rank work from left to right, so 2^3^2 is 8^2 = 64, and a leading minus binds
// before the power, so -2^2 is 4. "#" is the remainder with the sign of the left side. "£" rounds
// its operands to whole numbers, halves to even, and cuts the quotient: 7.5£2 is 8 / 2 = 4 and
// 6.5£1 is 6. Division by zero in any of the three forms returns the left operand.
TEST(Expressions, Arithmetic) {
    // Brackets left open or closed once too often are tolerated. Partial results keep 15 digits,
    // so 1/3*3 falls just short of 1. A power too large for a double gives 0. In 1E3 the E is a
    // counter reading 0, which makes the text 103.
    const std::pair<QString, double> cases[] = {
        {"1+2*3", 7},          {"(1+2)*3", 9},     {"{2+3}*2", 10},     {"2^3^2", 64},       {"8/2/2", 2},
        {"7#3", 1},            {"-7#3", -1},       {"7.5#2", 1.5},      {"7£2", 3},          {"7.5£2", 4},
        {"6.5£1", 6},          {"-7£2", -3},       {"5/0", 5},          {"5#0", 5},          {"5£0", 5},
        {"--3", 3},            {"2*-3", -6},       {"1-2-3", -4},       {"-1", -1},          {"+5", 5},
        {"-2^2", 4},           {"2-", 2},          {" 1 + 2 ", 3},      {"", 0},             {"2.5", 2.5},
        {"((2))", 2},          {"2*(3+(4-1))", 12}, {"(1+2", 3},        {"1+2)", 3},         {"(1)+(2", 3},
        {"{1+(2*3)}", 7},      {"1/3*3", 0.999999999999999},            {"1/100000", 0.00001},
        {"1/1000000000", 0},   {"0.00001*1", 5},   {"abc", 0},          {"x", 0},            {"x-1", 0},
        {"1E3", 103},          {"10^400", 0},      {"10^400*2", 0},     {"0^-1", 0},         {"50%", 0},
        {"1e15*1", 1015},  // "e" is counter E     {"100000000*10000000", 1e15},
    };
    for (const auto& [text, expected] : cases) {
        // Reading a counter can change it, so each case starts with its own counters and script.
        TarCounters counters = BuildCounters();
        TScriptContext script;
        EXPECT_DOUBLE_EQ(EvaluateExpression(text, counters, script), expected) << text.toStdString();
    }
}

TEST(Expressions, CardFrameAndMeasures) {
    TarCounters counters = BuildCounters();
    TScriptContext script;
    counters.CardNumber = 7;
    counters.FrameNumber = 3;
    // Text and object positions are held in thousandths of the unit an expression reads, so 1250
    // reads as 1.25. The image width and the text sizes are read unscaled.
    counters.TextLeft = 1250;
    counters.TextBottom = -500;
    counters.ImageWidth = 300;
    counters.ObjectRight = 4000;
    counters.TextFit = 9.5;
    counters.TextUnfitted = 12;
    // The markers are replaced by their texts, so "§°" puts 7 and 3 side by side as 73. Measure
    // names are read in either case, and measures not set read 0.
    const std::pair<QString, double> cases[] = {
        {"§*2", 14}, {"°+1", 4},   {"§°", 73},  {"TL", 1.25}, {"tl", 1.25}, {"Tb", -0.5}, {"IW/3", 100},
        {"PR", 4},   {"TF", 9.5},  {"TO", 12},  {"TTL", 0},   {"IH", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(EvaluateExpression(text, counters, script), expected) << text.toStdString();

    TScriptContext special;  // SPECIAL may change the markers
    // As the card marker, "#" no longer stands for the remainder, so "#+@" is 7 + 3.
    special.Markers.CardNumberChar = u'#';
    special.Markers.FrameNumberChar = u'@';
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"#+@", counters, special), 10);
    // Once replaced, the default marker is an ordinary character and no number, hence 0.
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"§", counters, special), 0);
}

TEST(Expressions, IntegerCountersChangeAsTheyAreUsed) {
    TarCounters counters = BuildCounters();
    TScriptContext script;
    Counter(counters, 'A').Value = 5;
    Counter(counters, 'A').Increment = 1;
    // A read returns the present value and adds the increment afterwards: 5 is returned and 6 is
    // left for the next read.
    EXPECT_EQ(EvaluateExpression(u"A", counters, script), 5);
    EXPECT_EQ(Counter(counters, 'A').Value, 6);
    EXPECT_EQ(EvaluateExpression(u"A+A", counters, script), 13);  // 6 + 7
    EXPECT_EQ(Counter(counters, 'A').Value, 8);
    EXPECT_TRUE(Counter(counters, 'A').IsUsed);
    // Only the first read sets this text; the later "A+A" leaves it alone.
    EXPECT_EQ(Counter(counters, 'A').FirstUse, "A");

    // The bracket is evaluated as a text of its own, so the first use noted for B is "b+1" and not
    // the whole expression.
    EXPECT_EQ(EvaluateExpression(u"(b+1)*2", counters, script), 2);
    EXPECT_EQ(Counter(counters, 'B').FirstUse, "b+1");  // the text the counter was read in

    EXPECT_EQ(EvaluateExpression(u"abc", counters, script), 800);  // the texts "8", "0" and "0" side by side
    EXPECT_TRUE(Counter(counters, 'C').IsUsed);
}

TEST(Expressions, CountersWithLimitsAndAutomaticAdditions) {
    TarCounters counters = BuildCounters();
    TScriptContext script;
    // A reference into the counters, so changes made through it are what the next evaluation sees.
    TarCounter& a = Counter(counters, 'A');
    a = {};
    // The limit is tested after the increment: 2 is returned, 2 + 1 reaches 3, and the counter
    // goes back to 1. The limit itself is therefore not returned here.
    a.Value = 2, a.Increment = 1, a.Limit = 3, a.Start = 1;
    EXPECT_EQ(EvaluateExpression(u"A", counters, script), 2);
    EXPECT_EQ(a.Value, 1);  // reached the limit: back to the start
    // With a negative increment the limit is reached from above: 2 - 1 = 1 sends the counter to
    // its start, 5.
    a.Value = 2, a.Increment = -1, a.Limit = 1, a.Start = 5;
    EXPECT_EQ(EvaluateExpression(u"A", counters, script), 2);
    EXPECT_EQ(a.Value, 5);

    a = {};
    a.Value = 5;
    EXPECT_EQ(EvaluateExpression(u"2A", counters, script), 25);  // manual: "2" followed by A's value
    counters.ManualCounters = false;
    EXPECT_EQ(EvaluateExpression(u"2A", counters, script), 7);  // automatic: 2 added before reading
    EXPECT_EQ(a.Value, 7);
    a.Value = 0;
    // The 5 is added before the read and the 3 after it: 0 + 5 is returned, then 5 + 3 = 8 is
    // stored.
    EXPECT_EQ(EvaluateExpression(u"5A3", counters, script), 5);
    EXPECT_EQ(a.Value, 8);
    EXPECT_EQ(EvaluateExpression(u"A-2", counters, script), 8);  // not "A minus 2": -2 added after
    EXPECT_EQ(a.Value, 6);
}

TEST(Expressions, RealCounters) {
    TarCounters counters = BuildCounters();
    TScriptContext script;
    // The real counters have doubled letters: index 0 is AA, and index 2 is CC in the reset test
    // below.
    TarCountfl& aa = counters.FloatCounters[0];
    aa.Value = 1.5;
    aa.Increment = 0.25;
    // The multiplication uses the value before the increment: 1.5 * 2 = 3, with 1.75 left behind.
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"AA*2", counters, script), 3);
    EXPECT_DOUBLE_EQ(aa.Value, 1.75);
    EXPECT_TRUE(aa.IsUsed);
    EXPECT_EQ(aa.FirstUse, "AA*2");
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"aa", counters, script), 1.75);  // either case

    aa.Value = 3.5;
    aa.Increment = 1;
    aa.Limit = 4;
    aa.Start = -1;
    // The next value, 3.5 + 1 = 4.5, passes the limit of 4 without meeting it exactly. The counter
    // still restarts at -1, and the excess is not carried over.
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"AA", counters, script), 3.5);
    EXPECT_DOUBLE_EQ(aa.Value, -1);

    // Automatic counters: the number before is added before reading, the one after afterwards.
    counters.ManualCounters = false;
    aa = {};
    aa.Value = 0.5;
    aa.Increment = 0.25;
    // The increment applies on top of the written numbers: 0.5 + 2 = 2.5 is returned, then 3 and
    // 0.25 are added to make 5.75.
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"2AA3", counters, script), 2.5);
    EXPECT_DOUBLE_EQ(aa.Value, 5.75);
    // Here -1 is an addition after the read, not a subtraction from the result: 5.75 - 1 + 0.25 =
    // 5.
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"AA-1", counters, script), 5.75);
    EXPECT_DOUBLE_EQ(aa.Value, 5);
}

TEST(Expressions, Operands) {
    TarCounters counters = BuildCounters();
    struct TLeftCase {
        QString Text;
        bool CounterMode;
        QString Prefix;
        QString Operand;
    };
    // The operand is the number at the end of the text. A minus belongs to it only at the very
    // start, so "-5" stays whole while "x-5" splits behind the minus. In counter mode with manual
    // counters nothing is split off, because numbers beside a counter are then plain text.
    const TLeftCase lefts[] = {
        {"1+23", false, "1+", "23"}, {"-5", false, "", "-5"},  {"x-5", false, "x-", "5"}, {"-", false, "-", ""},
        {"2*a1", false, "2*", "a1"}, {"5%", false, "", "5%"},  {"1+23", true, "1+23", ""}, {"", false, "", ""},
    };
    for (const TLeftCase& c : lefts) {
        const TLeftOperand left = SplitLeftOperand(c.Text, counters, c.CounterMode);
        EXPECT_EQ(left.Prefix, c.Prefix) << c.Text.toStdString();
        EXPECT_EQ(left.Operand, c.Operand) << c.Text.toStdString();
    }
    struct TRightCase {
        QString Text;
        bool CounterMode;
        QString Operand;
        QString Suffix;
    };
    // The mirror image: the operand is the number at the start, with its sign. A minus that no
    // number follows is dropped and the operand is empty.
    const TRightCase rights[] = {
        {"-3*2", false, "-3", "*2"}, {"-*2", false, "", "*2"}, {"12+1", false, "12", "+1"},
        {"5+1", true, "", "5+1"},    {"-5", true, "", "-5"},    {"", false, "", ""},
    };
    for (const TRightCase& c : rights) {
        const TRightOperand right = SplitRightOperand(c.Text, counters, c.CounterMode);
        EXPECT_EQ(right.Operand, c.Operand) << c.Text.toStdString();
        EXPECT_EQ(right.Suffix, c.Suffix) << c.Text.toStdString();
    }
    // Automatic counters do take the number beside them, so the same call now returns an operand.
    counters.ManualCounters = false;
    EXPECT_EQ(SplitLeftOperand(u"1+23", counters, true).Operand, "23");
}

// Positions count from 1, and 0 means that the bracket was not found. Of two pairs side by side
// the last is returned, of nested ones the outermost.
TEST(Expressions, FindOuterPair) {
    struct TCase {
        QString Text;
        int Open;
        int Close;
    };
    // Open can lie behind Close, as in "(1)+(2" with 5 and 3, so a caller must compare the two
    // before cutting out the text between them.
    const TCase cases[] = {
        {"(1+2)*(3+4)", 7, 11}, {"((1))", 1, 5}, {")(", 0, 1}, {"", 0, 0}, {"(1)+(2", 5, 3}, {"(", 1, 0}, {"2)", 0, 2},
    };
    for (const TCase& c : cases) {
        const TOuterPair pair = FindOuterPair(u'(', u')', c.Text);
        EXPECT_EQ(pair.Open, c.Open) << c.Text.toStdString();
        EXPECT_EQ(pair.Close, c.Close) << c.Text.toStdString();
    }
}

TEST(Dice, DefaultDieD) {
    TarCounters counters = BuildCounters();
    TScriptContext script;
    // A fixed seed makes the rolls the same in each run, so the spread checked below does not
    // depend on luck.
    script.Random.Seed(7);
    bool sawLow = false;
    bool sawHigh = false;
    for (int roll = 0; roll < 300; ++roll) {
        // For a die the number before the letter is the count of dice and the one behind it the
        // highest face, so two dice give 2 to 12.
        const double value = EvaluateExpression(u"2D6", counters, script);
        ASSERT_GE(value, 2);
        ASSERT_LE(value, 12);
        ASSERT_EQ(value, std::floor(value));
        sawLow = sawLow || value <= 3;
        sawHigh = sawHigh || value >= 11;
    }
    // A single six-sided die could not reach 11, so the high result shows that two dice were
    // added.
    EXPECT_TRUE(sawLow && sawHigh);
    // Rolling marks the die as used but leaves no result in its value.
    EXPECT_EQ(Counter(counters, 'D').Value, 0);
    EXPECT_TRUE(Counter(counters, 'D').IsUsed);
    for (int roll = 0; roll < 100; ++roll) {
        const double single = EvaluateExpression(u"D", counters, script);
        ASSERT_TRUE(single >= 1 && single <= 6);
        // The 3 and the 8 hold for this roll alone: in the next round a plain D is one six-sided
        // die again.
        const double eight = EvaluateExpression(u"3D8", counters, script);
        ASSERT_TRUE(eight >= 3 && eight <= 24);
    }
}

TEST(Dice, SeedRepeatsRolls) {
    TarCounters counters = BuildCounters();
    TScriptContext script;
    script.Random.Seed(1234);
    const double first = EvaluateExpression(u"10D100", counters, script);
    // All ten dice draw from the generator of the script, so seeding it again repeats the whole
    // sequence and with it the sum.
    script.Random.Seed(1234);
    EXPECT_EQ(EvaluateExpression(u"10D100", counters, script), first);
}

TEST(Dice, KeepingAndFolding) {
    // The expected result repeats the generator's picks: faces are picked uniformly by index.
    const QStringList faces = {"1", "2", "3", "4", "5", "6"};
    // Must draw exactly as RollDice does, one Below(6) for each die in rolling order. One draw
    // more or less would shift all the picks after it.
    const auto picks = [&](std::uint32_t seed, int count) {
        TProgramRandom random(seed);
        QList<int> values;
        for (int roll = 0; roll < count; ++roll) values.append(faces[random.Below(6)].toInt());
        return values;
    };
    struct TCase {
        QString Mode;
        std::function<QString(QList<int>)> Expected;
    };
    // For the rolls 4, 2, 4, 1: "+3+" adds the three highest to 10, "+1-" keeps the lowest, 1, and
    // "-" gives 4 - 2 - 4 - 1 = -3. "#" takes absolute differences one after the other, 2, 2 and
    // 1. "£" joins the rolls to 4241, "^" leaves out repeats for 421, and an empty mode sums to
    // 11. "+0" keeps no die and gives 0.
    const TCase cases[] = {
        {"+3+", [](QList<int> v) { std::sort(v.begin(), v.end()); return QString::number(v[1] + v[2] + v[3]); }},
        {"+1-", [](QList<int> v) { return QString::number(*std::min_element(v.begin(), v.end())); }},
        {"*", [](QList<int> v) { return QString::number(v[0] * v[1] * v[2] * v[3]); }},
        {"-", [](QList<int> v) { return QString::number(v[0] - v[1] - v[2] - v[3]); }},
        {"#", [](QList<int> v) { return QString::number(std::abs(std::abs(std::abs(v[0] - v[1]) - v[2]) - v[3])); }},
        {"£", [](QList<int> v) { return QString("%1%2%3%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]); }},
        {"^", [](QList<int> v) {
             QString text;
             // Looking for the number in the text works because each face from 1 to 6 is a single
             // digit.
             for (int value : v)
                 if (!text.contains(QString::number(value))) text += QString::number(value);
             return text;
         }},
        {"", [](QList<int> v) { return QString::number(v[0] + v[1] + v[2] + v[3]); }},
        {"+0", [](QList<int>) { return QString("0"); }},
    };
    for (std::uint32_t seed : {1u, 2u, 3u, 99u}) {
        for (const TCase& c : cases) {
            TarCounters counters = BuildCounters();
            TScriptContext script;
            // RollDice takes the letter as a number from 1, so E is 5 there while its index here
            // is 4.
            TarCounter& die = Counter(counters, 'E');
            die.IsDice = true;
            die.DiceFaces = "1-6";
            die.DiceCount = "4";
            die.DiceMode = c.Mode;
            // The expected picks come from a generator of their own, so they use up none of the
            // script's draws.
            const QString expected = c.Expected(picks(seed, 4));
            script.Random.Seed(seed);
            EXPECT_EQ(RollDice(5, 0, 0, counters, script), expected) << "mode " << c.Mode.toStdString() << " seed " << seed;
        }
    }
}

TEST(Dice, FacesAndXY) {
    TarCounters counters = BuildCounters();
    TScriptContext script;
    TarCounter& die = Counter(counters, 'F');
    die.IsDice = true;
    // X and Y stand for the second and third arguments of RollDice, here 1 and 6, so each call
    // below starts with one die.
    die.DiceCount = "X";
    die.DiceMode = "";
    const auto rollWith = [&](const QString& faces, int rerolls = 0) {
        die.DiceFaces = faces;
        die.Rerolls = rerolls;
        return RollDice(6, 1, 6, counters, script);
    };
    // The single face always asks for another roll: the first 6 and 100 more make 101 * 6 = 606.
    EXPECT_EQ(rollWith("6>>"), "606");  // an endless chain stops after 100 added rolls
    EXPECT_EQ(rollWith("1<<"), "1");
    EXPECT_EQ(rollWith("1**", 2), "1");
    // An expression in braces is worked out before the face is used.
    EXPECT_EQ(rollWith("{2*3}"), "6");
    EXPECT_EQ(rollWith("Y"), "6");
    EXPECT_EQ(rollWith("a"), "a");  // not a number: concatenated
    EXPECT_EQ(rollWith(""), "");
    // The count is an expression as well: X+Y is 1 + 2 = 3 dice, each showing 2.
    die.DiceCount = "X+Y";
    die.DiceFaces = "2";
    EXPECT_EQ(RollDice(6, 1, 2, counters, script), "6");

    // A die whose faces hold its own letter is rolled once per letter written, never again.
    Counter(counters, 'D').DiceFaces = "D";
    EXPECT_EQ(EvaluateExpression(u"D", counters, script), 0);
    // The letters are replaced as text and not multiplied, so XY becomes 3 and 12 side by side.
    EXPECT_EQ(SubstituteDiceXY(u"X-Y,XY", 3, 12), "3-12,312");
    // Without faces there is nothing to pick, and the result is an empty text.
    EXPECT_EQ(RollDieFace({}, script.Random), "");
}

// A reset gives the counters a new build starts with, whatever the last one left: A to J and the
// real counters read 0 and count on without a limit, counters are automatic, the measures and
// the card number are cleared, and D is the six-sided die again.
TEST(TarCounters, ResetGivesTheCountersOfANewBuild) {
    TarCounters counters;
    TScriptContext script;
    // Used again after Reset, to set an increment on the cleared counter.
    TarCounter& a = Counter(counters, 'A');
    a.Value = 9, a.Increment = 1, a.Limit = 10, a.Start = 3;
    counters.FloatCounters[2].Value = 7.5;
    counters.FloatCounters[2].Limit = 4;
    counters.TextLeft = 5000;
    counters.CardNumber = 3;
    counters.ManualCounters = true;
    Counter(counters, 'D').DiceFaces = "9";
    counters.Reset();

    EXPECT_EQ(EvaluateExpression(u"A", counters, script), 0);
    EXPECT_EQ(EvaluateExpression(u"2A", counters, script), 2);  // automatic: 2 added before reading
    a.Increment = 4;
    // With the old limit the second read, 6 + 4 = 10, would have sent the counter back to its
    // start of 3, and the third read would not be 10.
    EXPECT_EQ(EvaluateExpression(u"A+A+A", counters, script), 2 + 6 + 10);  // the old limit of 10 is gone
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"CC", counters, script), 0);
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"5CC", counters, script), 5);
    // Covers the cleared measure and the cleared card number in one sum, 0 + 0.
    EXPECT_DOUBLE_EQ(EvaluateExpression(u"TL+§", counters, script), 0);
    script.Random.Seed(3);
    for (int roll = 0; roll < 100; ++roll) {
        // The face 9 set above lies outside 1 to 6, so a die that kept it would fail at the first
        // roll.
        const double die = EvaluateExpression(u"D", counters, script);
        ASSERT_TRUE(die >= 1 && die <= 6) << die;
        const double three = EvaluateExpression(u"3D8", counters, script);
        ASSERT_TRUE(three >= 3 && three <= 24) << three;
    }
}
