// VORONOI.
#include "render/VoronoiExecutor.h"

#include "render/TExecutorParameters.h"
#include "deck/TDeck.h"
#include "deck/CardFrames.h"

namespace tavomir {

namespace {

constexpr int FramesIndex = 5;
constexpr int FlagsIndex = 6;
constexpr int SeparationIndex = 7;

// The area's left, top and first column and row after it, in pixels.
TRectLTRB ReadArea(const TExecutorCall& call, const TExecutorParameters& parameters) {
    TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    const int correction = call.State.Drawing.Correction ? 1 : 0;
    const int left = deck.ParsePosX(parameters.ForCard(1), canvas);
    const int top = deck.ParsePosY(parameters.ForCard(2), canvas);
    const int width = deck.ParseWidth(parameters.ForCard(3), canvas) + correction;
    const int height = deck.ParseHeight(parameters.ForCard(4), canvas) + correction;
    return {left, top, left + width, top + height};
}

// Less than a whole pixel leaves no gap at all.
double ReadSeparation(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const QString text = parameters.ForCard(SeparationIndex).trimmed();
    if (text.isEmpty()) return 0;
    const int separation = call.Deck.ParseWidth(text, call.Card == 0);
    return separation < 1 ? 0 : separation;
}

}  // namespace

TVoronoiStyle VoronoiStyleOfFlags(const QString& flags) {
    TVoronoiStyle style;
    if (flags.contains(u'E')) style.Metric = 0;
    if (flags.contains(u'M')) style.Metric = 1;
    if (flags.contains(u'K')) style.Metric = 2;
    const bool blendRgb = flags.contains(u'R'), blendHsv = flags.contains(u'H');
    style.PlainColor = !blendRgb && !blendHsv;
    style.BlendRgb = !blendHsv;
    style.AreaExtent = !flags.contains(u'D');
    style.GlobalExtent = flags.contains(u'G');
    return style;
}

bool ExecVoronoi(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    deck.SetLayerDrawn(true);
    const TRectLTRB area = ReadArea(call, parameters);
    TVoronoiStyle style;
    if (parameters.Has(FlagsIndex))
        style = VoronoiStyleOfFlags(
            deck.OutputTables().MergeFlags(parameters.ForCard(FlagsIndex).toUpper(), QStringLiteral("VORONOI")));
    TKeyedList<TVoroSeed> seeds =
        MakeVoronoiSeeds(deck.Geometry(), call.State, parameters.Raw(FramesIndex).trimmed().toUpper());
    style.Separation = ReadSeparation(call, parameters);
    if (call.Target) DrawVoronoi(*call.Target, area, seeds, style);
    deck.RecordObjectRect(area.Left, area.Top, area.Right, area.Bottom);
    return true;
}

void RegisterVoronoiExecutor(TDirectiveExecutors& executors) { executors.Register(u"VORONOI", ExecVoronoi); }

}  // namespace tavomir
