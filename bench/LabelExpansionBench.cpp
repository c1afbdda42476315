// What replacing label references costs per script line, on a deck of 200 labels: a line with
// three references to single values, the same with sequences of ten values, and a line without
// references, which most lines are; and what whole scripts of many label lines or of many linked
// rows cost to validate and build.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/THeadlessMainWindow.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "labels/TLabelStep.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "render/TExecutorParameters.h"

namespace {

using namespace tavomir;

constexpr int LabelCount = 200;

// Labels "[NAME1]" .. "[NAME100]" hold one value each, "[SEQ1]" .. "[SEQ100]" ten values.
void FillLabels(TDeck& deck) {
    for (int label = 1; label <= LabelCount / 2; ++label) {
        deck.SetLabel(QStringLiteral("[NAME%1]").arg(label), QStringLiteral("value %1").arg(label));
        QStringList items;
        for (int item = 1; item <= 10; ++item) items.append(QStringLiteral("item %1.%2").arg(label).arg(item));
        deck.SetLabel(QStringLiteral("[SEQ%1]").arg(label), items.join(u'|'));
    }
}

void RunExpansion(benchmark::State& state, const QString& line) {
    TLog log;
    TDeck deck;
    TEngine engine(log);
    FillLabels(deck);
    TLabelStep labelStep(engine, deck, deck.CardState(), 2);
    labelStep.SetLineName(QStringLiteral("TEXT"));
    for (auto _ : state) benchmark::DoNotOptimize(labelStep.ExpandLabelReferences(line));
}

void BM_ExpandLineWithThreeValueReferences(benchmark::State& state) {
    RunExpansion(state, QStringLiteral("TEXT=1-10, \"[NAME7] of [name50]\", 0, [NAME99], 6, 1, CENTER"));
}
BENCHMARK(BM_ExpandLineWithThreeValueReferences);

void BM_ExpandLineWithThreeSequenceReferences(benchmark::State& state) {
    RunExpansion(state, QStringLiteral("TEXT=1-10, [SEQ7], {[SEQ50]*2}, [SEQ99], 6, 1, CENTER"));
}
BENCHMARK(BM_ExpandLineWithThreeSequenceReferences);

void BM_ExpandLineWithoutReferences(benchmark::State& state) {
    RunExpansion(state, QStringLiteral("RECTANGLE=\"1-10\", 2, 3, 4, 4, #00FF00"));
}
BENCHMARK(BM_ExpandLineWithoutReferences);

// Scripts that stand for the big decks: many label definitions, and a linked file of many rows
// with long texts. Both must take time in proportion to their lines and rows.

// The short run under CTest takes a hundredth of the lines and rows.
const int ScriptDivisor = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 100 : 1;

// A quiet headless validation of a script in a folder of its own.
class TBigScriptRun {
public:
    TBigScriptRun() {
        Window.SetQuiet(true);
        Settings.SetNoIniSave(true);
        Log.SetEnabled(false);
    }

    bool Validate(const QString& script) {
        Deck.ResetDeckSettings();
        Deck.UpdatePixelSizes();
        Engine.SetSettingsModule(&Settings);
        Deck.Document().WorkFolder = Folder.path() + u'/';
        Engine.ValidateDeck(Deck, script, Roles);
        return Deck.Document().Valid;
    }

