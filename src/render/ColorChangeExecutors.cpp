// The executor of COLORCHANGE.
#include "render/ColorChangeExecutors.h"

#include <QFileInfo>

#include <algorithm>

#include "deck/CardCoordinates.h"
#include "deck/CardDrawnAreas.h"
#include "deck/CardStateRanges.h"
#include "deck/DeckFileLookup.h"
#include "deck/TDeck.h"
#include "deck/host/TLog.h"
#include "render/AreaEffects.h"
#include "render/EffectMaskFile.h"
#include "render/GradientFill.h"
#include "render/TExecutorParameters.h"
#include "vocabulary/IntegerText.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// Runs a COLORCHANGE line on the target picture in place. The parameters are first gathered into
// one record, then the flagged effects run in turn, each on what the one before left, and the
// colour replacement comes last. The record is shared and can change on the way: an effect may
// raise the level, and what follows works with the raised value. The constants here are places in
// the parameter list.
constexpr int SourceIndex = 5;
constexpr int DestinationIndex = 6;
constexpr int LevelIndex = 7;
constexpr int FlagsIndex = 8;
constexpr int MaskIndex = 9;
constexpr int SchemaIndex = 10;
constexpr int RadiusIndex = 11;
constexpr int UpperIndex = 12;
// Stands for a missing or unreadable upper level, so that a written 0 stays a level of its own.
constexpr int NoUpperLevel = -1;

// What the flags ask for: the effects in the order written, and the switches.
struct TColorChangeFlags {
    QString Effects;
    bool NoiseFromLevel = false;
    bool Descending = false;
    bool WholeSequences = false;
    TReplaceMode Mode = TReplaceMode::Solid;
    bool ByRgb = true;
};

TColorChangeFlags ReadFlags(const TExecutorCall& call, const TExecutorParameters& parameters) {
    TColorChangeFlags read;
    // This return comes before the merge, so without a flags parameter the FLAGS defaults of
    // COLORCHANGE are not looked at either.
    if (!parameters.Has(FlagsIndex)) return read;
    const QString flags = call.State.Carried.OutputTables.MergeFlags(parameters.ForCard(FlagsIndex).toUpper(),
                                                              QStringLiteral("COLORCHANGE"));
    // Repeats and order are kept: "BSIB" gives the effects "BIB".
    for (const QChar flag : flags)
        if (QStringView(u"BINPO").contains(flag)) read.Effects.append(flag);
    read.NoiseFromLevel = flags.contains(u'C');
    read.Descending = flags.contains(u'D');
    read.WholeSequences = flags.contains(u'A');
    // The tests decide the precedence, not the order of the letters: H wins over V, and V over S.
    if (flags.contains(u'S')) read.Mode = TReplaceMode::Solid;
    if (flags.contains(u'V')) read.Mode = TReplaceMode::KeepRgbShift;
    if (flags.contains(u'H')) read.Mode = TReplaceMode::KeepHslShift;
    // R is never looked for; RGB holds unless L is there, so L wins when both are written.
    read.ByRgb = !flags.contains(u'L');
    return read;
}

// Only ASCII characters count; QChar's own digit test would also take the digits of other scripts.
bool IsHexDigit(QChar character) {
    const char16_t code = character.unicode();
    return (code >= u'0' && code <= u'9') || (code >= u'a' && code <= u'f') || (code >= u'A' && code <= u'F');
}

// "#" and six hexadecimal digits: a source is a plain colour, never a gradient.
bool IsPlainColorText(const QString& text) {
    if (text.size() != ColorTextLength || !text.startsWith(u'#')) return false;
    return std::all_of(text.begin() + 1, text.end(), IsHexDigit);
}

// With A every item of the whole sequence, else the card's item alone.
QStringList ReadColorList(const TExecutorCall& call, const TExecutorParameters& parameters, int index,
                          bool wholeSequences) {
    if (!wholeSequences) return {parameters.ForCard(index)};
    // Braces are expanded before the split, so a sequence that a label brings in is split into its
    // items too.
    return SplitSequence(ExpandCardBraces(call.State, parameters.Raw(index))).Items();
}

// The order stays and a dropped colour leaves no gap: the colours after it move up one place.
QStringList Kept(const QStringList& colors, bool (*keeps)(const QString&)) {
    QStringList kept;
    for (const QString& color : colors)
        if (keeps(color)) kept.append(color);
    return kept;
}

// Looks at the first character alone, because a destination may be a gradient of several colours.
bool StartsAsColor(const QString& text) { return text.startsWith(u'#'); }

// The fallback covers an empty parameter as well as text that is no integer.
int IntegerOr(const QString& text, int fallback) { return ParseInteger(text).value_or(fallback); }

