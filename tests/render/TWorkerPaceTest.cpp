// The pace of the cards workers draw against the build's own thread drawing them in order: a
// window of cards that came back less than twice as fast as the build's thread would have drawn
// and taken them back, by the workers' own times, makes a stretch drawn in order worth trying; a
// window not yet full decides nothing.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "render/TWorkerPace.h"

namespace tavomir {
namespace {

using std::chrono::microseconds;

struct TWindow {
    int Cards;
    microseconds TakenEvery;  // between one card taken back and the next
    microseconds Drawing;     // a card's drawing on its worker
    microseconds TakingBack;  // a card's taking back on the build's thread
};

TEST(TWorkerPace, CardsThatComeBackLessThanTwiceAsFastAsInOrderMayBeSlower) {
    const struct {
        const char* Name;
        std::vector<TWindow> Windows;
        bool MayBeSlower;
    } cases[] = {
        {"cards drawn faster than they come back", {{4, microseconds(100), microseconds(10), microseconds(10)}}, true},
        {"cards less than twice as fast on workers", {{4, microseconds(100), microseconds(150), microseconds(10)}}, true},
        {"cards slower to draw than to hand over", {{4, microseconds(100), microseconds(900), microseconds(10)}}, false},
        {"a window not yet full", {{3, microseconds(100), microseconds(10), microseconds(10)}}, false},
        {"a window of cheap cards not yet full after dear ones",
         {{4, microseconds(100), microseconds(900), microseconds(10)},
          {3, microseconds(100), microseconds(10), microseconds(10)}},
         false},
        {"cheap cards after dear ones",
         {{4, microseconds(100), microseconds(900), microseconds(10)},
          {4, microseconds(100), microseconds(10), microseconds(10)}},
         true},
    };
    for (const auto& entry : cases) {
        TWorkerPace::TClock::time_point now{};
        TWorkerPace pace(now, 4);
        for (const TWindow& window : entry.Windows)
            for (int card = 0; card < window.Cards; ++card) {
                now += window.TakenEvery;
                pace.NoteCard(now, window.Drawing, window.TakingBack);
            }
        EXPECT_EQ(pace.MayBeSlower(), entry.MayBeSlower) << entry.Name;
    }
}

// The pace at which the cards come back, from the first window alone, then from the windows after
// it, in which the workers no longer start.
TEST(TWorkerPace, TheCardTimeLeavesTheWorkersStartOutOnceThereIsMore) {
    TWorkerPace::TClock::time_point now{};
    TWorkerPace pace(now, 2);
    const auto cardsComeBack = [&](std::initializer_list<int> microsecondsApart) {
        for (const int apart : microsecondsApart) {
            now += microseconds(apart);
            pace.NoteCard(now, microseconds(10), microseconds(10));
        }
        return pace.CardTime();
    };
    EXPECT_EQ(cardsComeBack({500, 500}), microseconds(500));
    EXPECT_EQ(cardsComeBack({100}), microseconds(500)) << "a window not yet full";
    EXPECT_EQ(cardsComeBack({100}), microseconds(100));
    EXPECT_EQ(cardsComeBack({50, 250}), microseconds(125));
}

}  // namespace
}  // namespace tavomir
