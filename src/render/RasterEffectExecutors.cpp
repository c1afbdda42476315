// The executors of BLEED, BUTTON, CONTOUR and BACKGROUND.
#include "render/RasterEffectExecutors.h"

#include <QImage>

#include <algorithm>
#include <optional>
#include <vector>

#include "render/BackgroundMosaic.h"
#include "render/BevelShading.h"
#include "render/ContourDrawing.h"
#include "render/FillPixels.h"
#include "render/TExecutorParameters.h"
#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardFrames.h"
#include "deck/TDeck.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

constexpr int OuterBoxIndex = 5;
constexpr int OuterBoxCount = 9;

// BUTTON's parameters after the box.
constexpr int DepthIndex = 5;
constexpr int ButtonFlagsIndex = 6;
constexpr int TopShadeIndex = 7;
constexpr int LeftShadeIndex = 8;
constexpr int RightShadeIndex = 9;
constexpr int BottomShadeIndex = 10;

// What the I and O flags give the top, left, right and bottom bands.
constexpr TBevelShades PressedShades{-30, -50, 50, 30};
constexpr TBevelShades RaisedShades{30, 50, -50, -30};

// CONTOUR's parameters after the box.
constexpr int ContourColorIndex = 5;
constexpr int ThicknessIndex = 6;
constexpr int PatternIndex = 7;
constexpr int PatternDistanceIndex = 8;
constexpr int RandomIndex = 9;
constexpr int OffsetIndex = 10;
constexpr int ContourFlagsIndex = 11;
constexpr int GapIndex = 12;
constexpr int CurvesIndex = 13;

// BACKGROUND's parameters after the box.
constexpr int FramesIndex = 5;
constexpr int BackgroundFlagsIndex = 6;
constexpr int NearnessIndex = 7;
constexpr int AddRedIndex = 8;
constexpr int AddGreenIndex = 9;
constexpr int AddBlueIndex = 10;

// The directives mark the open layer as drawn before they read their values.
bool Starts(const TExecutorCall& call, const TExecutorParameters& parameters) {
    if (!parameters.Applies()) return false;
    call.State.Carried.Layer.LayerDrawn = true;
    return true;
}

bool OnCanvas(const TExecutorCall& call) { return call.Card == 0; }

// The box of the four parameters from xIndex: each edge a position in the deck's unit, so the far
// edges are where the position plus the size falls (the first column and row after the box).
TRectLTRB ReadEdgeBox(const TExecutorCall& call, const TExecutorParameters& parameters, int xIndex) {
    return ParsePixelArea(call.Deck.Geometry(), call.State, OnCanvas(call), parameters.ForCard(xIndex),
                          parameters.ForCard(xIndex + 1), parameters.ForCard(xIndex + 2),
                          parameters.ForCard(xIndex + 3));
}

// The box of parameters 1 to 4 as a position and lengths in pixels (the ORIGIN offset on the
// position only): left, top and the first column and row after it.
TRectLTRB ReadLengthBox(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const bool canvas = OnCanvas(call);
    const int x = UnitToPixelX(deck.Geometry(), call.State, canvas,
                               ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(1)));
    const int y = UnitToPixelY(deck.Geometry(), call.State, canvas,
                               ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(2)));
    const int width = deck.SizeToPixelX(canvas, ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(3)));
    const int height = deck.SizeToPixelY(canvas, ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(4)));
    return {x, y, x + width, y + height};
}

// CORRECTION takes one more column and row in.
TRectLTRB Corrected(const TExecutorCall& call, TRectLTRB box) {
    const int correction = call.State.Drawing.Correction ? 1 : 0;
    return {box.Left, box.Top, box.Right + correction, box.Bottom + correction};
}

void RecordBox(const TExecutorCall& call, const TRectLTRB& box) {
    RecordObjectRect(call.Deck.Geometry(), call.State, box.Left, box.Top, box.Right, box.Bottom);
}

// The pixels a one-pixel line from `from` toward `to` covers, `to` itself left out, on a row
// (horizontal) or a column of the bitmap.
void DrawOpenSpan(QImage& bitmap, bool horizontal, int across, int from, int to, QRgb color) {
    const int first = from <= to ? from : to + 1, last = from <= to ? to - 1 : from;
    const int extent = horizontal ? bitmap.width() : bitmap.height();
    const int limit = horizontal ? bitmap.height() : bitmap.width();
    if (across < 0 || across >= limit) return;
    for (int along = std::max(0, first); along <= std::min(last, extent - 1); ++along)
        reinterpret_cast<QRgb*>(bitmap.scanLine(horizontal ? across : along))[horizontal ? along : across] = color;
}

// The colour a line takes from a pixel of the bitmap; none off the bitmap.
std::optional<QRgb> PenColorAt(const QImage& bitmap, int x, int y) {
    if (!bitmap.valid(x, y)) return std::nullopt;
    return bitmap.pixel(x, y) | 0xFF000000u;
}

