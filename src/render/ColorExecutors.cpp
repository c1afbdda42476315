// The executors of the colour directives.
#include "render/ColorExecutors.h"

#include "render/TExecutorParameters.h"
#include "deck/TDeck.h"
#include "vocabulary/ColorParser.h"
#include "vocabulary/IntegerText.h"

namespace tavomir {

namespace {

// GRADIENTS flag letters in rising precedence: a later letter of this row wins.
constexpr QStringView SectorRuleLetters = u"NFMAP";

void ApplyGradientFlags(TDeck& deck, const QString& written) {
    const QString flags = deck.OutputTables().MergeFlags(written.toUpper(), QStringLiteral("GRADIENTS"));
    for (qsizetype rule = SectorRuleLetters.size() - 1; rule >= 0; --rule)
        if (flags.contains(SectorRuleLetters[rule])) {
            deck.CardState().Gradient.GradientSectorRule = static_cast<std::uint8_t>(rule);
            break;
        }
    if (flags.contains(u'D')) deck.ClearGradientBands();
}

// The reference point in pixels, and as fractions of the card or, for card 0, the canvas.
void SetGradientPoint(TDeck& deck, const TExecutorParameters& parameters, int card) {
    const bool canvas = card == 0;
    const QPoint point(deck.ParsePosX(parameters.ForCard(4), canvas), deck.ParsePosY(parameters.ForCard(5), canvas));
    deck.CardState().Gradient.GradientPoint = point;
    const int width = canvas ? deck.GetCanvasPixelWidth() : deck.GetCardPixelWidth();
    const int height = canvas ? deck.GetCanvasPixelHeight() : deck.GetCardPixelHeight();
    if (width != 0) deck.CardState().Gradient.GradientPointX = double(point.x()) / width;
    if (height != 0) deck.CardState().Gradient.GradientPointY = double(point.y()) / height;
}

// A COLORS colour after sampling and the choice by level: "++"/"--" shift hue, saturation and
// brightness by amounts, "+"/"-" scale them by percentages, "=" sets them.
QString AdjustedColor(TDeck& deck, QString text) {
    if (text.contains(u"++") || text.contains(u"--")) {
        text.replace(QStringLiteral("++"), QStringLiteral("+")).replace(QStringLiteral("--"), QStringLiteral("-"));
        const TColorAdjustment steps = ParseColorSteps(text);
        return deck.Colors().ShiftColorHsb(steps.BaseColor, steps.Saturation, steps.Value, steps.Hue);
    }
    if (text.contains(u'+') || text.contains(u'-')) {
        const TColorAdjustment steps = ParseColorSteps(text);
        return deck.Colors().ScaleColorHsb(steps.BaseColor, steps.Saturation, steps.Value, steps.Hue);
    }
    if (text.contains(u'=')) {
        const TColorAdjustment settings = ParseColorSettings(text);
        return deck.Colors().SetColorHsb(settings.BaseColor, settings.Saturation, settings.Value, settings.Hue);
    }
    return text;
}

QString ColorsValue(const TExecutorCall& call, QString text) {
    if (text.contains(u'ç') && call.Target) text = call.Deck.SampleColorText(*call.Target, text);
    if (text.contains(u'>') || text.contains(u'<')) text = call.Deck.Colors().ChooseColorByLevel(text);
    return AdjustedColor(call.Deck, text);
}

}  // namespace

// bands -> piece {piece}, piece -> [colours] "@" angle, ending at the next "@" or "#"; a text
// without "@" is one band at angle 0
void AddGradientBands(TDeck& deck, const QString& bands, double compression, double rotation) {
    const QPoint point = deck.CardState().Gradient.GradientPoint;
    if (!bands.contains(u'@')) {
        deck.AddGradientBand(bands, point, compression, 0, rotation);
        return;
    }
    QString colors;
    qsizetype at = 0;
    while (at < bands.size()) {
        const qsizetype sign = bands.indexOf(u'@', at);
        if (sign < 0) break;
        if (sign > at) colors = bands.mid(at, sign - at);
        qsizetype end = sign + 1;
        while (end < bands.size() && bands[end] != u'@' && bands[end] != u'#') ++end;
        if (const std::optional<int> angle = ParseInteger(QStringView(bands).mid(sign + 1, end - sign - 1)))
            deck.AddGradientBand(colors, point, compression, *angle, rotation);
        at = end;
    }
}

bool ExecGradients(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    const double compression = parameters.Number(1);
    call.State.Gradient.GradientCompression = compression;
    const double rotation = parameters.Has(2) ? parameters.Number(2) : 0;
    if (parameters.Has(2)) call.State.Gradient.GradientRotation = rotation;
    call.State.Gradient.GradientSectorRule = 0;
    if (parameters.Has(3)) ApplyGradientFlags(deck, parameters.ForCard(3));
    if (parameters.Count() >= 6) SetGradientPoint(deck, parameters, call.Card);
    if (const QString bands = parameters.ForCard(6); !bands.isEmpty())
        AddGradientBands(deck, bands, compression, rotation);
    if (parameters.Has(7)) call.State.Gradient.GradientFactor = parameters.Number(7);
    if (parameters.Has(8)) call.State.Gradient.GradientTwist = parameters.Number(8);
    if (parameters.Has(9)) call.State.Gradient.GradientScatter = parameters.Number(9);
    if (parameters.Has(10)) call.State.Gradient.GradientMap = parameters.ForCard(10);
    return true;
}

bool ExecColors(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TDeck& deck = call.Deck;
    for (int variable = 0; variable < ColorVariableCount; ++variable) {
        const QChar letter = ColorVariableLetters[variable];
        if (const int colorIndex = 1 + variable; !parameters.Raw(colorIndex).isEmpty())
            deck.Colors().SetColorVariable(letter, ColorsValue(call, parameters.ForCard(colorIndex)));
        if (const int ruleIndex = 1 + ColorVariableCount + variable; !parameters.Raw(ruleIndex).isEmpty())
            deck.Colors().SetColorRule(letter, parameters.ForCard(ruleIndex));
    }
    deck.Traces().AddColorTrace(deck.Colors().TraceColorVariables(call.Card));
    return true;
}

bool ExecColor(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    call.State.Drawing.TintColor = parameters.ForCard(1);
    if (parameters.Count() >= 3) call.State.Drawing.BriConSat = parameters.ForCard(2);
    return true;
}

void RegisterColorExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"COLORS", ExecColors);
    executors.Register(u"COLOR", ExecColor);
    executors.Register(u"GRADIENTS", ExecGradients);
}

}  // namespace tavomir
