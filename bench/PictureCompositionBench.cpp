// Composing a picture onto a card, the work every IMAGE, ICON and text line ends in: a 600 x 400
// picture with an alpha channel stretched onto a 709 x 1063 card, in plain alpha blending and in
// a blend mode, and with each stretch filter.
#include <benchmark/benchmark.h>

#include <QImage>

#include "render/DrawGraphicTransformed.h"

namespace {

QImage PictureWithAlpha() {
    QImage picture(600, 400, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] = qRgba((x * 7 + y) % 256, (y * 3) % 256, (x ^ y) % 256, (x + y) % 256);
    }
    return picture;
}

QImage Card() {
    QImage card(709, 1063, QImage::Format_RGB32);
    card.fill(qRgb(240, 230, 200));
    return card;
}

// Arguments: blend mode, stretch filter.
void BM_ComposePictureOnCard(benchmark::State& state) {
    const QImage picture = PictureWithAlpha();
    QImage card = Card();
    tavomir::TPictureDrawing drawing;
    drawing.BlendMode = std::uint8_t(state.range(0));
    drawing.StretchFilter = std::uint8_t(state.range(1));
    drawing.Params.Alpha = 200;
    for (auto _ : state) {
        tavomir::DrawBitmap32Transformed(card, picture, picture.rect(), card.rect(), drawing);
        benchmark::DoNotOptimize(card.constBits());
    }
    state.counters["pixels/s"] = benchmark::Counter(double(card.width()) * card.height(), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ComposePictureOnCard)
    ->ArgNames({"blend", "filter"})
    ->Args({0, 2})
    ->Args({14, 2})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({1, 5})
    ->Unit(benchmark::kMillisecond);

// The build's own use: a card drawn at OVERSAMPLE 2 shrunk to its stored size.
void BM_ShrinkOversampledCard(benchmark::State& state) {
    QImage drawn(1418, 2126, QImage::Format_RGB32);
    drawn.fill(qRgb(10, 20, 30));
    QImage stored(709, 1063, QImage::Format_RGB32);
    const tavomir::TPictureDrawing drawing;
    for (auto _ : state) {
        tavomir::DrawGraphicTransformed(stored, drawn, drawn.rect(), stored.rect(), drawing);
        benchmark::DoNotOptimize(stored.constBits());
    }
}
BENCHMARK(BM_ShrinkOversampledCard)->Unit(benchmark::kMillisecond);

}  // namespace
