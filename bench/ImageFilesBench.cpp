// What writing one card costs in each image format: a card of 744 x 1039 pixels (6.3 x 8.8 cm at
// 300 DPI) encoded and written as SAVE writes it, and Qt's zlib-based PNG writer beside ours.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QTemporaryDir>

#include "output/ImageFileWriter.h"
#include "platform/PngWriter.h"

namespace {

constexpr int CardWidth = 744;
constexpr int CardHeight = 1039;

// Flat colour areas with a gradient and some fine detail, as cards tend to be.
QImage CardPicture() {
    QImage picture(CardWidth, CardHeight, QImage::Format_ARGB32);
    for (int y = 0; y < CardHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < CardWidth; ++x) {
            const bool frame = x < 40 || y < 40 || x >= CardWidth - 40 || y >= CardHeight - 40;
            const bool detail = y > 600 && ((x / 3 + y / 5) % 7 == 0);
            line[x] = frame ? qRgb(120, 30, 30) : detail ? qRgb(20, 20, 20) : qRgb(240 - y / 8, 230, 200 + x / 10);
        }
    }
    return picture;
}

// The format's file name ending, by the benchmark's argument.
const char* const Endings[] = {".png", ".bmp", ".jpg", ".tif", ".gif"};

void BM_WriteCard(benchmark::State& state) {
    QTemporaryDir folder;
    const QImage card = CardPicture();
    const QString fileName = folder.filePath(QStringLiteral("card") + QLatin1String(Endings[state.range(0)]));
    tavomir::TImageFileSettings settings;
    settings.Png.Level = 6;
    settings.TiffCmyk = state.range(1) != 0;
    for (auto _ : state) benchmark::DoNotOptimize(bool(tavomir::WriteImageFile(card, fileName, settings)));
    state.SetLabel(QString::fromLatin1(Endings[state.range(0)]).mid(1).toStdString() + (settings.TiffCmyk ? " cmyk" : ""));
}
BENCHMARK(BM_WriteCard)->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({3, 0})->Args({3, 1})->Args({4, 0})->Unit(benchmark::kMillisecond);

void BM_EncodePngLevel(benchmark::State& state) {
    const QImage card = CardPicture();
    tavomir::TPngOptions options;
    options.Level = int(state.range(0));
    qsizetype size = 0;
    for (auto _ : state) size = tavomir::EncodePng(card, options).File.size();
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_EncodePngLevel)->Arg(1)->Arg(6)->Arg(9)->Unit(benchmark::kMillisecond);

// The same card through Qt's PNG writer, which compresses with zlib.
void BM_EncodePngWithQt(benchmark::State& state) {
    const QImage card = CardPicture().convertToFormat(QImage::Format_RGB32);
    qsizetype size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        card.save(&buffer, "PNG", 40);  // Qt's quality 40 is zlib's level 6
        size = bytes.size();
    }
    state.counters["bytes"] = double(size);
}
BENCHMARK(BM_EncodePngWithQt)->Unit(benchmark::kMillisecond);

}  // namespace
