// Label references in a text: values in place, sequences combined with the text around them,
// substrings, computed label names, unknown labels with and without placeholders.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "labels/TLabelStep.h"
#include "vocabulary/DelimitedLists.h"

using namespace tavomir;

namespace {

QString Group(const QString& sequence) { return GroupOpenMarker + sequence + GroupCloseMarker; }

class LabelReferencesTest : public ::testing::Test {
protected:
    TLog Log;
    TDeck Deck;
    TFunctionEvaluator Engine{Log};

    void SetUp() override {
        Engine.SetLineReference(QStringLiteral("7"));
        Deck.SetLabel(QStringLiteral("[A]"), QStringLiteral("1|2"));
        Deck.SetLabel(QStringLiteral("[WORD]"), QStringLiteral("ABCDEFG"));
        Deck.SetLabel(QStringLiteral("[N]"), QStringLiteral("1|2|3"));
        // The three COST labels differ by position, so [COST[N]] shows which element is taken: the
        // first of COST1, the second of COST2 and the third of COST3 give a|b|c.
        Deck.SetLabel(QStringLiteral("[COST1]"), QStringLiteral("a|x|x"));
        Deck.SetLabel(QStringLiteral("[COST2]"), QStringLiteral("y|b|y"));
        Deck.SetLabel(QStringLiteral("[COST3]"), QStringLiteral("z|z|c"));
        Deck.SetLabel(QStringLiteral("[PAIRS]"), QStringLiteral("1,2|3,4"));
        Deck.SetLabel(QStringLiteral("[ONE]"), QStringLiteral("5"));
        // The value is a bare label name, so [[WHO]] becomes [ONE] and then 5. NOBODY below names
        // no label.
        Deck.SetLabel(QStringLiteral("[WHO]"), QStringLiteral("ONE"));
        Deck.SetLabel(QStringLiteral("[NOONE]"), QStringLiteral("NOBODY"));
        Deck.SetLabel(QStringLiteral("[NAMES]"), QStringLiteral("big cat|small dog"));
    }

