// What ICONS costs a card: 40 PNG icons (eight pictures with transparency, defined by ICON lines
// on every card) laid out over a whole 6.3 x 8.8 cm card at 300 DPI, beside the same pictures
// drawn into the same 1 cm cells by 40 IMAGE lines, built in the same run. ICONS should cost no
// more than the IMAGE lines: each picture is decoded once a build, and the layout is arithmetic.
// And the layout alone of one ICONS line of 25,000 to 100,000 keys on one card: its time should
// grow in step with the keys (it grew with their square: 5, 20 and 60 seconds).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QTemporaryDir>

#include "render/IconExecutors.h"
#include "render/ImageExecutors.h"
#include "support/BuildBenchDeck.h"

namespace {

using namespace tavomir;

const int CardCount = qEnvironmentVariableIsSet("TAVOMIR_BENCH_SMOKE") ? 2 : 20;
constexpr int IconCount = 40;
constexpr int PictureCount = 8;
// Six 1 cm cells a row from the card's top left, as ICONS lays them out with LEFT and TOP.
constexpr int CellsPerRow = 6;

// 96 x 96 pixels, a disc of the colour on a transparent ground.
QImage IconPicture(int number) {
    QImage picture(96, 96, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    const QRgb colour = qRgb(30 * number, 255 - 25 * number, (70 * number) % 256);
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x)
            if ((x - 48) * (x - 48) + (y - 48) * (y - 48) < 44 * 44) picture.setPixel(x, y, colour);
    return picture;
}

class TIconFiles {
public:
    TIconFiles() {
        for (int number = 0; number < PictureCount; ++number) IconPicture(number).save(File(number), "PNG");
    }
    QString File(int number) const { return Folder.filePath(QStringLiteral("icon%1.png").arg(number)); }
    static QString Key(int number) { return QString(QChar(u'A' + number)); }

    QTemporaryDir Folder;
};

QString DeckLines() { return QStringLiteral("CARDS=%1\nCARDSIZE=6.3,8.8\nDPI=300").arg(CardCount); }

QStringList IconsLines(const TIconFiles& files) {
    QStringList lines;
    QString keys;
    for (int number = 0; number < PictureCount; ++number)
        lines << QStringLiteral("ICON=1-999, %1, \"%2\"").arg(TIconFiles::Key(number), files.File(number));
    for (int icon = 0; icon < IconCount; ++icon) keys += TIconFiles::Key(icon % PictureCount);
    lines << QStringLiteral("ICONS=1-999, %1, 0, 0, 6.3, 8.8, 1, 1, , , LEFT, TOP").arg(keys);
    return lines;
}

QStringList ImageLines(const TIconFiles& files) {
    QStringList lines;
    for (int icon = 0; icon < IconCount; ++icon)
        lines << QStringLiteral("IMAGE=1-999, \"%1\", %2, %3, 1, 1")
                     .arg(files.File(icon % PictureCount))
                     .arg(icon % CellsPerRow)
                     .arg(icon / CellsPerRow);
    return lines;
}

// The pictures are written once a benchmark, before its timed builds.
void Build(benchmark::State& state, bool oneIconsLine) {
    const TIconFiles files;
    TBuildBenchDeck bench(DeckLines(), oneIconsLine ? IconsLines(files) : ImageLines(files));
    TDirectiveExecutors executors;
    RegisterImageExecutors(executors);
    RegisterIconExecutors(executors);
    const double cards = BuildEveryIteration(state, bench, executors, CardCount);
    state.counters["per_card"] = benchmark::Counter(cards, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_FortyIconsOneIconsLine(benchmark::State& state) { Build(state, true); }
BENCHMARK(BM_FortyIconsOneIconsLine)->Unit(benchmark::kMillisecond);

void BM_FortyIconsFortyImageLines(benchmark::State& state) { Build(state, false); }
BENCHMARK(BM_FortyIconsFortyImageLines)->Unit(benchmark::kMillisecond);

// Keys no ICON line defines take their cells and record their areas, and draw nothing.
void BM_LongKeyStringOneIconsLine(benchmark::State& state) {
    const QString keys(int(state.range(0)), u'A');
    TBuildBenchDeck bench(QStringLiteral("CARDS=1\nCARDSIZE=6,8\nDPI=150"),
                          {QStringLiteral("ICONS=1, %1, 0, 0, 6, 8, 0.1, 0.1").arg(keys)});
    TDirectiveExecutors executors;
    RegisterIconExecutors(executors);
    BuildEveryIteration(state, bench, executors, 1);
    state.counters["per_key"] = benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_LongKeyStringOneIconsLine)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