    QTemporaryDir Folder;
    THeadlessMainWindow Window;
    TDMBase Settings{&Window, &Window};
    TLog Log{&Window};
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
    TEngine Engine{Log};
};

// "[L1]=v|w" ... "[Ln]=v|w": a script of label definitions and nothing else.
QString LabelDefinitionScript(int labelCount) {
    QStringList lines{QStringLiteral("CARDS=1")};
    for (int label = 1; label <= labelCount; ++label) lines.append(QStringLiteral("[L%1]=v|w").arg(label));
    return lines.join(u'\n');
}

void BM_ValidateLabelDefinitions(benchmark::State& state) {
    const int labelCount = static_cast<int>(state.range(0)) / ScriptDivisor;
    const QString script = LabelDefinitionScript(labelCount);
    for (auto _ : state) {
        TBigScriptRun run;
        if (!run.Validate(script) || run.Deck.Labels().size() < labelCount) {
            state.SkipWithError("the labels were not defined");
            break;
        }
    }
    state.counters["labels"] = labelCount;
    state.SetComplexityN(labelCount);
}
BENCHMARK(BM_ValidateLabelDefinitions)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(1)->Complexity();

constexpr int LinkedTextLength = 150;

// The colour of a row: its number in six hexadecimal digits.
QByteArray RowColor(int row) { return '#' + QByteArray::number(row, 16).rightJustified(6, '0').toUpper(); }

// A header and rows of four columns: a name, two texts of 150 characters that differ from row to
// row, each starting with the row's number, and a colour made of the number.
QByteArray LinkedCsv(int rowCount) {
    QByteArray csv = "Name,Text,Flavour,Color\n";
    const QByteArray rule = QByteArray("The creature deals damage to every card beside it ").repeated(4);
    const QByteArray flavour = QByteArray("Old songs tell of the road that no traveller walks twice ").repeated(3);
    for (int row = 1; row <= rowCount; ++row) {
        const QByteArray number = QByteArray::number(row);
        csv += "Card " + number + ',' + (number + ' ' + rule).left(LinkedTextLength) + ',' +
               (number + ' ' + flavour).left(LinkedTextLength) + ',' + RowColor(row) + '\n';
    }
    return csv;
}

const char* const LinkedScript = R"(LINK=cards.csv
CARDSIZE=6.3,8.8
DPI=30
TEXT=1-{(Name)},[Name],0.3,0.4,5.7,1,CENTER,CENTER
TEXT=1-{(Name)},[Text],0.6,4.8,5.1,3,CENTER,TOP
TEXT=1-{(Name)},[Flavour],0.6,7.8,5.1,0.8,CENTER,TOP
RECTANGLE=1-{(Name)},0,0,6.3,8.8,#000000,[Color])";

// Validates the linked deck and builds it with TEXT and RECTANGLE executors that read their
// card's text and colour, so that the figure holds what every card's lines cost and no drawing.
// Fails when a card does not read its own row.
void BM_ValidateAndBuildLinkedRows(benchmark::State& state) {
    const int rowCount = static_cast<int>(state.range(0)) / ScriptDivisor;
    TDirectiveExecutors executors;
    int wrongCards = 0;
    executors.Register(QStringLiteral("TEXT"), [&wrongCards](const TExecutorCall& call) {
        const TExecutorParameters parameters(call);
        if (!parameters.Applies()) return false;
        const QString text = parameters.ForCard(1);
        const QString number = QString::number(call.Card);
        if (text != QStringLiteral("Card ") + number && !text.startsWith(number + u' ')) ++wrongCards;
        return true;
    });
    executors.Register(QStringLiteral("RECTANGLE"), [&wrongCards](const TExecutorCall& call) {
        const TExecutorParameters parameters(call);
        if (!parameters.Applies()) return false;
        if (parameters.ForCard(6) != QString::fromLatin1(RowColor(call.Card))) ++wrongCards;
        return true;
    });
    const TBuildSteps steps;
    for (auto _ : state) {
        TBigScriptRun run;
        QFile file(run.Folder.filePath(QStringLiteral("cards.csv")));
        if (!file.open(QIODevice::WriteOnly) || file.write(LinkedCsv(rowCount)) < 0) {
            state.SkipWithError("cannot write the CSV file");
            break;
        }
        file.close();
        if (!run.Validate(QString::fromLatin1(LinkedScript)) || run.Deck.Cards().CardCount != rowCount) {
            state.SkipWithError("the linked deck is not valid");
            break;
        }
        TBuildDriver driver(run.Engine, run.Engine.Log(), executors, steps);
        driver.BuildDeck(run.Deck, run.Roles);
        if (wrongCards > 0) {
            state.SkipWithError("a card did not read its own row");
            break;
        }
    }
    state.counters["rows"] = rowCount;
    state.SetComplexityN(rowCount);
}
BENCHMARK(BM_ValidateAndBuildLinkedRows)
    ->Arg(12500)
    ->Arg(25000)
    ->Arg(50000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity();

}  // namespace
