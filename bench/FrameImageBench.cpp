// Cost of FRAMEIMAGE against the decoding of its map: a 3000 x 3000 map of two colours laid over a
// grid of 30 x 30 frames. The colour comparison of every pixel should cost no more than reading
// the PNG, so the whole call stays within twice the decoding measured in the same run.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "deck/TCardContext.h"
#include "deck/TCardResult.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "labels/TFunctionEvaluator.h"
#include "platform/ImageReaders.h"

using namespace tavomir;

namespace {

constexpr int MapSide = 3000;

// A black land of a disk and a bar on white, saved as PNG once for both benchmarks.
struct TMapFile {
    QTemporaryDir Folder;
    QString Path = Folder.filePath(QStringLiteral("map.png"));
    TMapFile() {
        QImage map(MapSide, MapSide, QImage::Format_RGB32);
        map.fill(Qt::white);
        QPainter painter(&map);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawEllipse(QRect(300, 300, 1800, 1800));
        painter.drawRect(QRect(2000, 100, 700, 2700));
        painter.end();
        map.save(Path, "PNG");
    }
};

const TMapFile& MapFile() {
    static const TMapFile file;
    return file;
}

}  // namespace

static void BM_DecodeMapPng(benchmark::State& state) {
    const QString path = MapFile().Path;
    for (auto _ : state) benchmark::DoNotOptimize(LoadImageFile(path).Picture.width());
}
BENCHMARK(BM_DecodeMapPng)->Unit(benchmark::kMillisecond);

// The whole call: the map read, then every pixel of every frame's box compared with black.
static void BM_FrameImageOverGrid(benchmark::State& state) {
    TLog log;
    TDeck deck;
    deck.ResetDeckSettings();
    deck.UpdatePixelSizes();
    TFunctionEvaluator engine(log);
    TCardResult result;
    const TCardContext card{deck, deck.CardState(), result};
    engine.EvaluateFrameFunctions(card, QStringLiteral("[cell]"), QStringLiteral("FRAMEBOX(0, 0, 30, 30, 1, 1)"));
    const QString call = QStringLiteral("FRAMEIMAGE(cell, ") + MapFile().Path + QStringLiteral(", #000000)");
    for (auto _ : state) {
        state.PauseTiming();
        deck.Frames().Clear();
        engine.EvaluateFrameFunctions(card, QStringLiteral("[cell]"), QStringLiteral("FRAMEBOX(0, 0, 30, 30, 1, 1)"));
        state.ResumeTiming();
        benchmark::DoNotOptimize(engine.EvaluateFrameFunctions(card, QStringLiteral("[land]"), call));
    }
}
BENCHMARK(BM_FrameImageOverGrid)->Unit(benchmark::kMillisecond);