    QString Expand(const QString& text, int step = 2) {
        TLabelStep labelStep(Engine, Deck, Deck.CardState(), step);
        labelStep.SetLineName(QStringLiteral("TEXT"));
        return labelStep.ExpandLabelReferences(text);
    }
};

TEST_F(LabelReferencesTest, ValuesAndSequencesTakeTheirPlace) {
    struct TCase {
        QString Text;
        QString Expected;
    };
    // Substring positions count from 1: in ABCDEFG, 4,2 gives DE, a lone 3 gives the one character
    // C, -2 the last two and 0 the whole value.
    const TCase cases[] = {
        {"[ONE]", "5"},
        {"x[one]y", "x5y"},
        {"[A]", Group("1|2")},
        {"1,[A],3", "1," + Group("1|2") + ",3"},
        {"\"x[A]\"", "\"x1|x2\""},
        {"\"[A] and [A]|then\"", "\"1 and 2|then\""},
        {"{2*[A]}", "{2*1}|{2*2}"},
        {"{[A]+[ONE]}", "{1+5}|{2+5}"},
        {"[COST[N]]", Group("a|b|c")},
        {"[[WHO]]", "5"},
        {"x[[NOONE]]y", "xy"},  // a computed name of no label vanishes
        {"[PAIRS]", Group("1;2|3;4")},
        {"[NAMES]", Group("\"big cat|small dog\"")},
        {"[WORD:4,2]", "DE"},
        {"[WORD:-2]", "FG"},
        {"[WORD:3]", "C"},
        {"[WORD:0]", "ABCDEFG"},
        {"[[A]:1,1]", Group("1|2")},
        {"[ unclosed", "[ UNCLOSED"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Expand(c.Text), c.Expected) << c.Text.toStdString();
    EXPECT_TRUE(Engine.Valid());
    EXPECT_TRUE(Log.KeptLines().isEmpty());
    EXPECT_TRUE(Deck.Jobs().TodoItems().isEmpty());
}

TEST_F(LabelReferencesTest, UnknownLabelsBecomePlaceholdersOrStopTheExpansion) {
    EXPECT_EQ(Expand("x[MISSING]y"), "xMISSINGy");
    EXPECT_TRUE(Deck.Jobs().TodoItems().contains("Missing: [MISSING]"));
    EXPECT_TRUE(Deck.LinkFields().GetFieldNames().split(u',').contains("MISSING"));
    EXPECT_TRUE(Engine.Valid());

    // Without placeholders the unknown reference stays as written and clears the flag, but the
    // expansion goes on: [ONE] behind it still gives 5.
    Deck.Run().Settings.UseLabelPlaceholders = false;
    EXPECT_EQ(Expand("x[GONE]y[ONE]", 1), "x[GONE]y5");
    EXPECT_FALSE(Engine.Valid());
    EXPECT_TRUE(Log.KeptLines().isEmpty());

    // The flag is still cleared from the call before, so without this the check after the next
    // call would prove nothing.
    Engine.SetValid(true);
    Expand("x[GONE]y", 2);
    EXPECT_FALSE(Engine.Valid());
    EXPECT_EQ(Log.KeptLines(), QStringList{"7: Label unknown: <GONE>"});
    EXPECT_TRUE(Deck.LinkFields().GetFieldNames().split(u',').contains("GONE"));
}

TEST_F(LabelReferencesTest, LabelsThatCannotBeKnownYetWaitInGuillemets) {
    TLabelStep labelStep(Engine, Deck, Deck.CardState(), 1);
    labelStep.SetLineName(QStringLiteral("[X]%,I,1,3"));
    EXPECT_EQ(labelStep.ExpandLabelReferences("[LATER]"), "«LATER»");
    labelStep.SetLineName(QStringLiteral("TEXT"));
    EXPECT_EQ(labelStep.ExpandLabelReferences("[CARD{A}]"), "«CARD{A}»");
    EXPECT_TRUE(Deck.Jobs().TodoItems().isEmpty());
}

TEST_F(LabelReferencesTest, LabelsThatNameThemselvesCannotLoopForEver) {
    // A replacement takes one reference away and puts two in, so n replacements leave n + 1. A
    // count above the maximum shows that the limit, not something earlier, ended the loop.
    Deck.AddLabel(QStringLiteral("[SELF]"), QStringLiteral("[SELF][SELF]"));
    const QString expanded = Expand("[SELF]");
    EXPECT_GT(expanded.count(QStringLiteral("[SELF]")), TLabelStep::MaxReplacementsOfOneLabel);
    EXPECT_LT(expanded.size(), 1000000);
}

// Labels whose values multiply a line: each case must stop at the size limit with a message,
// in step 2, and clear the ok flag without one in step 1.
TEST_F(LabelReferencesTest, ExpansionsPastTheSizeLimitStopWithAMessage) {
    QStringList bigItems;
    for (int item = 0; item < 100; ++item) bigItems.append(QString(200, QChar(u'a' + item % 26)));
    Deck.SetLabel(QStringLiteral("[BIG]"), bigItems.join(u'|'));
    // Sizes double per level: D1 has 100000 characters, D2 stands for 200000 and D6 for 3200000,
    // past the limit of 1048576.
    Deck.SetLabel(QStringLiteral("[D1]"), QString(100000, u'd'));
    for (int level = 2; level <= 6; ++level)
        Deck.SetLabel(QStringLiteral("[D%1]").arg(level), QStringLiteral("[D%1][D%1]").arg(level - 1));
    struct TCase {
        QString Text;
        QString Stopped;
    };
    // The quoted case would repeat its 20000 letters for the 100 items of BIG, about 2020000
    // characters. Stopped is the reference named in the message, which for [D6] is the nested
    // [D2].
    const TCase cases[] = {
        {"{" + QStringLiteral("p|").repeated(100) + "[BIG]}", "[BIG]"},
        {"\"" + QString(20000, u'h') + "[BIG]\"", "[BIG]"},
        {"x[D6]y", "[D2]"},
    };
    for (const TCase& c : cases) {
        for (const int step : {1, 2}) {
            Engine.SetValid(true);
            // Lines logged by earlier rounds stay in the log, so only those after this count are
            // compared.
            const qsizetype logged = Log.KeptLines().size();
            const QString expanded = Expand(c.Text, step);
            const std::string where = c.Text.left(40).toStdString() + " in step " + std::to_string(step);
            EXPECT_LE(expanded.size(), TLabelStep::MaxExpandedSize) << where;
            EXPECT_FALSE(Engine.Valid()) << where;
            const QStringList expected = step == 1 ? QStringList()
                                                   : QStringList({"7: Label expansion makes the line longer than "
                                                                  "1048576 characters: " + c.Stopped});
            EXPECT_EQ(Log.KeptLines().mid(logged).join(u'\n').toStdString(), expected.join(u'\n').toStdString())
                << where;
        }
    }
}

}  // namespace
