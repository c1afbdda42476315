// What the settings file costs at the start of the program: the settings module reading its keys
// from files of 25,000 to 200,000 keys, which grows in step with the keys (one read of the file,
// not one a key); and a file past the size bound, 63 MB of line ends, refused before it is read.
// Each round dates the file anew, so that every start reads it from disk as a new run would.
#include <benchmark/benchmark.h>

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

#include "deck/TDMBase.h"
#include "platform/SettingsFile.h"

namespace {

void WriteSettingsFile(const QByteArray& bytes) {
    QFile file(tavomir::SettingsFileName());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// A modification time of its own for each round, an hour or more back.
void DateSettingsFile(long round) {
    const timespec times[2] = {{0, UTIME_OMIT}, {std::time(nullptr) - 3600 - round, 0}};
    utimensat(AT_FDCWD, QFile::encodeName(tavomir::SettingsFileName()).constData(), times, 0);
}

void StartSettingsModule(benchmark::State& state) {
    long round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DateSettingsFile(++round);
        state.ResumeTiming();
        tavomir::TDMBase base;
        base.SetNoIniSave(true);
        benchmark::DoNotOptimize(base.AutoSave());
    }
    QFile::remove(tavomir::SettingsFileName());
}

void BM_SettingsModuleStart(benchmark::State& state) {
    QByteArray bytes = "[main]\nautosave=0\n";
    for (qint64 key = 0; key < state.range(0); ++key) bytes += "setting" + QByteArray::number(key) + "=value\n";
    WriteSettingsFile(bytes);
    state.counters["bytes"] = double(bytes.size());
    StartSettingsModule(state);
}
BENCHMARK(BM_SettingsModuleStart)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

void BM_SettingsModuleStartPastTheBound(benchmark::State& state) {
    WriteSettingsFile("[main]\n" + QByteArray(qsizetype(63) << 20, '\n'));
    StartSettingsModule(state);
}
BENCHMARK(BM_SettingsModuleStartPastTheBound)->Unit(benchmark::kMillisecond);

}  // namespace
