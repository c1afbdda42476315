// Benchmark entry point: an offscreen QGuiApplication exists for every benchmark, since decks,
// fonts and painting need one, and the data folder lies in a private home, so that the user's
// settings neither change the figures nor get written.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QThreadPool>

#include "platform/LargeBlockMemory.h"
#include "support/PrivateHome.h"

int main(int argc, char** argv) {
    tavomir::KeepLargeBlocksInHeap();
    const tavomir::testing::TPrivateHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    // A pool thread that expires between two benchmarks can leave its thread data behind in the
    // Qt library (a race in its ending that the sanitizers' smoke run reports as a leak now and
    // then); the threads wait for work until the pool ends with the program instead.
    QThreadPool::globalInstance()->setExpiryTimeout(-1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
