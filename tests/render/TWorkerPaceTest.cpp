// The pace of the cards workers draw against the build's own thread drawing them in order: a
// window after the first whose cards cost the build's thread, besides its waits for the workers,
// more than half of what drawing and taking them back would have cost it by the workers' own times
// makes a stretch drawn in order worth trying; the first window, which holds the workers' start,
// and a window not yet full decide nothing.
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
    microseconds Waited{0};   // the build's thread waiting for the card
};

// The workers' start: a window of dear cards, which never suggests drawing in order.
constexpr TWindow Start{4, microseconds(100), microseconds(900), microseconds(10)};

TEST(TWorkerPace, CardsThatCostTheBuildThreadMoreThanHalfTheirDrawingMayBeSlower) {
    const struct {
        const char* Name;
        std::vector<TWindow> Windows;
        bool MayBeSlower;
    } cases[] = {
        {"cards drawn faster than they come back", {Start, {4, microseconds(100), microseconds(10), microseconds(10)}}, true},
        {"cards less than twice as fast on workers",
         {Start, {4, microseconds(100), microseconds(150), microseconds(10)}},
         true},
        {"cards slower to draw than to hand over", {Start, {4, microseconds(100), microseconds(900), microseconds(10)}}, false},
        {"the first window alone, however cheap its cards", {{4, microseconds(100), microseconds(10), microseconds(10)}}, false},
        {"a window not yet full", {Start, {3, microseconds(100), microseconds(10), microseconds(10)}}, false},
        {"cards less than twice as fast on workers, while the build's thread mostly waited for them",
         {Start, {4, microseconds(100), microseconds(140), microseconds(10), microseconds(85)}},
         false},
        {"cheap cards the build's thread waited for",
         {Start, {4, microseconds(100), microseconds(10), microseconds(10), microseconds(90)}},
         false},
        {"cheap cards after the build's thread waited",
         {Start, {4, microseconds(100), microseconds(10), microseconds(10), microseconds(90)},
          {4, microseconds(100), microseconds(10), microseconds(10)}},
         true},
    };
    for (const auto& entry : cases) {
        TWorkerPace::TClock::time_point now{};
        TWorkerPace pace(now, 4);
        for (const TWindow& window : entry.Windows)
            for (int card = 0; card < window.Cards; ++card) {
                now += window.TakenEvery;
                pace.NoteCard(now, {window.Drawing, window.Waited, window.TakingBack});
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
            pace.NoteCard(now, {microseconds(10), microseconds(0), microseconds(10)});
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
