// Frame references in a text: coordinates in place of "<name, type, sizes>", the checks of the
// position code and its sizes, the not-equal operator, quoted texts and frames that do not exist.
#include <gtest/gtest.h>

#include <algorithm>

#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "labels/TLabelStep.h"
#include "vocabulary/Vocabulary.h"

using namespace tavomir;

namespace {

// Resolves short texts through a label step and compares the returned text, the engine's valid
// flag and the lines kept in the log. SetUp stores three frames with plain numbers, and a test
// adds its own where a frame must hold a reference. Engine and deck last for the whole test, so a
// failure in one call still shows at the next until the flag is set again.
class FrameReferencesTest : public ::testing::Test {
protected:
    // Declared before the engine, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    TLog Log;
    TDeck Deck;
    TFunctionEvaluator Engine{Log};

    void SetUp() override {
        Engine.SetLineReference(QStringLiteral("9"));
        Deck.StoreFrame("A", "1", "2", "4", "6", false, QString());
        Deck.StoreFrame("C1", "0", "0", "1", "1", false, QString());
        Deck.StoreFrame("C2", "2", "0", "1", "1", false, QString());
    }

    QString Resolve(const QString& text) {
        TLabelStep labelStep(Engine, Deck, Deck.CardState(), 1);
        return labelStep.ResolveFrameReferences(text);
    }
};

TEST_F(FrameReferencesTest, ReferencesBecomeTheDecksCoordinates) {
    // The expected text comes from the deck itself, so the case checks that the step inserts it
    // unchanged; an empty one would prove little.
    const QString centred = Deck.ResolveFrameReference("A,CC,1,1");
    ASSERT_FALSE(centred.isEmpty());
    struct TCase {
        QString Text;
        QString Expected;
    };
    // An unknown plain name stays as written, while the unknown wildcard names after 0~ or 0! give
    // a tiny frame at -999. Neither is an error.
    const TCase cases[] = {
        {"<A>", "1,2,4,6"},
        {"x=<a>;", "x=1,2,4,6;"},
        {"<A,CC,1,1>", centred},
        {"<A%>", Deck.ResolveFrameReference("A%")},
        {"1<>2", "1<>2"},
        {"\"<A>\"", "\"<A>\""},
        {"<NOPE> and <A>", "<NOPE> and 1,2,4,6"},
        {"<0~NOPE*>", "-999,-999,0.0000001,0.0000001"},
        {"<0!NOPE*>", "-999,-999,0.0000001,0.0000001"},
    };
    for (const TCase& c : cases) EXPECT_EQ(Resolve(c.Text), c.Expected) << c.Text.toStdString();
    EXPECT_TRUE(Engine.Valid());
    EXPECT_TRUE(Log.KeptLines().isEmpty());
}

TEST_F(FrameReferencesTest, AFrameThatHoldsItsOwnReferenceStopsWithAMessage) {
    Deck.StoreFrame("SELF", "<SELF>", "0", "1", "1", false, QString());
    // The stored x is itself a reference, so the result has seven numbers: 2,0,1,1 for <C2>, then
    // OUTER's own 0,1,1.
    Deck.StoreFrame("OUTER", "<C2>", "0", "1", "1", false, QString());
    // References that a frame's coordinates hold are resolved in turn.
    EXPECT_EQ(Resolve("<OUTER>"), "2,0,1,1,0,1,1");
    EXPECT_TRUE(Engine.Valid());
    const QString resolved = Resolve("x <SELF> y");
    EXPECT_TRUE(resolved.endsWith(",0,1,1 y"));
    EXPECT_FALSE(Engine.Valid());
    EXPECT_EQ(Log.KeptLines(), QStringList({"9: Frame reference refers to itself: <SELF>"}));
}

TEST_F(FrameReferencesTest, AnExpressionInTheNameSelectsEveryFrameItCouldName) {
    const QString resolved = Resolve("<C{1}>");
    EXPECT_FALSE(resolved.contains(u'<'));
    EXPECT_EQ(Deck.Flow().FrameReferenceText, "C{1}");
    EXPECT_TRUE(std::any_of(Deck.FrameReferenceLog().References().begin(), Deck.FrameReferenceLog().References().end(),
                            [](const TFrameReference& entry) { return entry.Text == u"C{1}"; }));
    Resolve("<A>");
    EXPECT_TRUE(Deck.Flow().FrameReferenceText.isEmpty());
}

TEST_F(FrameReferencesTest, WrongTypesAndSizesAreReportedInBothSteps) {
    QStringList codes;
    // Frame types are numbered from 1, and the message lists their codes in that order.
    for (int number = 1; number <= FrameInfoCount; ++number) codes.append(QString::fromUtf16(FrameInfo(number).Code));
    struct TCase {
        QString Text;
        QString Message;
    };
    const TCase cases[] = {
        {"<A,XX>", "Invalid frame type: XX, valid frame are: " + codes.join(u',')},
        {"<A,CC,1>", "Invalid frame reference, syntax: <name, type, width, height>"},
        {"<A,HL>", "Invalid frame reference, syntax: <name, type, width>"},
        {"<A,TW,1,2>", "Invalid frame reference, syntax: <name, type, height>"},
        {"<A,PTL,1,2>", "Invalid frame reference, syntax: <name, type (, type)>"},
        {"<A,HTL,1>", "Invalid frame reference, syntax: <name, type>"},
        {"<A,ED,1>", "Invalid frame reference, syntax: <name, type>"},
    };
    for (const TCase& c : cases) {
        Engine.SetValid(true);
        const qsizetype logged = Log.KeptLines().size();
        // The second reference is valid by itself, yet it stays unresolved too: one bad reference
        // leaves the whole text as it was.
        EXPECT_EQ(Resolve(c.Text + " <A>"), c.Text + " <A>");
        EXPECT_FALSE(Engine.Valid()) << c.Text.toStdString();
        ASSERT_EQ(Log.KeptLines().size(), logged + 1);
        EXPECT_EQ(Log.KeptLines().back(), "9: " + c.Message);
    }
}

}  // namespace
