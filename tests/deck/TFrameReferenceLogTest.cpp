// The log of references to several frames: padded texts kept apart, the rows a line holds, the
// frames a reset padding logs again, and the frame name put into a line.
#include "deck/TFrameReferenceLog.h"

#include <gtest/gtest.h>

#include <QSet>

namespace tavomir {
namespace {

using TRows = std::vector<qsizetype>;

// The frames after the first of a reference, as the deck logs them for one padded text.
std::vector<TFrameReference> Frames(const QString& padded, const QString& first, const QStringList& names) {
    std::vector<TFrameReference> frames;
    for (const QString& name : names)
        frames.push_back(TFrameReference{padded, "at " + name, QString(), name, QStringLiteral("0,0,1,1¦") + first, QString()});
    return frames;
}

QString Pad(const QString& text, int number) { return TFrameReferenceLog::PadCommas(text, number); }

TEST(TFrameReferenceLogTest, EveryPaddingNumberGivesATextOfItsOwn) {
    EXPECT_EQ(Pad("1,2,3", 2), "1  ,  2  ,  3");
    EXPECT_EQ(Pad("7", 9), "7");
    QSet<QString> texts;
    for (int number = 2; number < 3000; ++number) texts.insert(Pad("1,2", number));
    EXPECT_EQ(texts.size(), 2998);
    // Past the first cycle the blanks before a comma stay few.
    EXPECT_LT(Pad("1,2,3", 2999).indexOf(u','), 70);
}

// The lines a THREADS build hands its children name the groups of frames as the script did: each
// padded text goes back to the reference it stands for, and a line without one stays as it was.
TEST(TFrameReferenceLogTest, ALineGetsBackTheReferencesItsPaddedTextsStandFor) {
    TFrameReferenceLog log;
    const QString group = Pad("0,0,2,4", 2);
    const QString other = Pad("5", 3);
    log.Add({{group, "2,0,2,4", {}, "Q2", "0,0,2,4¦Q1", "<Q*>"}, {group, "4,0,2,4", {}, "Q3", "0,0,2,4¦Q1", "<Q*>"}});
    log.Add({{other, "6", {}, "B2", "5¦B1", "<B*,W>"}});
    EXPECT_EQ(log.WithReferencesWritten("RECTANGLE=\"1-4\"," + group + ",#00AA00"), "RECTANGLE=\"1-4\",<Q*>,#00AA00");
    EXPECT_EQ(log.WithReferencesWritten("LINE=1," + group + "," + other + ",#000000"), "LINE=1,<Q*>,<B*,W>,#000000");
    EXPECT_EQ(log.WithReferencesWritten("RECTANGLE=1,0,0,2,4"), "RECTANGLE=1,0,0,2,4");
}

class TFrameReferenceLogRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log.Add(Frames(First, "A1", {"A2", "A3"}));
        Log.Add(Frames(Second, "B1", {"B2"}));
        Log.Add(Frames(Commaless, "C1", {"C2"}));
    }

    const QString First = Pad("1,1,1,1", 2);
    const QString Second = Pad("5,5,1,1", 3);
    const QString Commaless = Pad("8", 4);
    TFrameReferenceLog Log;
};

TEST_F(TFrameReferenceLogRowsTest, ALineFindsTheRowsOfThePaddedTextsItHolds) {
    EXPECT_EQ(Log.RowsIn("LINE=" + Second + ",x"), TRows({2}));
    EXPECT_EQ(Log.RowsIn("LINE=" + Second + ";" + First), TRows({0, 1, 2}));
    EXPECT_EQ(Log.RowsIn("LINE=1,1,1,1"), TRows());
    EXPECT_EQ(Log.RowsIn("LINE=" + Commaless), TRows({3}));
    Log.Add({});
    EXPECT_EQ(Log.References().size(), 4u);
    Log.Clear();
    EXPECT_TRUE(Log.References().empty());
    EXPECT_EQ(Log.RowsIn("LINE=" + Second + Commaless), TRows());
}

TEST_F(TFrameReferenceLogRowsTest, AfterAResetOfThePaddingOnlyNewFramesAreLogged) {
    Log.Add(Frames(First, "A1", {"A3", "A4"}));
    ASSERT_EQ(Log.References().size(), 5u);
    EXPECT_EQ(Log.References().back().Name, "A4");
    EXPECT_EQ(Log.RowsIn(First), TRows({0, 1, 4}));
}

TEST_F(TFrameReferenceLogRowsTest, TheMarkerTakesTheNameOfTheFirstFrame) {
    const QChar marker = u'µ';
    EXPECT_EQ(Log.FillNameMarker(QStringLiteral("TEXT=µ,") + Second, marker), "TEXT=B1," + Second);
    EXPECT_EQ(Log.FillNameMarker(QStringLiteral("TEXT=µ,0,0,1,1"), marker), QStringLiteral("TEXT=µ,0,0,1,1"));
    EXPECT_EQ(Log.FillNameMarker("TEXT=A," + First, marker), "TEXT=A," + First);
}

}  // namespace
}  // namespace tavomir
