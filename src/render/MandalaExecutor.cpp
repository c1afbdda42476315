// MANDALA.
#include "render/MandalaExecutor.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "render/TExecutorParameters.h"
#include "render/TMandala.h"
#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/ScriptLimits.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "vocabulary/Sequences.h"

namespace tavomir {

namespace {

// Turns a MANDALA line into settings, checks them against the script's budgets and lets TMandala
// draw the ornament with the run's random generator. ExecMandala reads the area first, because its
// width supplies the default step lengths, then ReadSettings fetches the remaining values through
// TMandalaValues. MandalaOverBudget judges the finished settings before any drawing starts; its
// text, when not empty, is the reason the line is refused. An accepted line records its area even
// when there is no target to draw on.
constexpr int StrokesIndex = 5;
constexpr int TurnsIndex = 6;
constexpr int StepsIndex = 7;
constexpr int MinWidthIndex = 8;
constexpr int MaxWidthIndex = 9;
constexpr int MinLengthIndex = 10;
constexpr int MaxLengthIndex = 11;
constexpr int ColorsIndex = 12;
constexpr int RedIndex = 13;
constexpr int GreenIndex = 14;
constexpr int BlueIndex = 15;

// The widths are read only from ten parameters on, the lengths from twelve.
constexpr int WidthsCount = 10;
// Both counts include the range, so each is the index of the pair's second value plus one. A line
// that stops at the minimum length has 11 parameters and takes the fallback for both lengths.
constexpr int LengthsCount = 12;

constexpr int ColorTextSize = 7;

// MANDALA's values after the area: every one has its braces expanded first; the counts then take
// the card's element and their braces once more, the sizes and colours only the element, and the
// colour steps stay as they are.
class TMandalaValues {
public:
    TMandalaValues(const TExecutorCall& call, const TExecutorParameters& parameters)
        : FCall(call), FParameters(parameters) {}

    QString Expanded(int index) const { return ExpandCardBraces(FCall.State, FParameters.Raw(index)); }
    // Expanding the braces before the sequence lets a list that comes out of a brace expression
    // still be resolved for this card.
    QString Element(int index) const {
        return ExpandSequence(FParameters.Range(), Expanded(index), FCall.Card, FParameters.ByCardNumber());
    }
    // Zero and negative numbers are passed on as written; only a text that is no whole number,
    // such as an empty one or "8.5", takes the fallback.
    int Count(int index, int fallback) const {
        return IntegerOr(ExpandCardBraces(FCall.State, Element(index)), fallback);
    }
    // No card element is taken here, so a list of steps is no whole number and ends as -1, the
    // value for a random step.
    int ColorStep(int index) const { return IntegerOr(Expanded(index), -1); }
    // A length in pixels when the line has enough parameters and this one is not empty.
    int Length(int index, int enough, int fallback) const {
        if (FParameters.Count() < enough) return fallback;
        const QString text = Element(index);
        // Blanks alone count as empty and take the fallback without reaching ParseWidth.
        return text.trimmed().isEmpty() ? fallback
                                        : ParseWidth(FCall.Deck.Geometry(), FCall.State, text, FCall.Card == 0);
    }

private:
    // toInt also fails on a number too large for an int, so that takes the fallback as well.
    static int IntegerOr(const QString& text, int fallback) {
        bool isInteger = false;
        const int value = text.trimmed().toInt(&isInteger);
        return isInteger ? value : fallback;
    }

