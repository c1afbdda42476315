// The whole job of a batch run on the reference deck, the README's way: 540 cards linked from a
// CSV file, each with six shapes, a line, one picture shared by all cards and three lines of text,
// 63 x 88 mm at 300 DPI (744 x 1039 pixels); validated, built, the nine-up A4 PDF written by the
// script's SAVEPDF at the end of the build, then one RGB PNG a card at level 6 as "/CREATEPNG"
// writes them. Run with the card workers and Qt's worker threads on every core and on one; the
// counters give the wall time, CPU milliseconds per card, the cores used (CPU time over wall
// time) over the whole job and over the build (build_cores: while the cards are drawn and
// compressed and the PDF written), and the peak memory of the run.
//
// TAVOMIR_BENCH_CARDS sets another count, to check that time and memory grow in step with the
// cards; the figures are kept for 540 and 10,800 cards:
//     build/release/bench/tavomir_bench --benchmark_filter=ReferenceDeck
//     TAVOMIR_BENCH_CARDS=10800 build/release/bench/tavomir_bench --benchmark_filter=ReferenceDeck
// TAVOMIR_BENCH_SMOKE runs nine cards, for CI. TAVOMIR_BENCH_DBMEMORY sets the card store's
// memory budget in megabytes (setting "dbmemory"); the counter store_spilled_mb says how much of
// the store went to its spill file. TAVOMIR_BENCH_WORKERS sets how many threads draw the cards
// (one for every two processors when unset).
//
// BM_ReferenceDeckChildCopies builds the same deck with THREADS=8, its cards drawn by child copies
// of the program (tavomir-batch, the tavomir executable without its windows, beside it), against
// one process in the same run, and checks that both write the same PNG files.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QThreadPool>

#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "deck/TDMBase.h"
#include "deck/TDeck.h"
#include "deck/host/THeadlessMainWindow.h"
#include "deck/host/TLog.h"
#include "engine/TEngine.h"
#include "output/BuildServices.h"
#include "output/DeckImageFiles.h"
#include "platform/SettingsFile.h"

namespace {

using namespace tavomir;

int ReferenceCardCount() {
    if (qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE")) return 9;
    const int asked = qEnvironmentVariableIntValue("TAVOMIR_BENCH_CARDS");
    return asked > 0 ? asked : 540;
}

const int CardCount = ReferenceCardCount();

const char* const ReferenceScript = R"(LINK=cards.csv
CARDSIZE=6.3,8.8
DPI=300
PAGE=21,29.7,PORTRAIT
SAVEPDF=reference.pdf
PNGCOMP=1-{(Name)},6
RECTANGLE=1-{(Name)},0,0,6.3,8.8,#000000,[Color]
ROUNDRECT=1-{(Name)},0.3,0.3,5.7,8.2,#000000,#FFFFFF
CIRCLE=1-{(Name)},0.5,0.5,1.2,1.2,#000000,[Color]
ELLIPSE=1-{(Name)},4.6,0.5,1.2,1.2,#000000,[Color]
RHOMBUS=1-{(Name)},0.5,7,1.2,1.2,#000000,#FFCC00
TRIANGLE=1-{(Name)},4.6,8.2,5.8,8.2,5.2,7,#000000,#FFCC00
IMAGE=1-{(Name)},picture.png,1.65,1.6,3,3
LINE=1-{(Name)},0.6,4.7,5.7,4.7,#000000,0.05
FONT=Arial,16,B,#000000
TEXT=1-{(Name)},[Name],0.3,0.4,5.7,1,CENTER,CENTER
FONT=Arial,11,,#000000
TEXT=1-{(Name)},"Power [Power]",0.3,4.8,5.7,0.8,CENTER,CENTER
TEXT=1-{(Name)},[Text],0.6,5.8,5.1,1.5,CENTER,TOP
)";

void WriteFiles(const QDir& folder) {
    QFile csv(folder.filePath(QStringLiteral("cards.csv")));
    csv.open(QIODevice::WriteOnly);
    csv.write("Name,Power,Color,Text\n");
    const char* colors[] = {"#8B5A2B", "#4F81BD", "#E46C0A", "#5F497A", "#9BBB59", "#7F7F7F"};
    for (int card = 1; card <= CardCount; ++card)
        csv.write(QStringLiteral("Card %1,%2,%3,\"Rule text of card %1, which takes two lines on the card.\"\n")
                      .arg(card)
                      .arg(card % 7)
                      .arg(QLatin1String(colors[card % 6]))
                      .toUtf8());
    QImage picture(400, 400, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(20, 20, 360, 360);
    painter.end();
    picture.save(folder.filePath(QStringLiteral("picture.png")));
}

double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The peak resident memory goes back to the present one, so that each run measures its own.
void ResetPeakMemory() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly)) clearRefs.write("5");
}

