// What LOADPDF costs: cards drawing pages of a PDF of 30,000 pages, which the build opens once
// however many cards draw from it (1, 5 and 20 cards took 1.3, 6.7 and 26 s when every card opened
// it again), and a page whose content inflates to a gigabyte of blanks, refused once its drawing
// passes the bound (it took 30 s and 2 GB when it was drawn).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "platform/QpdfModuleApi.h"
#include "render/LoadPdfExecutor.h"
#include "support/BuildBenchDeck.h"
#include "support/HostilePdfs.h"
#include "support/TestFiles.h"

namespace {

using namespace tavomir;

const bool Smoke = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE");

// Pages of 1 x 1 inch, all drawing one content stream that fills them blue.
QByteArray PdfOfPages(int pages) {
    QByteArray kids;
    for (int page = 0; page < pages; ++page) kids += QByteArray::number(4 + page) + " 0 R ";
    const QByteArray content = "0 0 1 rg 0 0 72 72 re f";
    QList<QByteArray> objects = {"<< /Type /Catalog /Pages 2 0 R >>",
                                 "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages) + " >>",
                                 "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content +
                                     "\nendstream"};
    for (int page = 0; page < pages; ++page)
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 72 72] /Contents 3 0 R >>");
    return testing::PdfOfObjects(objects);
}

// Builds the cards, each drawing the page of its number from the file, once per iteration.
void BuildCardsOfPdf(benchmark::State& state, const QString& pdf, int cards) {
    TBuildBenchDeck bench(QStringLiteral("CARDS=%1\nCARDSIZE=2.54,2.54\nDPI=72").arg(cards),
                          {QStringLiteral("LOADPDF=1-%1, %2, 0, 0, 2.54, 2.54, {§}, 72").arg(cards).arg(pdf)});
    TDirectiveExecutors executors;
    RegisterLoadPdfExecutor(executors);
    const double built = BuildEveryIteration(state, bench, executors, cards);
    state.counters["per_card"] = benchmark::Counter(built, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LoadPdfCardsOfALargeDocument(benchmark::State& state) {
    QTemporaryDir folder;
    const QString pdf = testing::WriteFile(folder.filePath(QStringLiteral("pages.pdf")), PdfOfPages(Smoke ? 300 : 30'000));
    BuildCardsOfPdf(state, pdf, int(state.range(0)));
}
BENCHMARK(BM_LoadPdfCardsOfALargeDocument)->Arg(1)->Arg(5)->Arg(20)->Unit(benchmark::kMillisecond);

void BM_LoadPdfPageInflatingToAGigabyte(benchmark::State& state) {
    QTemporaryDir folder;
    const qint64 blanks = Smoke ? MaxPdfPageDrawingBytes : qint64(1) << 30;
    const QString pdf = testing::WriteFile(folder.filePath(QStringLiteral("bomb.pdf")), testing::PdfInflatingToBlanks(blanks));
    BuildCardsOfPdf(state, pdf, 1);
}
BENCHMARK(BM_LoadPdfPageInflatingToAGigabyte)->Unit(benchmark::kMillisecond);

}  // namespace
