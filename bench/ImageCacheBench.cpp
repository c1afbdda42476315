// What the deck's image cache saves: loading a card-back picture of 709 x 1063 pixels from the
// cache against decoding its PNG file again, as every card of a build would without the cache.
#include <benchmark/benchmark.h>

#include "deck/TDeck.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

// A picture with enough detail that its PNG does not shrink to nothing.
QString WriteCardBack(const QTemporaryDir& folder) {
    QImage picture(709, 1063, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] = qRgb((x * 7 + y) % 256, (y * 3) % 256, (x ^ y) % 256);
    }
    const QString fileName = folder.filePath(QStringLiteral("back.png"));
    picture.save(fileName);
    return fileName;
}

void BM_LoadCachedPicture(benchmark::State& state) {
    QTemporaryDir folder;
    const QString fileName = WriteCardBack(folder);
    tavomir::TDeck deck;
    deck.LoadCachedBitmap(fileName, 0, 0);
    for (auto _ : state) {
        QImage card = deck.LoadCachedBitmap(fileName, 0, 0);
        card.setPixel(0, 0, 0);  // a card draws on its copy
        benchmark::DoNotOptimize(card.constBits());
    }
    state.counters["entries"] = double(deck.ImageCache().Count());
}
BENCHMARK(BM_LoadCachedPicture)->Unit(benchmark::kMicrosecond);

void BM_DecodePictureEachCard(benchmark::State& state) {
    QTemporaryDir folder;
    const QString fileName = WriteCardBack(folder);
    for (auto _ : state) {
        QImage card = QImage(fileName).convertToFormat(QImage::Format_RGB32);
        card.setPixel(0, 0, 0);
        benchmark::DoNotOptimize(card.constBits());
    }
}
BENCHMARK(BM_DecodePictureEachCard)->Unit(benchmark::kMicrosecond);

}  // namespace
