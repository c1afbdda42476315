// VORONOI.
#include "render/VoronoiExecutor.h"

#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardFrames.h"
#include "deck/TDeck.h"

namespace tavomir {

namespace {

constexpr int FramesIndex = 5;
constexpr int FlagsIndex = 6;
constexpr int SeparationIndex = 7;

// The area's left, top and first column and row after it, in pixels.
TRectLTRB ReadArea(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    // Card 0 stands for the canvas, and each of the four parsers is told so.
    const bool canvas = call.Card == 0;
    const int correction = call.State.Drawing.Correction ? 1 : 0;
    const int left = ParsePosX(deck.Geometry(), call.State, parameters.ForCard(1), canvas);
    const int top = ParsePosY(deck.Geometry(), call.State, parameters.ForCard(2), canvas);
    const int width = ParseWidth(deck.Geometry(), call.State, parameters.ForCard(3), canvas) + correction;
    const int height = ParseHeight(deck.Geometry(), call.State, parameters.ForCard(4), canvas) + correction;
    // Right and bottom are exclusive: left 10 and width 100 give 110, so columns 10 to 109 are
    // painted; with the correction, 111 and one column more.
    return {left, top, left + width, top + height};
}

// Less than a whole pixel leaves no gap at all.
double ReadSeparation(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const QString text = parameters.ForCard(SeparationIndex).trimmed();
    if (text.isEmpty()) return 0;
    const int separation = ParseWidth(call.Deck.Geometry(), call.State, text, call.Card == 0);
    // Negative lengths become 0 too, which the painter takes as no separation test at all.
    return separation < 1 ? 0 : separation;
}

}  // namespace

// Matches capitals only, so the caller passes upper-case text. An empty text gives the Euclidean
// metric, plain colours and each cell's own farthest pixel as extent.
TVoronoiStyle VoronoiStyleOfFlags(const QString& flags) {
    TVoronoiStyle style;
    if (flags.contains(u'E')) style.Metric = 0;
    // Later tests overwrite earlier ones, so "KM" and "MK" both end at metric 2.
    if (flags.contains(u'M')) style.Metric = 1;
    if (flags.contains(u'K')) style.Metric = 2;
    const bool blendRgb = flags.contains(u'R'), blendHsv = flags.contains(u'H');
    style.PlainColor = !blendRgb && !blendHsv;
    // "RH" therefore blends in hue, saturation and value; with neither letter the value goes
    // unread, as plain cells are not blended.
    style.BlendRgb = !blendHsv;
    style.AreaExtent = !flags.contains(u'D');
    style.GlobalExtent = flags.contains(u'G');
    return style;
}

bool ExecVoronoi(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    // Leaves before any of the run's state is changed.
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    call.State.Carried.Layer.LayerDrawn = true;
    const TRectLTRB area = ReadArea(call, parameters);
    TVoronoiStyle style;
    if (parameters.Has(FlagsIndex))
        style = VoronoiStyleOfFlags(call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(),
                                                                               QStringLiteral("VORONOI")));
    TKeyedList<TVoroSeed> seeds =
        MakeVoronoiSeeds(deck.Geometry(), call.State, parameters.Raw(FramesIndex).trimmed().toUpper());
    // Must follow the flags, whose result replaces the whole style and would reset the separation
    // to 0.
    style.Separation = ReadSeparation(call, parameters);
    // Without a target nothing is painted, but the layer mark and the rectangle are still
    // recorded.
    if (call.Target) DrawVoronoi(*call.Target, area, seeds, style);
    // Records the area as given; only the painter clips it to the bitmap.
    RecordObjectRect(deck.Geometry(), call.State, area.Left, area.Top, area.Right, area.Bottom);
    return true;
}

void RegisterVoronoiExecutor(TDirectiveExecutors& executors) { executors.Register(u"VORONOI", ExecVoronoi); }

}  // namespace tavomir
