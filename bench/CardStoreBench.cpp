// What the card store costs: storing and reading back 1,000 cards of 709 x 1063 pixels (6 x 9 cm
// at 300 DPI) with flat colours, text and one photo-like noisy area, in time per card, bytes per
// card and resident memory, in memory, in the embedded database and in memory with a budget that
// sends every card to the spill file; drawing one such card is measured beside it for scale.
#include <benchmark/benchmark.h>

#include "deck/store/CardImageCodec.h"
#include "deck/store/TDMData.h"

#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int DistinctCards = 16;
// The smoke run under CTest only checks that the benchmark works.
const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 20 : 1000;

void DrawPhotoArea(QImage& card, QRect area, int seed) {
    QRandomGenerator random{quint32(seed)};
    auto clamp = [](int value) { return qBound(0, value, 255); };
    for (int y = 0; y < area.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(card.scanLine(area.top() + y));
        for (int x = 0; x < area.width(); ++x) {
            const int noise = random.bounded(-12, 13);
            const int red = x * 255 / area.width() + noise;
            const int green = y * 255 / area.height() + noise;
            const int blue = 128 + int(60 * std::sin((x + y + seed) / 40.0)) + noise;
            line[area.left() + x] = qRgb(clamp(red), clamp(green), clamp(blue));
        }
    }
}

QImage DrawCard(int number) {
    QImage card(709, 1063, QImage::Format_ARGB32);
    card.setDotsPerMeterX(11811);
    card.setDotsPerMeterY(11811);
    card.fill(QColor::fromHsv(number * 37 % 360, 60, 230));
    QPainter painter(&card);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 8));
    painter.drawRoundedRect(10, 10, 689, 1043, 30, 30);
    painter.fillRect(40, 60, 629, 80, QColor(40, 40, 120));
    painter.setPen(Qt::white);
    painter.setFont(QFont("DejaVu Sans", 28));
    painter.drawText(QRect(40, 60, 629, 80), Qt::AlignCenter, QStringLiteral("Card number %1").arg(number));
    DrawPhotoArea(card, QRect(60, 170, 589, 420), number);
    painter.setPen(Qt::black);
    painter.setFont(QFont("DejaVu Sans", 14));
    painter.drawText(QRect(60, 620, 589, 380), Qt::TextWordWrap,
                     QStringLiteral("When this card enters play, draw two cards and discard one. ").repeated(6));
    painter.setBrush(QColor(200, 30, 30));
    painter.drawEllipse(QPoint(600, 980), 50, 50);
    return card;
}

const std::vector<QImage>& SampleCards() {
    static const std::vector<QImage> cards = [] {
        std::vector<QImage> list;
        for (int number = 1; number <= DistinctCards; ++number) list.push_back(DrawCard(number));
        return list;
    }();
    return cards;
}

long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

struct TTimes {
    double Store = 0;
    double Fetch = 0;
};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Writes every card as the build does (append, edit, image, post) and reads each back as the
// preview does (locate, picture).
TTimes StoreAndFetch(tavomir::TDMData& store) {
    const std::vector<QImage>& cards = SampleCards();
    TTimes times;
    auto start = std::chrono::steady_clock::now();
    const bool kept = store.PrepareBuildTable(false, false);
    for (int number = 1; number <= CardCount; ++number)
        store.StoreCardImage(number, cards[std::size_t(number % DistinctCards)], {}, kept);
    store.FinishBuildTable(false);
    times.Store = MillisecondsSince(start);
    start = std::chrono::steady_clock::now();
    for (int number = 1; number <= CardCount; ++number) {
        store.LocateCard(number);
        benchmark::DoNotOptimize(store.GetCardImage());
    }
    times.Fetch = MillisecondsSince(start);
    return times;
}

void Report(benchmark::State& state, TTimes times, const tavomir::TDMData& store, long residentGrowth) {
    state.counters["store_ms_per_card"] = times.Store / CardCount;
    state.counters["fetch_ms_per_card"] = times.Fetch / CardCount;
    state.counters["bytes_per_card"] = double(store.StoredBytes()) / CardCount;
    state.counters["spilled_bytes_per_card"] = double(store.SpilledBytes()) / CardCount;
    state.counters["resident_MB"] = double(ResidentKilobytes()) / 1024;
    state.counters["resident_growth_MB"] = double(residentGrowth) / 1024;
}

// Storage 1 keeps the cards in memory up to the megabytes of the second argument and spills the
// others, storage 0 keeps them in the embedded database file.
void BM_CardStore(benchmark::State& state) {
    SampleCards();
    QTemporaryDir folder;
    for (auto _ : state) {
        const long before = ResidentKilobytes();
        tavomir::TDMData store(1, {int(state.range(0)), true, folder.path(), int(state.range(1)), folder.path()},
                               QString());
        const TTimes times = StoreAndFetch(store);
        Report(state, times, store, ResidentKilobytes() - before);
    }
}
BENCHMARK(BM_CardStore)
    ->ArgNames({"storage", "memory_mb"})
    ->Args({1, 256})
    ->Args({0, 256})
    ->Args({1, 0})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The compression alone, on memory already in use: what a card costs apart from the first touch
// of the memory that holds it.
void BM_EncodeCardImage(benchmark::State& state) {
    const QImage& card = SampleCards().front();
    for (auto _ : state) benchmark::DoNotOptimize(tavomir::EncodeCardImage(card));
}
BENCHMARK(BM_EncodeCardImage)->Unit(benchmark::kMillisecond);

void BM_DecodeCardImage(benchmark::State& state) {
    const QByteArray bytes = tavomir::EncodeCardImage(SampleCards().front());
    for (auto _ : state) benchmark::DoNotOptimize(tavomir::DecodeCardImage(bytes));
}
BENCHMARK(BM_DecodeCardImage)->Unit(benchmark::kMillisecond);

void BM_DrawOneCard(benchmark::State& state) {
    int number = 0;
    for (auto _ : state) benchmark::DoNotOptimize(DrawCard(++number));
}
BENCHMARK(BM_DrawOneCard)->Unit(benchmark::kMillisecond);

}  // namespace
