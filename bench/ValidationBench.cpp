// What validating a whole deck costs, headless as in batch mode: a realistic deck of 10,000
// lines with 2,000 labels, and the same kind of deck at several sizes, which must take time in
// proportion to its lines (label lookups, used files and block levels cost the same at any size).
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/THeadlessMainWindow.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"

namespace {

using namespace tavomir;

// One label in five lines, as in decks that name every card's title, cost and colour.
constexpr int LinesPerLabel = 5;
// The short run under CTest validates decks a twentieth of the size.
const int SizeDivisor = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 20 : 1;

// A deck of about the given number of lines: the geometry, one label per five lines (names,
// sequences of costs, colours), frames, and card lines that use them inside IF blocks.
QString RealisticDeck(int lineCount) {
    const int labelCount = lineCount / LinesPerLabel;
    const int cardCount = 100;
    QStringList lines{QStringLiteral("UNIT=MM"), QStringLiteral("CARDSIZE=63,88"), QStringLiteral("DPI=150"),
                      QStringLiteral("CARDS=%1").arg(cardCount), QStringLiteral("FONT=Arial, 10, , #000000"),
                      QStringLiteral("<TITLE>=5,5,53,10"), QStringLiteral("<ART>=5,18,53,40")};
    for (int label = 0; label < labelCount; ++label) {
        switch (label % 3) {
        case 0: lines.append(QStringLiteral("[NAME%1]=Card name %1").arg(label)); break;
        case 1: lines.append(QStringLiteral("[COST%1]=1|2|3|4|5").arg(label)); break;
        default: lines.append(QStringLiteral("[COLOR%1]=#%2").arg(label).arg(label * 2654435761u % 0xFFFFFF, 6, 16, QChar(u'0'))); break;
        }
    }
    for (int line = 0; lines.size() < lineCount; ++line) {
        const int label = line % labelCount;
        const QString range = QStringLiteral("\"%1-%2\"").arg(line % cardCount + 1).arg(cardCount);
        switch (line % 4) {
        case 0:
            lines.append(QStringLiteral("TEXT=%1, [NAME%2], <TITLE>, CENTER, CENTER").arg(range).arg(label - label % 3));
            break;
        case 1: lines.append(QStringLiteral("IF=[COST%1] > 2").arg(label - label % 3 + 1)); break;
        case 2:
            lines.append(QStringLiteral("RECTANGLE=%1, <ART>, [COLOR%2]").arg(range).arg(label - label % 3 + 2));
            break;
        default: lines.append(QStringLiteral("ENDIF")); break;
        }
    }
    return lines.join(u'\n');
}

// Validates the deck once per iteration; the run fails when the deck is not valid, so that a
// changed rule cannot make the figure small by stopping at the first line.
void RunValidation(benchmark::State& state, int lineCount) {
    lineCount /= SizeDivisor;
    THeadlessMainWindow window;
    window.SetQuiet(true);
    const QString script = RealisticDeck(lineCount);
    TDMBase settings(&window, &window);
    settings.SetNoIniSave(true);
    for (auto _ : state) {
        TLog log(&window);
        const TWindowRoles roles = TWindowRoles::Of(window);
        TDeck deck;
        deck.ResetDeckSettings();
        deck.UpdatePixelSizes();
        TEngine engine(log);
        engine.SetSettingsModule(&settings);
        engine.ValidateDeck(deck, script, roles);
        if (!deck.Document().Valid) {
            state.SkipWithError(("deck not valid: " + log.KeptLines().join(u'\n').right(400)).toStdString().c_str());
            break;
        }
    }
    state.counters["lines"] = lineCount;
}

void BM_ValidateDeckOf10000LinesWith2000Labels(benchmark::State& state) { RunValidation(state, 10000); }
BENCHMARK(BM_ValidateDeckOf10000LinesWith2000Labels)->Unit(benchmark::kMillisecond);

// The time per line stays flat across the sizes when validation is linear.
void BM_ValidateDeckBySize(benchmark::State& state) {
    RunValidation(state, static_cast<int>(state.range(0)));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ValidateDeckBySize)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace
