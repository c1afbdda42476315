// The pace of the cards workers draw against the build's own thread drawing them in order: a
// window of cards that came back slower than the build's thread would have drawn and taken them
// back hands the rest to that thread; a window not yet full does not decide.
#include <gtest/gtest.h>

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

// Whether the cards are drawn in order once the windows' cards were taken back.
bool InOrderAfter(const std::vector<TWindow>& windows) {
    TWorkerPace::TClock::time_point now{};
    TWorkerPace pace(now, 4);
    for (const TWindow& window : windows)
        for (int card = 0; card < window.Cards; ++card) {
            now += window.TakenEvery;
            pace.NoteCard(now, window.Drawing, window.TakingBack);
        }
    return pace.InOrderFaster();
}

TEST(TWorkerPace, CardsCheaperToDrawThanToHandOverGoBackToTheBuildsThread) {
    const struct {
        const char* Name;
        std::vector<TWindow> Windows;
        bool InOrder;
    } cases[] = {
        {"cards drawn faster than they come back", {{4, microseconds(100), microseconds(10), microseconds(10)}}, true},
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
    for (const auto& entry : cases) EXPECT_EQ(InOrderAfter(entry.Windows), entry.InOrder) << entry.Name;
}

}  // namespace
}  // namespace tavomir
