// What linking a CSV file costs: 5,000 rows of 20 columns read, turned into 20 label lines and
// counted as cards, in each of the two ways a file is read (ANSI lines, UTF-8 CSV records).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "linking/LinkPass.h"
#include "linking/TValidationRun.h"

namespace {

using namespace tavomir;

constexpr int ColumnCount = 20;
// The short run under CTest links a twentieth of the rows.
const int RowCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 250 : 5000;

// A header and rows of names, numbers, texts with blanks and quoted texts with commas.
QByteArray CardsCsv() {
    QByteArray csv;
    for (int column = 0; column < ColumnCount; ++column) csv += (column ? ",Field" : "Field") + QByteArray::number(column);
    csv += '\n';
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            if (column) csv += ',';
            switch (column % 4) {
            case 0: csv += "Card " + QByteArray::number(row); break;
            case 1: csv += QByteArray::number(row * 7 % 100); break;
            case 2: csv += "\"Deal " + QByteArray::number(column) + ", then draw\""; break;
            default: csv += "art/card" + QByteArray::number(row) + ".png"; break;
            }
        }
        csv += '\n';
    }
    return csv;
}

// Links the file once per iteration (the last call of a validation, which reads every LINK);
// fails when the cards do not come out, so that a broken reader cannot make the figure small.
void RunLink(benchmark::State& state, const QString& encodingLine) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("cards.csv")));
    if (!file.open(QIODevice::WriteOnly) || file.write(CardsCsv()) < 0) {
        state.SkipWithError("cannot write the CSV file");
        return;
    }
    file.close();
    TDMBase settings;
    settings.SetNoIniSave(true);
    for (auto _ : state) {
        TLog log;
        TFunctionEvaluator evaluator(log);
        TDeck deck;
        deck.StartRun(TRunSettings::FromModule(&settings), &settings);
        deck.Document().WorkFolder = folder.path() + u'/';
        deck.SetScriptLines(NumberedScriptLines({encodingLine, QStringLiteral("LINK=cards.csv")}));
        TValidationRun run(evaluator, deck);
        int cards = 0;
        ValidateLinks(run, 2, true, cards);
        if (cards != RowCount || deck.ScriptLines().size() != ColumnCount) {
            state.SkipWithError("the rows did not become cards");
            break;
        }
    }
    state.counters["rows"] = RowCount;
}

void BM_LinkCsvOf5000RowsAnd20Columns(benchmark::State& state) { RunLink(state, QStringLiteral("LINKCSV=ANSI")); }
BENCHMARK(BM_LinkCsvOf5000RowsAnd20Columns)->Unit(benchmark::kMillisecond);

void BM_LinkUtf8CsvOf5000RowsAnd20Columns(benchmark::State& state) { RunLink(state, QStringLiteral("LINKCSV=UTF8")); }
BENCHMARK(BM_LinkUtf8CsvOf5000RowsAnd20Columns)->Unit(benchmark::kMillisecond);

}  // namespace
