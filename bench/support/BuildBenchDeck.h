// A deck validated from its deck-level lines in a quiet headless program, with the lines the
// build then runs as they stand: what the build benchmarks start from.
#pragma once

#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/THeadlessMainWindow.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"

namespace tavomir {

class TBuildBenchDeck {
public:
    TBuildBenchDeck(const QString& deckLines, const QStringList& cardLines) {
        Window.SetQuiet(true);
        Settings.SetNoIniSave(true);
        Log.SetEnabled(false);
        Deck.ResetDeckSettings();
        Engine.SetSettingsModule(&Settings);
        Engine.ValidateDeck(Deck, deckLines, Roles);
        Deck.SetScriptLines(NumberedScriptLines(cardLines));
    }

    bool IsValid() const { return Deck.Document().Valid; }

    THeadlessMainWindow Window;
    TDMBase Settings{&Window, &Window};
    TLog Log{&Window};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
    TEngine Engine{Log};
};

// The yardstick the drawing benchmarks measure against in the same run: a two-colour gradient
// RECTANGLE over the whole 6.3 x 8.8 cm card, on every card.
inline QString FullCardGradientRectangle(int cards) {
    return QStringLiteral("RECTANGLE=1-%1,0,0,6.3,8.8,#000000,#FF0000#0000FF@45").arg(cards);
}

// Builds the deck once per iteration with the given executors and no further build steps; a
// deck that is not valid ends the benchmark with an error. The number of cards built.
inline double BuildEveryIteration(benchmark::State& state, TBuildBenchDeck& bench, const TDirectiveExecutors& executors,
                                  int cardCount) {
    if (!bench.IsValid()) {
        state.SkipWithError("deck not valid");
        return 0;
    }
    const TBuildSteps steps;
    for (auto _ : state) {
        TBuildDriver driver(bench.Engine, bench.Engine.Log(), executors, steps);
        driver.BuildDeck(bench.Deck, bench.Roles);
    }
    return double(cardCount) * state.iterations();
}

}  // namespace tavomir
