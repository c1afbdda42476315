// The deck's stored lane lines of a race-track section: a name stored again replaces its line,
// a section's marking and sweeping leaves exactly its own lines, and a link counts as none while
// its first two points are both the origin.
#include <gtest/gtest.h>

#include "deck/TDeck.h"
#include "deck/TDeckTracks.h"

namespace tavomir {
namespace {

QStringList Names(const TDeckTracks& tracks) {
    QStringList names;
    for (const TTrack& line : tracks.Lines()) names.append(line.Name);
    return names;
}

TEST(TDeckTracks, StoringANameAgainReplacesItsLineAndMarksItUsed) {
    TDeckTracks tracks;
    tracks.StoreTrackLine(QStringLiteral("R1"), {10, 20}, {5, 0});
    tracks.StoreTrackLine(QStringLiteral("L1"), {10, 0}, {5, 0});
    tracks.SetTracksUsed(false);
    tracks.StoreTrackLine(QStringLiteral("R1"), {30, 40}, {0, 5});
    ASSERT_EQ(Names(tracks), (QStringList{"R1", "L1"}));
    const TTrack* line = tracks.FindTrack(QStringLiteral("R1"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->End, QPoint(30, 40));
    EXPECT_EQ(line->Direction, QPoint(0, 5));
    EXPECT_TRUE(line->Used);
    EXPECT_FALSE(tracks.FindTrack(QStringLiteral("L1"))->Used);
    EXPECT_EQ(tracks.FindTrack(QStringLiteral("R2")), nullptr);
    // Names are compared exactly.
    EXPECT_EQ(tracks.FindTrack(QStringLiteral("r1")), nullptr);
}

TEST(TDeckTracks, ASectionKeepsOnlyTheLinesItStoredAgain) {
    // Three lanes (R1, L1, R2, L2) followed by two (C, R1, L1): R2 and L2 go, C joins.
    TDeckTracks tracks;
    for (const char* name : {"R1", "L1", "R2", "L2"}) tracks.StoreTrackLine(QString::fromLatin1(name), {1, 1}, {1, 0});
    tracks.SetTracksUsed(false);
    for (const char* name : {"C", "R1", "L1"}) tracks.StoreTrackLine(QString::fromLatin1(name), {2, 2}, {0, 1});
    tracks.DeleteTracksByUsed(false);
    EXPECT_EQ(Names(tracks), (QStringList{"R1", "L1", "C"}));
    tracks.ClearTracks();
    EXPECT_TRUE(tracks.Lines().empty());
}

TEST(TDeckTracks, ALinkIsAbsentWhileItsStartAndEndAreBothTheOrigin) {
    const struct {
        TTrackLink Link;
        bool Absent;
    } cases[] = {
        {{}, true},
        {{{QPoint(0, 0), QPoint(0, 0), QPoint(4, 4), QPoint(9, 9)}}, true},
        {{{QPoint(0, 0), QPoint(0, 1), QPoint(), QPoint()}}, false},
        {{{QPoint(3, 0), QPoint(0, 0), QPoint(), QPoint()}}, false},
    };
    for (const auto& entry : cases) EXPECT_EQ(entry.Link.IsAbsent(), entry.Absent);
    TDeckTracks tracks;
    EXPECT_TRUE(tracks.HasNoLastLeftLink());
    EXPECT_TRUE(tracks.HasNoLastRightLink());
    tracks.SetLastLeftLink(cases[2].Link);
    EXPECT_FALSE(tracks.HasNoLastLeftLink());
    EXPECT_TRUE(tracks.HasNoLastRightLink());
    tracks.SetLastRightLink(cases[3].Link);
    tracks.ClearLastLeftLink();
    EXPECT_TRUE(tracks.HasNoLastLeftLink());
    EXPECT_EQ(tracks.LastRightLink().Points[0], QPoint(3, 0));
    tracks.ClearLastRightLink();
    EXPECT_TRUE(tracks.HasNoLastRightLink());
}

// A card worker draws with a copy of the deck's card state.
TEST(TDeckTracks, AWorkersCardStateStartsFromTheDecksLines) {
    TDeck deck;
    deck.Tracks().StoreTrackLine(QStringLiteral("C"), {7, 8}, {1, 2});
    TCardState copy = deck.CardState();
    ASSERT_NE(copy.Carried.Tracks.FindTrack(QStringLiteral("C")), nullptr);
    EXPECT_EQ(copy.Carried.Tracks.FindTrack(QStringLiteral("C"))->End, QPoint(7, 8));
    copy.Carried.Tracks.ClearTracks();
    EXPECT_EQ(deck.Tracks().Lines().size(), 1u);
}

}  // namespace
}  // namespace tavomir
