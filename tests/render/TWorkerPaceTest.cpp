// The pace of the cards workers draw against the build's own thread drawing them in order: a
// window of cards that came back less than twice as fast as the build's thread would have drawn
// and taken them back, by the workers' own times, makes a stretch drawn in order worth trying; a
// window not yet full decides nothing.
#include <gtest/gtest.h>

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
        if (entry.Windows.front().Cards == 4) EXPECT_EQ(pace.CardTime(), microseconds(100)) << entry.Name;
    }
}

}  // namespace
}  // namespace tavomir
