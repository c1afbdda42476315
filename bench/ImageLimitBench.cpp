// What IMAGELIMIT's search costs on a card of 6 x 9 cm at 300 DPI (709 x 1063 pixels): a white card
// with an antialiased emblem in its middle, so that most rows hold nothing but the background and
// the emblem's edges hold many near-white shades. The yardstick, in the same run, is a plain copy
// of the bitmap. The search should cost no more than three copies with threshold 0, and no more
// than ten with threshold 10, where the near shades are measured in L*a*b*.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "geometry/PixelSearches.h"

namespace {

using namespace tavomir;

constexpr int CardWidth = 709;
constexpr int CardHeight = 1063;

QImage EmblemCard() {
    QImage card(CardWidth, CardHeight, QImage::Format_RGB32);
    card.fill(Qt::white);
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 60, 120), 6));
    painter.setBrush(QColor(200, 210, 235));
    painter.drawEllipse(QRectF(230.5, 400.5, 250, 250));
    painter.setPen(QPen(QColor(120, 30, 30), 3));
    painter.drawLine(QPointF(260.3, 520.7), QPointF(450.6, 540.2));
    return card;
}

void BM_CopyOfTheCardBitmap(benchmark::State& state) {
    const QImage card = EmblemCard();
    for (auto _ : state) {
        QImage copy = card.copy();
        benchmark::DoNotOptimize(copy.bits());
    }
}
BENCHMARK(BM_CopyOfTheCardBitmap)->Unit(benchmark::kMicrosecond);

// Argument: the threshold.
void BM_ImageLimitOnTheCard(benchmark::State& state) {
    const QImage card = EmblemCard();
    const int threshold = int(state.range(0));
    for (auto _ : state) {
        const TRectLTRB bounds = FindContentBoundsByLab(card, 0, 0, CardWidth, CardHeight, 0xFFFFFF, threshold);
        benchmark::DoNotOptimize(bounds);
    }
}
BENCHMARK(BM_ImageLimitOnTheCard)->ArgName("threshold")->Arg(0)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