// The peak resident memory since the last reset ("VmHWM"); the process's peak where the kernel
// does not tell it.
double PeakMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The budget asked for goes into the private home's settings, where every deck's store reads it.
void ApplyStoreBudget() {
    if (qEnvironmentVariableIsSet("TAVOMIR_BENCH_DBMEMORY"))
        static_cast<void>(WriteIniInteger(QStringLiteral("main"), QStringLiteral("dbmemory"),
                                          qEnvironmentVariableIntValue("TAVOMIR_BENCH_DBMEMORY")));
}

// Wall-clock seconds of each step, summed over the runs.
struct TStepTimes {
    double Validate = 0, BuildAndPdf = 0, Images = 0;
    double BuildCpu = 0;  // processor seconds of the build step, all threads
};

// What a batch run of the reference deck in the folder works with: a quiet window, settings that
// are never saved, a silent log, the deck and the engine.
struct TReferenceJob {
    explicit TReferenceJob(const QDir& folder) : Settings(&Window, &Window), Log(&Window), Engine(Log) {
        Window.SetQuiet(true);
        Settings.SetNoIniSave(true);
        Log.SetEnabled(false);
        Deck.ResetDeckSettings();
        Deck.SetFileName(folder.filePath(QStringLiteral("reference.tvm")));
        Deck.Document().WorkFolder = folder.path() + u'/';
        Engine.SetSettingsModule(&Settings);
    }
    bool Validate(const QString& script) {
        Engine.ValidateDeck(Deck, script, Roles);
        return Deck.Document().Valid;
    }

    THeadlessMainWindow Window;
    TDMBase Settings;
    TLog Log;
    TWindowRoles Roles = TWindowRoles::Of(Window);
    TDeck Deck;
    TEngine Engine;
};

// One run: validate, build (the PDF of SAVEPDF at its end), the PNG files. False when any step
// failed. rowsDuringBuild: the cards' PNG rows are made while the deck is built, as SAVEPDF and
// "/CREATEPNG" both ask; without it (the step that asks for SAVEPDF left out) the PDF compresses
// every card itself, one after another, and the PNG files take the rows it kept.
bool RunJob(const QDir& folder, bool rowsDuringBuild, bool oneThread, TStepTimes& times, double& spilledMegabytes) {
    QElapsedTimer clock;
    const auto lap = [&clock](double& step) {
        step += double(clock.nsecsElapsed()) / 1e9;
        clock.restart();
    };
    clock.start();
    TReferenceJob job(folder);
    TDeck& deck = job.Deck;
    TLog& log = job.Log;
    TEngine& engine = job.Engine;
    if (!job.Validate(QString::fromLatin1(ReferenceScript))) return false;
    lap(times.Validate);
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, log);
    TBuildDriver driver(engine, engine.Log(), executors, steps);
    if (oneThread) driver.SetCardWorkers(1);
    else driver.SetCardWorkers(qEnvironmentVariableIntValue("TAVOMIR_BENCH_WORKERS"));
    if (rowsDuringBuild) KeepPngRowsDuringBuild(deck);
    else steps.PrepareOutputs = nullptr;
    const double buildCpuBefore = ProcessCpuSeconds();
    driver.BuildDeck(deck, job.Roles);
    times.BuildCpu += ProcessCpuSeconds() - buildCpuBefore;
    if (!deck.Document().Built || !QFile::exists(folder.filePath(QStringLiteral("reference.pdf")))) return false;
    lap(times.BuildAndPdf);
    TDeckImagesRequest images;
    images.Path = deck.Document().FileName;
    images.OutputFolder = folder.filePath(QStringLiteral("out"));
    const bool written = SaveDeckImages(deck, log, images).IsOk();
    lap(times.Images);
    spilledMegabytes = double(deck.CardStore().SpilledBytes()) / (1024.0 * 1024.0);
    return written;
}