// The mask's file: an existing file that is no PNG is not a mask; a missing one is still tried,
// and its failure is logged.
QString MaskFileName(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const QString cleaned = CleanFilePath(parameters.ForCard(MaskIndex));
    if (cleaned.isEmpty()) return {};
    const QString path = ResolveDeckPath(call.Deck, call.State, cleaned);
    if (QFileInfo::exists(path) && !path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) return {};
    return path;
}

// A null image means no mask, whether no usable name was given or the file failed to load; the
// effects and the replacement receive it as it is.
QImage ReadMask(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const QString fileName = MaskFileName(call, parameters);
    if (fileName.isEmpty()) return {};
    TResult<QImage> mask = DeckEffectMask(call.Deck, fileName);
    if (mask) return mask.Value();
    call.Result.LogFailure(call.Log, mask, call.Deck.GetLineRef(call.LineIndex));
    return {};
}

// The radius takes the card's item of its sequence over all cards, not over the line's range.
int ReadCornerRadius(const TExecutorCall& call, int byCardNumberLine, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    // With 54 cards the range is "1-54". The card's item is picked first and its braces are
    // expanded after that, in this item alone.
    const QString allCards = QStringLiteral("1-") + QString::number(deck.Cards().CardCount);
    const bool byCardNumber = IsBaseRangeOn(deck, call.State, byCardNumberLine);
    const QString item =
        ExpandCardBraces(call.State, ExpandSequence(allCards, parameters.Raw(RadiusIndex), call.Card, byCardNumber));
    // No item means square corners.
    if (item.isEmpty()) return 0;
    // One radius serves both directions, converted at the horizontal scale.
    return deck.SizeToPixelX(call.Card == 0, ParseCoordX(deck.Geometry(), call.State, item));
}

// The area in pixels: the first column and row, and the first after the area.
struct TChangeArea {
    TRectLTRB Box;
    int Correction = 0;  // 1 with CORRECTION: the effects and the replacement reach one further
    QSize GradientSize;  // the size as lengths, one more each with CORRECTION

    // Only the right and bottom edges move: columns 10 to 50 become 10 to 51 with a correction of
    // 1, while Box itself stays as written.
    TRectLTRB Worked() const { return {Box.Left, Box.Top, Box.Right + Correction, Box.Bottom + Correction}; }
};

TChangeArea ReadArea(const TExecutorCall& call, const TExecutorParameters& parameters) {
    const TDeck& deck = call.Deck;
    // Card 0 is the canvas, which has its own pixel conversion.
    const bool canvas = call.Card == 0;
    const double x = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(1)),
                 y = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(2));
    const double width = ParseCoordX(deck.Geometry(), call.State, parameters.ForCard(3)),
                 height = ParseCoordY(deck.Geometry(), call.State, parameters.ForCard(4));
    const int correction = call.State.Drawing.Correction ? 1 : 0;
    // The far edges are converted as positions, x plus width, not as a pixel size added to the
    // near edge. An area ending at 3 and one starting at 3 therefore meet on the same pixel. The
    // gradient size is converted separately as a length, so it need not equal Right minus Left.
    return {{UnitToPixelX(deck.Geometry(), call.State, canvas, x), UnitToPixelY(deck.Geometry(), call.State, canvas, y),
             UnitToPixelX(deck.Geometry(), call.State, canvas, width + x),
             UnitToPixelY(deck.Geometry(), call.State, canvas, height + y)},
            correction,
            {deck.SizeToPixelX(canvas, width) + correction, deck.SizeToPixelY(canvas, height) + correction}};
}

// Everything one COLORCHANGE line works with on its card.
struct TColorChangeLine {
    TColorChangeFlags Flags;
    QStringList Sources;
    QStringList Destinations;
    int Level = 0;
    QImage Mask;
    QString Schema;
    int Radius = 0;
    int Upper = NoUpperLevel;
    TChangeArea Area;
};

void RunEffect(QChar effect, TColorChangeLine& line, QImage& target, TProgramRandom& random) {
    const TEffectArea area{line.Area.Worked(), line.Radius, line.Mask};
    // The raised level stays in the line. With a level of 0 and flags "BO" the row sort already
    // gets 1; with "OB" it still gets 0, and only B and the replacement see 1.
    if (effect != u'I' && effect != u'O' && line.Level == 0) line.Level = 1;
    switch (effect.unicode()) {
        case u'B': ApplyKernelFilter(target, area, line.Schema, line.Level); break;
        case u'I': InvertArea(target, area); break;
        case u'N': {
            // The upper level comes first, then the level if C is set, else 0. Level 5 with upper
            // level 20 gives noise 20, with or without C; level 5 alone gives 5 with C and 0
            // without.
            const int noise = line.Upper != NoUpperLevel ? line.Upper : line.Flags.NoiseFromLevel ? line.Level : 0;
            ScatterArea(target, area, line.Schema, noise, line.Level, random);
            break;
        }
        case u'P': PixelateArea(target, area, line.Level); break;
        case u'O':
            // The sort gets the bounds alone, so neither the mask nor the corner radius limits it.
            // Without an upper level 100 is passed.
            SortRowsByBrightness(target, area.Bounds, line.Flags.Descending, line.Level,
                                 line.Upper == NoUpperLevel ? 100 : line.Upper);
            break;
        default: break;
    }
}