void BleedLine(QImage& bitmap, bool horizontal, int across, int edge, int from, int to) {
    const std::optional<QRgb> color = horizontal ? PenColorAt(bitmap, edge, across) : PenColorAt(bitmap, across, edge);
    if (color) DrawOpenSpan(bitmap, horizontal, across, from, to, *color);
}

// The rows run out first, so the columns then carry the rows' ends into the corners.
void Bleed(QImage& bitmap, const TRectLTRB& inner, const TRectLTRB& outer) {
    if (!IsFillable(bitmap)) return;
    for (int y = inner.Top; y < inner.Bottom; ++y) {
        BleedLine(bitmap, true, y, inner.Left, outer.Left, inner.Left);
        BleedLine(bitmap, true, y, inner.Right - 1, inner.Right, outer.Right);
    }
    for (int x = outer.Left; x < outer.Right; ++x) {
        BleedLine(bitmap, false, x, inner.Top, outer.Top, inner.Top);
        BleedLine(bitmap, false, x, inner.Bottom - 1, inner.Bottom, outer.Bottom);
    }
}

// An integer parameter, 0 when it is none.
int IntegerOrZero(const TExecutorParameters& parameters, int index) {
    bool isInteger = false;
    const int value = parameters.ForCard(index).trimmed().toInt(&isInteger);
    return isInteger ? value : 0;
}

TBevelShades ReadShades(const TExecutorParameters& parameters, const QString& flags) {
    if (flags.contains(u'I')) return PressedShades;
    if (flags.contains(u'O')) return RaisedShades;
    TBevelShades shades;
    if (parameters.Has(TopShadeIndex)) {
        const int all = IntegerOrZero(parameters, TopShadeIndex);
        shades = {all, all, all, all};
    }
    if (parameters.Has(BottomShadeIndex)) {
        shades.Left = IntegerOrZero(parameters, LeftShadeIndex);
        shades.Right = IntegerOrZero(parameters, RightShadeIndex);
        shades.Bottom = IntegerOrZero(parameters, BottomShadeIndex);
    }
    return shades;
}

// The flags upper-cased, with the FLAGS defaults of the directive merged in.
QString ReadFlags(const TExecutorCall& call, const TExecutorParameters& parameters, int index, const QString& directive) {
    return call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(index).toUpper(), directive);
}

// A position or size of BUTTON: braces expanded, then the card's element; empty repeats the last.
QString ButtonValue(const TExecutorCall& call, const TExecutorParameters& parameters, int index) {
    return ExpandCardBraces(call.State, parameters.Raw(index));
}

TBevel ReadBevelBox(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    const QString& range = parameters.Range();
    const bool byNumber = parameters.ByCardNumber();
    TBevel bevel;
    bevel.X = PickParamX(deck.Geometry(), call.State, range, ButtonValue(call, parameters, 1), call.Card, byNumber);
    bevel.Y = PickParamY(deck.Geometry(), call.State, range, ButtonValue(call, parameters, 2), call.Card, byNumber);
    bevel.Width =
        PickParamWidth(deck.Geometry(), call.State, range, ButtonValue(call, parameters, 3), call.Card, byNumber);
    bevel.Height =
        PickParamHeight(deck.Geometry(), call.State, range, ButtonValue(call, parameters, 4), call.Card, byNumber);
    bevel.Depth =
        deck.SizeToPixelX(OnCanvas(call), ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(DepthIndex)));
    return bevel;
}

// A length in pixels through the width parser; it is remembered as the last width unless told.
int ReadLength(const TExecutorCall& call, const TExecutorParameters& parameters, int index, bool remember = true) {
    return ParseWidth(call.Deck.Geometry(), call.State, parameters.ForCard(index), OnCanvas(call), !remember);
}

// A thickness below one pixel draws the colours two pixels each.
std::optional<int> ContourThickness(int pixels) {
    if (pixels < 1) return std::nullopt;
    return pixels;
}

int CurveCount(const TExecutorParameters& parameters) {
    bool isInteger = false;
    const int count = parameters.ForCard(CurvesIndex).trimmed().toInt(&isInteger);
    return isInteger ? count : 1;
}