void BM_ReferenceDeckWholeJob(benchmark::State& state) {
    const bool oneThread = state.range(0) == 1;
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int threadsBefore = pool.maxThreadCount();
    if (oneThread) pool.setMaxThreadCount(1);
    QTemporaryDir folder;
    WriteFiles(QDir(folder.path()));
    ApplyStoreBudget();
    ResetPeakMemory();
    const double cpuBefore = ProcessCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    TStepTimes times;
    double spilledMegabytes = 0;
    for (auto _ : state) {
        if (!RunJob(QDir(folder.path()), state.range(1) == 1, oneThread, times, spilledMegabytes)) {
            state.SkipWithError("the reference deck did not validate, build or write");
            break;
        }
    }
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpuSeconds = ProcessCpuSeconds() - cpuBefore;
    const double cards = double(CardCount) * double(state.iterations());
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cards"] = CardCount;
    state.counters["wall_s"] = wallSeconds / runs;
    state.counters["cpu_ms_per_card"] = cards > 0 ? cpuSeconds * 1000.0 / cards : 0;
    state.counters["cores_used"] = wallSeconds > 0 ? cpuSeconds / wallSeconds : 0;
    state.counters["peak_mb"] = PeakMegabytes();
    state.counters["validate_s"] = times.Validate / runs;
    state.counters["build_pdf_s"] = times.BuildAndPdf / runs;
    state.counters["build_cores"] = times.BuildAndPdf > 0 ? times.BuildCpu / times.BuildAndPdf : 0;
    state.counters["images_s"] = times.Images / runs;
    state.counters["store_spilled_mb"] = spilledMegabytes;
    pool.setMaxThreadCount(threadsBefore);
}
// The reference deck's script with a THREADS line.
QString ThreadedScript(int threads) {
    return QStringLiteral("THREADS=%1\n").arg(threads) + QString::fromLatin1(ReferenceScript);
}

// The load of the machine, which others share: the average number of runnable processes over the
// last minute.
double LoadAverage() {
    QFile loadavg(QStringLiteral("/proc/loadavg"));
    if (!loadavg.open(QIODevice::ReadOnly)) return 0;
    return loadavg.readAll().split(' ').value(0).toDouble();
}

double ChildrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec) + double(usage.ru_utime.tv_usec) / 1e6 + double(usage.ru_stime.tv_sec) +
           double(usage.ru_stime.tv_usec) / 1e6;
}

// Validates, builds and writes the PNG files of the script in the folder into the output folder,
// THREADS children running the program; the wall-clock seconds, or a negative value on failure.
double BuildAndWritePngs(const QDir& folder, const QString& script, const QString& outputFolder) {
    QElapsedTimer clock;
    clock.start();
    TReferenceJob job(folder);
    job.Settings.SetChildProgram(QStringLiteral(TAVOMIR_EXECUTABLE));
    TDeck& deck = job.Deck;
    TLog& log = job.Log;
    TEngine& engine = job.Engine;
    if (!job.Validate(script)) return -1;
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, log);
    TBuildDriver driver(engine, engine.Log(), executors, steps);
    KeepPngRowsDuringBuild(deck);
    driver.BuildDeck(deck, job.Roles);
    if (!deck.Document().Built || driver.WasCancelled()) return -1;
    TDeckImagesRequest images;
    images.Path = deck.Document().FileName;
    images.OutputFolder = outputFolder;
    if (!SaveDeckImages(deck, log, images).IsOk()) return -1;
    return double(clock.nsecsElapsed()) / 1e9;
}

