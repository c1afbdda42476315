// What rich text costs next to plain text: a 40-word paragraph in a 6 x 4 cm box on cards at
// 300 DPI, drawn by a TEXT line, by an RTFTEXT line (both through the build driver) and by the
// HTML layout library through its engine, each per card, in one run so the figures compare. The
// builds run with the program's executors, which may draw cards side by side: whether they do is
// up to the lines, as in a user's build (this TEXT script keeps its cards in order, its FONT line
// having a background parameter, while the RTFTEXT cards are drawn apart), so the times are
// wall-clock times.
// And one card of a page of stray end tags drawn by HTMLFILE: 250 spans left open, a letter, then
// 20,000 or 200,000 "</i>" that close nothing. Its time should grow in step with the tags: 200,000
// should take less than 15 times as long as 20,000 (the search for image keys outside the tags
// grew with their square: 2 and 109 seconds).
// And the image keys of a page replaced by their tags: "*r* " 2,500 and 19,999 times, a page the
// keys keep within the bound on its elements, whose time should grow in step with the keys (19,999
// less than 12 times 2,500; replaced in place they grew with their square: 7 ms and 326 ms), and
// 160,000 times, a page the keys would take past the bound, refused before any is replaced once
// the scan from its end has found the key past the bound: about the time of the 19,999 (replaced
// in place, 27 s). The program run end to end on such a page, as a user runs it:
// bench/run-page-keys.sh.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "support/BuildBenchDeck.h"
#include "deck/TDeck.h"
#include "text/HtmlImages.h"
#include "text/HtmlTextExecutors.h"
#include "text/RichTextEngines.h"
#include "text/RtfExecutors.h"
#include "text/TextExecutors.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 3 : 40;

const QString Words = QStringLiteral(
    "Draw two cards then discard one card of your choice and if you discarded a red card gain one coin "
    "for every dragon in play while each knight you control gets one more strength until the end of "
    "the turn unless your opponent pays two");
const QString DeckLines = QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300").arg(CardCount);

void CountPerCard(benchmark::State& state, double cards) {
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_ParagraphAsText(benchmark::State& state) {
    TBuildBenchDeck bench(DeckLines, {QStringLiteral("FONT=DejaVu Sans, 10, , #000000, #FFFFFF"),
                                      QStringLiteral("TEXT=1-{(CARDS)}, \"") + Words +
                                          QStringLiteral("\", 0.2, 0.5, 6, 4, LEFT, WWTOP")});
    TDirectiveExecutors executors;
    RegisterTextExecutors(executors);
    executors.SetSideBySide(true);
    CountPerCard(state, BuildEveryIteration(state, bench, executors, CardCount));
}
BENCHMARK(BM_ParagraphAsText)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ParagraphAsRtfText(benchmark::State& state) {
    // A literal range: a brace block in the range would take the RTF text's braces for its own.
    TBuildBenchDeck bench(DeckLines, {(QStringLiteral("RTFTEXT=1-%1, \"{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs20 ") +
                                           Words + QStringLiteral("}\", 0.2, 0.5, 6, 4, #FFFFFF"))
                                              .arg(CardCount)});
    TDirectiveExecutors executors;
    RegisterRtfExecutors(executors);
    executors.SetSideBySide(true);
    CountPerCard(state, BuildEveryIteration(state, bench, executors, CardCount));
}
BENCHMARK(BM_ParagraphAsRtfText)->Unit(benchmark::kMillisecond)->UseRealTime();

// The engine draws straight onto a card-sized picture: no build around it.
void BM_ParagraphThroughHtmlLayout(benchmark::State& state) {
    QImage card(744, 1039, QImage::Format_RGB32);
    TRichTextRendering rendering;
    rendering.Target = &card;
    rendering.Rect = {24, 59, 732, 531};  // 0.2, 0.5, 6 x 4 cm at 300 DPI
    rendering.RenderWidth = rendering.Rect.Right - rendering.Rect.Left;
    rendering.RenderHeight = rendering.Rect.Bottom - rendering.Rect.Top;
    rendering.Source = QStringLiteral("<p style=\"font-family:'DejaVu Sans';font-size:10pt\">") + Words +
                       QStringLiteral("</p>");
    for (auto _ : state) {
        for (int cardNumber = 0; cardNumber < CardCount; ++cardNumber) {
            card.fill(Qt::white);
            benchmark::DoNotOptimize(RenderHtmlWithLayoutLibrary(rendering, nullptr));
        }
    }
    CountPerCard(state, static_cast<double>(state.iterations()) * CardCount);
}
BENCHMARK(BM_ParagraphThroughHtmlLayout)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StrayEndTagsPage(benchmark::State& state) {
    const QTemporaryDir folder;
    const QString page = folder.filePath(QStringLiteral("p.html"));
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QByteArray("<span>").repeated(250) + 'x' + QByteArray("</i>").repeated(state.range(0))) < 0) {
        state.SkipWithError("page not written");
        return;
    }
    file.close();
    TBuildBenchDeck bench(QStringLiteral("CARDS=1\nCARDSIZE=6.3,8.8\nDPI=300"),
                          {QStringLiteral("HTMLFILE=1, %1, 0, 0, 6, 8").arg(page)});
    TDirectiveExecutors executors;
    RegisterHtmlTextExecutors(executors);
    BuildEveryIteration(state, bench, executors, 1);
    state.counters["per_tag"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_StrayEndTagsPage)->Arg(20'000)->Arg(200'000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ImageKeysPage(benchmark::State& state) {
    TDeck deck;
    auto image = std::make_unique<THImage>();
    image->Name = QStringLiteral("*R*");
    image->File = QStringLiteral("red.png");
    image->Width = 12;
    image->Height = 12;
    deck.HtmlImages().Add(std::move(image));
    const QString page = QStringLiteral("*r* ").repeated(state.range(0));
    for (auto _ : state) {
        bool fontTagUsed = false;
        benchmark::DoNotOptimize(ApplyHtmlImages(deck.CardState(), page, false, 1, fontTagUsed));
    }
    state.counters["per_key"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImageKeysPage)->Arg(2'500)->Arg(19'999)->Arg(160'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
