// What a card change costs the visual editor: the objects of a 30-object block (shapes, texts and
// an image) whose pictures depend on the card drawn again for the new card, against the build of
// a card from the same lines in the same run. "editor_to_build" is the editor's time over the
// build's per card; it should stay at 3 or below. "every_object_to_build" is the same with every
// object drawn again, the most a change may cost.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "output/BuildServices.h"
#include "render/DirectiveExecutors.h"
#include "render/TBuildDriver.h"
#include "render/TBuildSteps.h"
#include "support/BuildBenchDeck.h"
#include "visual/TVisualEditorState.h"
#include "visual/TVisualRenderer.h"

namespace {

using namespace tavomir;

constexpr int CardCount = 2;
const QString DeckLines = QStringLiteral("CARDS=2\nCARDSIZE=6,9\nDPI=300");

// Ten rows of three objects: a shape, a text and a second shape; the last row's text is the image.
QStringList BlockLines(const QString& imageFile) {
    QStringList lines{QStringLiteral("FONT=DejaVu Sans,10,,#000000")};
    const QStringList shapes{"RECTANGLE", "CIRCLE", "ELLIPSE", "ROUNDRECT", "RHOMBUS"};
    for (int row = 0; row < 10; ++row) {
        const QString top = QString::number(row * 10);
        const QString shape = shapes[row % shapes.size()];
        lines.append(shape + QStringLiteral("=1-2,0%,") + top + QStringLiteral("%,30%,8%,#FF0000"));
        if (row < 9)
            lines.append(QStringLiteral("TEXT=1-2,\"Line %1 of the card\",35%,").arg(row) + top +
                         QStringLiteral("%,30%,8%,center"));
        else
            lines.append(QStringLiteral("IMAGE=1-2,\"") + imageFile + QStringLiteral("\",35%,") + top +
                         QStringLiteral("%,30%,8%"));
        lines.append(QStringLiteral("STAR=1-2,70%,") + top + QStringLiteral("%,25%,8%,#0000FF"));
    }
    return lines;
}

QString WriteImage(const QDir& folder) {
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(0xFF00A0FF);
    const QString file = folder.filePath(QStringLiteral("picture.png"));
    picture.save(file);
    return file;
}

// The editor's state on a validated deck, a hundred view pixels a cm, with the block read.
struct TEditorBench {
    explicit TEditorBench(const QStringList& block) {
        bench.Deck.UpdatePixelSizes();
        bench.Deck.ResetDrawingState();
        state.SetCardSizeCm(6, 9);
        state.SetCardSizePx(bench.Deck.Geometry().CardPixelWidth, bench.Deck.Geometry().CardPixelHeight);
        state.SetCardCount(CardCount);
        state.SetCurrentCard(1);
        state.SetCardArea(600, 900);
        state.LoadVisualBlock(block.join(u'\n'));
    }

    // What the editor does when the user goes to the other card.
    void ChangeCard() {
        state.SetCurrentCard(state.CurrentCard() == 1 ? 2 : 1);
        state.RenderDynamicObjects();
    }

    void DrawEveryObject() {
        for (const TVisualCommand& command : state.Commands())
            renderer.Objects().Render(*command.Object,
                                      state.ObjectToDirectiveLine(*command.Object, TDirectiveLineForm::Render()), false,
                                      false);
    }

    TBuildBenchDeck bench{DeckLines, {}};
    TVisualEditorState state{bench.Deck};
    TVisualRenderer renderer{state, bench.Log, &bench.Engine, bench.Roles};
};

void BM_VisualEditorCardChangeAgainstBuild(benchmark::State& state) {
    QTemporaryDir folder;
    const QStringList block = BlockLines(WriteImage(QDir(folder.path())));
    TEditorBench editor(block);
    TBuildBenchDeck build(DeckLines, block);
    if (!build.IsValid() || !editor.bench.IsValid() || editor.state.Commands().size() != 31) {
        state.SkipWithError("deck not valid or block not read");
        return;
    }
    TDirectiveExecutors executors;
    TBuildSteps steps;
    RegisterBuildServices(executors, steps, build.Log);
    const TBuildSteps noSteps;
    double editorSeconds = 0;
    double everyObjectSeconds = 0;
    double buildSeconds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        editor.ChangeCard();
        editorSeconds += double(clock.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        clock.start();
        editor.DrawEveryObject();
        everyObjectSeconds += double(clock.nsecsElapsed()) / 1e9;
        clock.start();
        TBuildDriver driver(build.Engine, build.Engine.Log(), executors, noSteps);
        driver.SetCardWorkers(1);
        driver.BuildDeck(build.Deck, build.Roles);
        buildSeconds += double(clock.nsecsElapsed()) / 1e9;
        state.ResumeTiming();
    }
    const double runs = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double buildPerCard = buildSeconds / runs / CardCount;
    state.counters["editor_ms"] = editorSeconds / runs * 1000.0;
    state.counters["build_card_ms"] = buildPerCard * 1000.0;
    state.counters["editor_to_build"] = buildPerCard > 0 ? editorSeconds / runs / buildPerCard : 0;
    state.counters["every_object_to_build"] = buildPerCard > 0 ? everyObjectSeconds / runs / buildPerCard : 0;
}
BENCHMARK(BM_VisualEditorCardChangeAgainstBuild)->Unit(benchmark::kMillisecond);

}  // namespace