// Sources become their destinations; gradients go through a mask colour each, which their
// gradient then repaints over the area.
void ReplaceColors(TCardState& state, QImage& target, const TColorChangeLine& line) {
    TNearestColorChange change{line.Area.Worked(), line.Level, line.Radius, line.Flags.ByRgb, line.Sources,
                               line.Destinations, line.Flags.Mode};
    const bool anyGradient = std::any_of(line.Destinations.begin(), line.Destinations.end(),
                                         [](const QString& color) { return HasSeveralColors(color); });
    // Plain colours need no detour: one replacement pass does it all.
    if (!anyGradient) {
        ReplaceNearestColors(state.Carried.Colors, target, change, line.Mask);
        return;
    }
    // As soon as one destination is a gradient, every destination gets a mask colour, plain ones
    // included. Both lists must keep the same length and order, since the fills below pair them by
    // index.
    QStringList placeholders;
    for (qsizetype index = 0; index < line.Destinations.size(); ++index)
        placeholders.append(state.Carried.Colors.GradientMaskColor(QString(), QString()));
    change.Destinations = placeholders;
    // This pass must come before the fills, which look for the mask colours it puts into the
    // picture.
    ReplaceNearestColors(state.Carried.Colors, target, change, line.Mask);
    // The gradient spans the box by its converted size, not up to Box.Right and Box.Bottom.
    const TRectLTRB box{line.Area.Box.Left, line.Area.Box.Top, line.Area.Box.Left + line.Area.GradientSize.width(),
                        line.Area.Box.Top + line.Area.GradientSize.height()};
    for (qsizetype index = 0; index < line.Destinations.size(); ++index)
        FillGradient(state, target, box, line.Destinations[index],
                     {true, state.Carried.Colors.ParseColor(placeholders[index])});
}

TColorChangeLine ReadLine(const TExecutorCall& call, const TExecutorParameters& parameters) {
    TColorChangeLine line;
    // The flags come first because A decides how both colour lists are read.
    line.Flags = ReadFlags(call, parameters);
    line.Sources = Kept(ReadColorList(call, parameters, SourceIndex, line.Flags.WholeSequences), IsPlainColorText);
    line.Destinations =
        Kept(ReadColorList(call, parameters, DestinationIndex, line.Flags.WholeSequences), StartsAsColor);
    line.Level = IntegerOr(parameters.ForCard(LevelIndex), 0);
    if (parameters.Has(MaskIndex)) line.Mask = ReadMask(call, parameters);
    line.Schema = parameters.ForCard(SchemaIndex);
    line.Radius = ReadCornerRadius(call, call.LineIndex, parameters);
    line.Upper = IntegerOr(parameters.ForCard(UpperIndex), NoUpperLevel);
    line.Area = ReadArea(call, parameters);
    return line;
}

}  // namespace

bool ExecColorChange(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    const TDeck& deck = call.Deck;
    // Set before the target is looked at, so the layer counts as drawn even when there is no
    // picture to work on.
    call.State.Carried.Layer.LayerDrawn = true;
    TColorChangeLine line = ReadLine(call, parameters);
    // Without a picture the line has still been read in full, so a mask that fails to load is
    // logged in that case too.
    if (!call.Target) return true;
    QImage& target = *call.Target;
    for (const QChar effect : line.Flags.Effects) RunEffect(effect, line, target, call.State.Carried.Run.Random);
    // A line with effects alone ends here: its effects have run, but its area is not recorded as
    // the last object.
    if (line.Sources.isEmpty() || line.Destinations.isEmpty()) return true;
    ReplaceColors(call.State, target, line);
    // The recorded bounds are those written, without the extra pixel of CORRECTION.
    RecordObjectRect(deck.Geometry(), call.State, line.Area.Box.Left, line.Area.Box.Top, line.Area.Box.Right,
                     line.Area.Box.Bottom);
    return true;
}

void RegisterColorChangeExecutors(TDirectiveExecutors& executors) {
    executors.Register(u"COLORCHANGE", ExecColorChange);
}

}  // namespace tavomir