TContourSettings ReadContour(const TExecutorCall& call, const TExecutorParameters& parameters) {
    TContourSettings settings;
    settings.Colors = parameters.ForCard(ContourColorIndex);
    if (settings.Colors.isEmpty()) settings.Colors = QStringLiteral("#000000");
    const int thickness = parameters.Has(ThicknessIndex) ? ReadLength(call, parameters, ThicknessIndex, false) : 0;
    settings.Thickness = ContourThickness(thickness);
    int distance = thickness;
    if (!parameters.ForCard(PatternDistanceIndex).isEmpty()) distance = ReadLength(call, parameters, PatternDistanceIndex);
    settings.ReversedDistance = distance < 0;
    settings.Distance = std::abs(distance);
    if (parameters.Has(RandomIndex)) settings.Random = std::max(0, ReadLength(call, parameters, RandomIndex));
    if (parameters.Has(OffsetIndex)) settings.Offset = ReadLength(call, parameters, OffsetIndex);
    if (parameters.Has(GapIndex)) settings.Gap = ReadLength(call, parameters, GapIndex);
    settings.Pattern = parameters.ForCard(PatternIndex).toUpper();
    const QString flags = ReadFlags(call, parameters, ContourFlagsIndex, QStringLiteral("CONTOUR"));
    settings.Curves = flags.contains(u'C');
    settings.HalfGap = flags.contains(u'L');
    settings.CurveCount = CurveCount(parameters);
    settings.Area = Corrected(call, ReadLengthBox(call, parameters));
    return settings;
}

// The place in the list of the last letter the flags hold, as the letters are tested in turn;
// -1 when they hold none.
int LastFlagOf(const QString& flags, QStringView letters) {
    int chosen = -1;
    for (qsizetype index = 0; index < letters.size(); ++index)
        if (flags.contains(letters[index])) chosen = static_cast<int>(index);
    return chosen;
}

TMosaicStyle ReadMosaicStyle(const TExecutorCall& call, const TExecutorParameters& parameters) {
    TMosaicStyle style;
    if (parameters.Has(BackgroundFlagsIndex)) {
        const QString flags = ReadFlags(call, parameters, BackgroundFlagsIndex, QStringLiteral("BACKGROUND"));
        style.Metric = std::max(0, LastFlagOf(flags, u"EMK"));
        style.BorderRule = LastFlagOf(flags, u"SINO") + 1;
    }
    if (parameters.Has(NearnessIndex))
        style.Distance = call.Deck.SizeToPixelX(
            OnCanvas(call), ParseCoordX(call.Deck.Geometry(), call.State, parameters.ForCard(NearnessIndex)));
    style.AddRed = RoundHalfEvenInt(parameters.Number(AddRedIndex));
    style.AddGreen = RoundHalfEvenInt(parameters.Number(AddGreenIndex));
    style.AddBlue = RoundHalfEvenInt(parameters.Number(AddBlueIndex));
    return style;
}

std::vector<TObjRect> MosaicPieces(const TDeck& deck, TCardState& state, const QString& frames) {
    const TKeyedList<TObjRect> pieces = BuildMosaicPieces(deck.Geometry(), state, frames.trimmed().toUpper());
    std::vector<TObjRect> copied;
    copied.reserve(static_cast<std::size_t>(pieces.Count()));
    for (int index = 0; index < pieces.Count(); ++index) copied.push_back(*pieces.Object(index));
    return copied;
}

}  // namespace

bool ExecBleed(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!Starts(call, parameters)) return false;
    const TRectLTRB inner = ReadEdgeBox(call, parameters, 1);
    TRectLTRB outer{0, 0, 0, 0};
    if (parameters.Count() >= OuterBoxCount) outer = ReadEdgeBox(call, parameters, OuterBoxIndex);
    else if (call.Target) outer = {0, 0, call.Target->width(), call.Target->height()};
    if (call.Target) Bleed(*call.Target, inner, outer);
    RecordBox(call, outer);
    return true;
}

bool ExecButton(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!Starts(call, parameters)) return false;
    TBevel bevel = ReadBevelBox(call, parameters);
    if (bevel.Depth != 0) {
        const QString flags = ReadFlags(call, parameters, ButtonFlagsIndex, QStringLiteral("BUTTON"));
        bevel.Gradient = flags.contains(u'G');
        bevel.Shades = ReadShades(parameters, flags);
        if (call.Target) DrawBevel(*call.Target, bevel);
    }
    RecordBox(call, {bevel.X, bevel.Y, bevel.X + bevel.Width, bevel.Y + bevel.Height});
    return true;
}

// The pen of the canvas is CONTOUR's own and ends with it, so nothing is left to restore.
bool ExecContour(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!Starts(call, parameters)) return false;
    const TContourSettings settings = ReadContour(call, parameters);
    if (call.Target) DrawContour(call.State, *call.Target, settings);
    return true;
}

bool ExecBackground(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!Starts(call, parameters)) return false;
    const TRectLTRB box = ReadLengthBox(call, parameters);
    const TMosaicStyle style = ReadMosaicStyle(call, parameters);
    const std::vector<TObjRect> pieces = MosaicPieces(call.Deck, call.State, parameters.ForCard(FramesIndex));
    if (call.Target) DrawRectMosaic(*call.Target, Corrected(call, box), pieces, style);
    RecordBox(call, box);
    return true;
}

void RegisterRasterEffectExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"BLEED", ExecBleed);
    executors.Register(u"BUTTON", ExecButton);
    executors.Register(u"CONTOUR", ExecContour);
    executors.Register(u"BACKGROUND", ExecBackground);
}

}  // namespace tavomir