// Whether every file of the first folder is in the second, byte for byte, and they hold as many.
bool SameFiles(const QDir& expected, const QDir& actual) {
    const QStringList names = expected.entryList(QDir::Files, QDir::Name);
    if (names.isEmpty() || names != actual.entryList(QDir::Files, QDir::Name)) return false;
    for (const QString& name : names) {
        QFile one(expected.filePath(name));
        QFile other(actual.filePath(name));
        if (!one.open(QIODevice::ReadOnly) || !other.open(QIODevice::ReadOnly) || one.readAll() != other.readAll())
            return false;
    }
    return true;
}

// The whole job (validation, build with the PDF of SAVEPDF, one PNG a card) in one process with
// its card workers, then with THREADS=8 child copies of the program, in the same run: both wall
// times, their ratio (the child copies should take at most 1.5 times as long), the processor
// time of each way (the parent's and its children's together for the child copies) and the
// machine's load before and after. The PNG files of the two must be the same byte for byte.
void BM_ReferenceDeckChildCopies(benchmark::State& state) {
    QTemporaryDir folder;
    const QDir root(folder.path());
    WriteFiles(root);
    ApplyStoreBudget();
    const double loadBefore = LoadAverage();
    double oneProcess = 0, childCopies = 0, oneProcessCpu = 0, parentCpu = 0, childrenCpu = 0;
    for (auto _ : state) {
        const double oneProcessCpuBefore = ProcessCpuSeconds();
        oneProcess = BuildAndWritePngs(root, ThreadedScript(1), root.filePath(QStringLiteral("one")));
        oneProcessCpu = ProcessCpuSeconds() - oneProcessCpuBefore;
        const double parentCpuBefore = ProcessCpuSeconds();
        const double childrenCpuBefore = ChildrenCpuSeconds();
        childCopies = BuildAndWritePngs(root, ThreadedScript(8), root.filePath(QStringLiteral("children")));
        childrenCpu = ChildrenCpuSeconds() - childrenCpuBefore;
        parentCpu = ProcessCpuSeconds() - parentCpuBefore;
        if (oneProcess < 0 || childCopies < 0) {
            state.SkipWithError("the reference deck did not validate, build or write");
            break;
        }
        if (!SameFiles(QDir(root.filePath(QStringLiteral("one"))), QDir(root.filePath(QStringLiteral("children"))))) {
            state.SkipWithError("the child copies wrote other PNG files than one process");
            break;
        }
    }
    state.counters["cards"] = CardCount;
    state.counters["one_process_s"] = oneProcess;
    state.counters["child_copies_s"] = childCopies;
    state.counters["ratio"] = oneProcess > 0 ? childCopies / oneProcess : 0;
    state.counters["children_cpu_s"] = childrenCpu;
    // On a busy machine the wall times follow the load; the processor time of each way does not.
    state.counters["one_process_cpu_s"] = oneProcessCpu;
    state.counters["child_copies_cpu_s"] = parentCpu + childrenCpu;
    state.counters["cpu_ratio"] = oneProcessCpu > 0 ? (parentCpu + childrenCpu) / oneProcessCpu : 0;
    state.counters["load_before"] = loadBefore;
    state.counters["load_after"] = LoadAverage();
}
BENCHMARK(BM_ReferenceDeckChildCopies)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);

// First argument 0: Qt's worker threads on every core; 1: on one. Second argument 1: each
// card's PNG rows are made while the deck is built and serve the PDF and the PNG files; 0: they
// are not, so the PDF compresses every card on the main thread and the PNG files take its rows.
BENCHMARK(BM_ReferenceDeckWholeJob)
    ->ArgsProduct({{0, 1}, {1, 0}})
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