    // Both are references, so a TMandalaValues must not outlive the call and the parameters it was
    // made from; ReadSettings keeps it as a local.
    const TExecutorCall& FCall;
    const TExecutorParameters& FParameters;
};

TMandalaSettings ReadSettings(const TExecutorCall& call, const TExecutorParameters& parameters, int areaWidth) {
    const TMandalaValues values(call, parameters);
    TMandalaSettings settings;
    settings.Strokes = values.Count(StrokesIndex, 8);
    settings.MaxSymmetry = values.Count(TurnsIndex, 16);
    settings.Steps = values.Count(StepsIndex, 32);
    settings.MinWidth = values.Length(MinWidthIndex, WidthsCount, 1);
    settings.MaxWidth = values.Length(MaxWidthIndex, WidthsCount, 5);
    // Whole-number division: a width of 250 gives steps of 25 to 50 pixels, a width of 7 gives 0
    // to 1.
    settings.MinStep = values.Length(MinLengthIndex, LengthsCount, areaWidth / 10);
    settings.MaxStep = values.Length(MaxLengthIndex, LengthsCount, areaWidth / 5);
    settings.Colors = ReadMandalaColors(call.State.Carried.Colors, values.Element(ColorsIndex));
    settings.RedStep = values.ColorStep(RedIndex);
    settings.GreenStep = values.ColorStep(GreenIndex);
    settings.BlueStep = values.ColorStep(BlueIndex);
    return settings;
}

// Empty when the line's work is within the budgets, else which value passed which budget.
QString MandalaOverBudget(const TMandalaSettings& settings) {
    // The lengths are checked before the curves are counted, since the pen widths enter that
    // product. Each is widened to 64 bits before std::abs because the lowest int has no positive
    // counterpart in an int.
    for (const int length : {settings.MinWidth, settings.MaxWidth, settings.MinStep, settings.MaxStep})
        if (std::abs(std::int64_t(length)) > ScriptLimits::MaxMandalaLength)
            return QStringLiteral("MANDALA length <%1> over the %2 pixels allowed").arg(length).arg(ScriptLimits::MaxMandalaLength);
    // Counted as drawn, not as written: 100 strokes cost the same as TMandala::MaxStrokes.
    const std::int64_t glyphs = std::clamp(settings.Strokes, 0, TMandala::MaxStrokes);
    const std::int64_t widths = std::max(settings.MinWidth, settings.MaxWidth) + 1;
    // With the defaults this is 8 glyphs x 32 steps x 6 widths x 16 angles = 24576 curves.
    // Negative steps count as none, and a symmetry below 1 counts as one angle.
    const std::int64_t curves = glyphs * std::max(settings.Steps, 0) * widths * std::max(settings.MaxSymmetry, 1);
    if (curves > ScriptLimits::MaxMandalaCurves)
        return QStringLiteral("MANDALA of %1 glyphs, %2 segments, %3 pen widths and %4 angles draws %5 curves, over the %6 allowed")
            .arg(glyphs)
            .arg(settings.Steps)
            .arg(widths)
            .arg(settings.MaxSymmetry)
            .arg(curves)
            .arg(ScriptLimits::MaxMandalaCurves);
    return {};
}

}  // namespace

std::vector<TColor> ReadMandalaColors(TDeckColors& parser, const QString& text) {
    std::vector<TColor> colors;
    const qsizetype count = text.count(u'#');
    // The stride is fixed, so the colours must follow each other without separators:
    // "#FF0000#00FF00" is read at 0 and 7, while a comma between them would shift the second slice
    // to ",#00FF0".
    for (qsizetype index = 0; index < count; ++index)
        colors.push_back(parser.ParseColor(text.mid(index * ColorTextSize, ColorTextSize)));
    return colors;
}

bool ExecMandala(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    // Set before the values are read, so even a line refused below marks the open layer as drawn.
    call.State.Carried.Layer.LayerDrawn = true;
    const bool canvas = call.Card == 0;
    const int left = ParsePosX(deck.Geometry(), call.State, parameters.ForCard(1), canvas);
    const int top = ParsePosY(deck.Geometry(), call.State, parameters.ForCard(2), canvas);
    const int width = ParseWidth(deck.Geometry(), call.State, parameters.ForCard(3), canvas);
    const int height = ParseHeight(deck.Geometry(), call.State, parameters.ForCard(4), canvas);
    const TMandalaSettings settings = ReadSettings(call, parameters, width);
    // A refused line returns true, as false is kept for cards outside the range, and it leaves
    // before the area is recorded.
    if (const QString refused = MandalaOverBudget(settings); !refused.isEmpty()) {
        call.Result.RefuseLine(call.Log, refused, deck.GetLineRef(call.LineIndex));
        return true;
    }
    if (call.Target) {
        // The extra pixel widens only the area drawn into; the rectangle recorded below keeps the
        // plain width and height.
        const int correction = call.State.Drawing.Correction ? 1 : 0;
        TMandala mandala(*call.Target, left, top, width + correction, height + correction);
        mandala.Draw(settings, call.State.Carried.Run.Random);
    }
    RecordObjectRect(deck.Geometry(), call.State, left, top, left + width, top + height);
    return true;
}

void RegisterMandalaExecutor(TDirectiveExecutors& executors) { executors.Register(u"MANDALA", ExecMandala); }

}  // namespace tavomir
