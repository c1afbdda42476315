// The executors of the colour directives.
#include "render/ColorExecutors.h"

#include <array>
#include <optional>
#include <string_view>

#include "render/TExecutorParameters.h"
#include "deck/CardColors.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "vocabulary/ColorParser.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/TStringListD.h"

namespace tavomir {

namespace {

// GRADIENTS flag letters in rising precedence: a later letter of this row wins.
constexpr QStringView SectorRuleLetters = u"NFMAP";

void ApplyGradientFlags(TCardState& state, const QString& written) {
    const QString flags = state.Carried.OutputTables.MergeFlags(written.toUpper(), QStringLiteral("GRADIENTS"));
    // Runs from P down to N, so the first hit is the strongest letter. "NF" stores 1 and "FP"
    // stores 4; N stores 0, the value the rule has without a letter.
    for (qsizetype rule = SectorRuleLetters.size() - 1; rule >= 0; --rule)
        if (flags.contains(SectorRuleLetters[rule])) {
            state.Gradient.GradientSectorRule = static_cast<std::uint8_t>(rule);
            break;
        }
    // Drops the bands of earlier lines only: ExecGradients applies the flags before it adds the
    // bands of its own line.
    if (flags.contains(u'D')) state.GradientBands.clear();
}

// The reference point in pixels, and as fractions of the card or, for card 0, the canvas.
void SetGradientPoint(const TDeck& deck, TCardState& state, const TExecutorParameters& parameters, int card) {
    const bool canvas = card == 0;
    const TDeckGeometry& units = deck.Geometry();
    const QPoint point(ParsePosX(units, state, parameters.ForCard(4), canvas),
                       ParsePosY(units, state, parameters.ForCard(5), canvas));
    TDeckGradient& gradient = state.Gradient;
    // AddGradientBands reads this point, so it has to be stored before the line's bands are added.
    gradient.GradientPoint = point;
    const int width = canvas ? deck.GetCanvasPixelWidth() : deck.GetCardPixelWidth();
    const int height = canvas ? deck.GetCanvasPixelHeight() : deck.GetCardPixelHeight();
    // A pixel x of 150 on a card 600 wide gives 0.25. With a size of 0 the fraction keeps its
    // former value, as there is nothing to divide by.
    if (width != 0) gradient.GradientPointX = double(point.x()) / width;
    if (height != 0) gradient.GradientPointY = double(point.y()) / height;
}

// The picture pixel a CHROMAKEY word names as the key colour, or 6 for no key; nothing for a
// text that is not one of the words.
std::optional<std::uint8_t> ChromaKeyPlace(const QString& upper) {
    // The order of the words is the code: TOPLEFT is 1 and NULL is 6. Moving a word changes the
    // stored mode. 0 is left free for a key given as a colour.
    constexpr std::array<std::u16string_view, 6> Places{u"TOPLEFT", u"TOPRIGHT", u"BOTTOMLEFT", u"BOTTOMRIGHT",
                                                         u"CENTER", u"NULL"};
    for (std::size_t place = 0; place < Places.size(); ++place)
        if (upper == QStringView(Places[place])) return static_cast<std::uint8_t>(place + 1);
    return std::nullopt;
}

// The DEPTH code of a number of bit planes: 4, 8, 16 and 24 are 0 to 3.
std::optional<std::uint8_t> DepthCode(int bits) {
    constexpr std::array<int, 4> Depths{4, 8, 16, 24};
    for (std::size_t code = 0; code < Depths.size(); ++code)
        if (bits == Depths[code]) return static_cast<std::uint8_t>(code);
    return std::nullopt;
}

// A COLORS colour after sampling and the choice by level: "++"/"--" shift hue, saturation and
// brightness by amounts, "+"/"-" scale them by percentages, "=" sets them.
QString AdjustedColor(TDeckColors& colors, QString text) {
    // The doubled signs must be tested first, because a text with "++" also contains "+" and would
    // be scaled.
    if (text.contains(u"++") || text.contains(u"--")) {
        // Halving the signs lets the same parser read both forms: "++10" reaches it as "+10", and
        // only the call below makes it a shift by an amount.
        text.replace(QStringLiteral("++"), QStringLiteral("+")).replace(QStringLiteral("--"), QStringLiteral("-"));
        const TColorAdjustment steps = ParseColorSteps(text);
        return colors.ShiftColorHsb(steps.BaseColor, steps.Saturation, steps.Value, steps.Hue);
    }
    if (text.contains(u'+') || text.contains(u'-')) {
        const TColorAdjustment steps = ParseColorSteps(text);
        return colors.ScaleColorHsb(steps.BaseColor, steps.Saturation, steps.Value, steps.Hue);
    }
    if (text.contains(u'=')) {
        const TColorAdjustment settings = ParseColorSettings(text);
        return colors.SetColorHsb(settings.BaseColor, settings.Saturation, settings.Value, settings.Hue);
    }
    // A text without such a sign passes unchanged.
    return text;
}

QString ColorsValue(const TExecutorCall& call, QString text) {
    // Sampling needs a picture; without a target the text goes on with its mark still in it.
    if (text.contains(u'ç') && call.Target)
        text = SampleColorText(call.Deck.Geometry(), call.State, *call.Target, text);
    TDeckColors& colors = call.State.Carried.Colors;
    // Each step works on the text the one before left: a sampled colour can take part in the
    // choice by level, and the chosen colour is then adjusted.
    if (text.contains(u'>') || text.contains(u'<')) text = colors.ChooseColorByLevel(text);
    return AdjustedColor(colors, text);
}

}  // namespace

// bands -> piece {piece}, piece -> [colours] "@" angle, ending at the next "@" or "#"; a text
// without "@" is one band at angle 0
void AddGradientBands(TCardState& state, const QString& bands, double compression, double rotation) {
    // The point is whatever the state holds now, set by this line or left by an earlier one.
    const QPoint point = state.Gradient.GradientPoint;
    const auto add = [&](const QString& key, double angle) {
        state.GradientBands.push_back(TGradientBand{key, TObjBand(point, compression, angle, rotation)});
    };
    if (!bands.contains(u'@')) {
        add(bands, 0);
        return;
    }
    QString colors;
    // "#FF0000@0@90#0000FF@180" gives three bands: red at 0, red again at 90, because no colours
    // stand before the second "@", and blue at 180.
    qsizetype at = 0;
    while (at < bands.size()) {
        const qsizetype sign = bands.indexOf(u'@', at);
        // Colours after the last angle have no "@" of their own and add no band.
        if (sign < 0) break;
        if (sign > at) colors = bands.mid(at, sign - at);
        qsizetype end = sign + 1;
        while (end < bands.size() && bands[end] != u'@' && bands[end] != u'#') ++end;
        // An angle that is no integer adds no band, but its colours stay in place for a following
        // "@" without colours.
        if (const std::optional<int> angle = ParseInteger(QStringView(bands).mid(sign + 1, end - sign - 1)))
            add(colors, *angle);
        // The end lies at least one past the sign, so the loop moves on even when the angle is
        // empty.
        at = end;
    }
}

bool ExecGradients(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const double compression = parameters.Number(1);
    call.State.Gradient.GradientCompression = compression;
    // Without a rotation the bands of this line use 0, while the state keeps the rotation of an
    // earlier line.
    const double rotation = parameters.Has(2) ? parameters.Number(2) : 0;
    if (parameters.Has(2)) call.State.Gradient.GradientRotation = rotation;
    // Unlike the other settings the sector rule does not last: each line that applies starts again
    // from 0.
    call.State.Gradient.GradientSectorRule = 0;
    if (parameters.Has(3)) ApplyGradientFlags(call.State, parameters.ForCard(3));
    // Six parameters means that both x and y are there; a lone x is ignored.
    if (parameters.Count() >= 6) SetGradientPoint(call.Deck, call.State, parameters, call.Card);
    if (const QString bands = parameters.ForCard(6); !bands.isEmpty())
        AddGradientBands(call.State, bands, compression, rotation);
    // From here on a parameter left out keeps the value of an earlier line.
    if (parameters.Has(7)) call.State.Gradient.GradientFactor = parameters.Number(7);
    if (parameters.Has(8)) call.State.Gradient.GradientTwist = parameters.Number(8);
    if (parameters.Has(9)) call.State.Gradient.GradientScatter = parameters.Number(9);
    if (parameters.Has(10)) call.State.Gradient.GradientMap = parameters.ForCard(10);
    return true;
}

bool ExecColors(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    // In both loops the raw text decides whether a variable is touched: an empty parameter leaves
    // it alone, but a sequence whose item for this card is empty still sets it.
    TDeckColors& colors = call.State.Carried.Colors;
    // Every colour before any rule: a colour that names another variable moves it by the rule it
    // had before this line.
    for (int variable = 0; variable < ColorVariableCount; ++variable)
        if (const int colorIndex = 1 + variable; !parameters.Raw(colorIndex).isEmpty())
            colors.SetColorVariable(ColorVariableLetters[variable], ColorsValue(call, parameters.ForCard(colorIndex)));
    // The rules follow the colours in the list. With n variables the first has its colour at place
    // 1 and its rule at n + 1.
    for (int variable = 0; variable < ColorVariableCount; ++variable)
        if (const int ruleIndex = 1 + ColorVariableCount + variable; !parameters.Raw(ruleIndex).isEmpty())
            colors.SetColorRule(ColorVariableLetters[variable], parameters.ForCard(ruleIndex));
    // Taken after both loops, so the trace shows the new colours and rules together.
    call.Result.Traces.AddColorTrace(colors.TraceColorVariables(call.Card));
    return true;
}

bool ExecColor(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    // The tint is replaced each time, while brightness, contrast and saturation stay as they were
    // unless the line gives them.
    call.State.Drawing.TintColor = parameters.ForCard(1);
    if (parameters.Count() >= 3) call.State.Drawing.BriConSat = parameters.ForCard(2);
    return true;
}

// There is no range to test, so the line counts for whichever card it runs on.
void ExecChromaKey(const TExecutorCall& call) {
    TStringListD items;
    items.SetCommaText(call.Parameters);
    const QString key = (items.Count() > 0 ? items[0] : QString()).trimmed().toUpper();
    if (const std::optional<std::uint8_t> mode = ChromaKeyPlace(key)) {
        call.State.Drawing.ChromaKeyMode = *mode;
    } else {
        // Mode 0 marks a key given as colours, and has to undo a place that an earlier line chose.
        call.State.Drawing.ChromaKeyMode = 0;
        SetChromaColors(call.State, key);
    }
    // A tolerance left out is set to "0", so that of an earlier line does not carry on.
    SetChromaTolerances(call.State, items.Count() > 1 ? items[1] : QStringLiteral("0"));
}

bool ExecDepth(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const std::optional<int> bits = ParseInteger(parameters.ForCard(1).trimmed());
    // Text that is no integer ends the line without a message; only a number outside the list is
    // logged below.
    if (!bits) return false;
    // 16 is stored as code 2. A refused number leaves the depth as it was, and the line still
    // counts as run.
    if (const std::optional<std::uint8_t> code = DepthCode(*bits)) call.State.ImageOutput.Depth = *code;
    else
        call.Log.AddLineMessage(QStringLiteral("Invalid bitplane depth <") + parameters.Raw(1) +
                                    QStringLiteral(">, only 4, 8, 16, or 24 is allowed"),
                                call.Deck.GetLineRef(call.LineIndex));
    return true;
}

bool ExecBaseRange(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    // Read raw, so the switch is one text for all cards and a sequence is not resolved.
    const QString mode = parameters.Raw(1).trimmed().toUpper();
    // Any other word leaves the mode as it is.
    if (mode == u"ON") call.State.BaseRangeMode = 1;
    else if (mode == u"OFF") call.State.BaseRangeMode = 2;
    return true;
}

void RegisterColorExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"COLORS", ExecColors);
    executors.Register(u"COLOR", ExecColor);
    // The table wants a result and ExecChromaKey returns none, so the wrapper reports the line as
    // run each time.
    executors.Register(u"CHROMAKEY", [](const TExecutorCall& call) {
        ExecChromaKey(call);
        return true;
    });
    executors.Register(u"DEPTH", ExecDepth);
    executors.Register(u"BASERANGE", ExecBaseRange);
    executors.Register(u"GRADIENTS", ExecGradients);
}

}  // namespace tavomir
