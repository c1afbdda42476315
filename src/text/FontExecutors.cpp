// The font directives.
#include "text/FontExecutors.h"

#include <algorithm>

#include "render/TExecutorParameters.h"
#include "deck/CardStateRanges.h"
#include "deck/CardCoordinates.h"
#include "deck/TDeck.h"
#include "vocabulary/BraceExpansion.h"
#include "vocabulary/CardRanges.h"
#include "vocabulary/ParameterTokens.h"
#include "vocabulary/Rounding.h"
#include "vocabulary/Sequences.h"
#include "vocabulary/TStringListD.h"
#include "vocabulary/TokenTools.h"

namespace tavomir {

namespace {

// The ten parameters of a font line (name first) and how their card's elements are read.
struct TFontLine {
    QStringList Items;         // name, size, style, colour, back colour, outline x and y, steps x and y, char space
    // FONT sets this to the span from card 1 to the deck's card count, FONTRANGE to the range the
    // line itself names.
    QString SequenceRange;     // the range "|" sequences of the colours run over
    bool SequenceNameSizeStyle = false;  // name, size and style are sequences too (FONTRANGE)
    QString FlagDefaults;      // the directive whose FLAGS defaults merge into the style
};

// A parameter the line leaves out reads as empty, so callers may ask for any index from 0 up
// without checking the count first. A line of two items, for instance, has an empty style and an
// empty text colour.
QString Item(const TFontLine& line, int index) { return index < line.Items.size() ? line.Items[index] : QString(); }

// Name, size and style expand only when IsInBraces accepts the text; anything else is returned as
// written. Colours go through FontColorParameter instead, which tests with HasBraces.
QString ExpandWholeBraces(TCardState& state, const QString& text) {
    if (!IsInBraces(text)) return text;
    return ExpandBraces(text, state.Carried.Run.Counters, &state.Carried.Labels.List(), false, state.Carried.Run);
}

QString ColorItem(const TExecutorCall& call, const TFontLine& line, int index, const QString& empty) {
    return FontColorParameter(call, Item(line, index), line.SequenceRange, empty);
}

// The letters only FONT and FONTRANGE set: shrink, stretch, no aliasing and the circle part, with
// justification on and no char space until the tenth parameter says otherwise.
void ApplyFlags(TDeckFont& font, const QString& flags) {
    ApplyTextFlags(font, flags);
    const auto has = [&](char16_t letter) { return flags.contains(QChar(letter)); };
    font.FontShrink = has(u'X');
    font.FontStretch = has(u'Y');
    font.FontLowContrast = has(u'L');
    font.FontCirclePart = CirclePartOfFlags(flags);
    font.FontCircleJustify = true;
    font.FontCharSpace = 0;
    // This must follow ApplyTextFlags, which has just set FontTransparent from the letter T. With
    // the flags "TO" the text setting FontTextTransparent ends true and FontTransparent false, so
    // O overrules T here.
    if (has(u'O')) font.FontTransparent = false;
}

// Outline and steps count only as complete pairs. With six items the lone outline x is ignored and
// both outlines become 0; with eight items the lone step x is ignored and both steps become 3.
// Nothing here is carried over from an earlier font line, since each short count assigns its own
// defaults.
void ApplyOutline(const TExecutorCall& call, const TFontLine& line, int count) {
    const TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    if (count < 7) {
        call.State.Font.FontOutlineX = 0;
        call.State.Font.FontOutlineY = 0;
    } else {
        call.State.Font.FontOutlineX = ParseWidth(deck.Geometry(), call.State, Item(line, 5), canvas);
        call.State.Font.FontOutlineY = ParseHeight(deck.Geometry(), call.State, Item(line, 6), canvas);
    }
    const auto step = [&](int index) {
        // The value is rounded half to even and then raised to at least 2: 3.5 gives 4, 2.5 gives
        // 2, and 0 or a negative value also gives 2.
        return std::max(2, RoundHalfEvenInt(EvaluateWithCounters(call.State, Item(line, index))));
    };
    call.State.Font.FontStepX = count < 9 ? 3 : step(7);
    call.State.Font.FontStepY = count < 9 ? 3 : step(8);
    // The mere presence of a tenth item turns justification off, whatever its value. ApplyFlags
    // has set both fields to their defaults before, so a shorter line needs no branch of its own.
    if (count >= 10) {
        call.State.Font.FontCircleJustify = false;
        call.State.Font.FontCharSpace = ParseWidthF(deck.Geometry(), call.State, Item(line, 9), canvas);
    }
}

// The line is taken by value because its first three items are replaced by their expanded texts
// below. Both FONT and FONTRANGE end here, with the name at index 0.
void ApplyFontLine(const TExecutorCall& call, TFontLine line) {
    const TDeck& deck = call.Deck;
    const int count = static_cast<int>(line.Items.size());
    const bool byCardNumber = IsBaseRangeOn(deck, call.State, call.LineIndex);
    // The second condition keeps a line of fewer than three items from being indexed past its end.
    // The sequence is resolved before the braces, so only the current card's element is expanded.
    // Colours are left alone here, as ColorItem expands them itself.
    for (int index = 0; index < 3 && index < count; ++index) {
        if (line.SequenceNameSizeStyle)
            line.Items[index] = ExpandSequence(line.SequenceRange, line.Items[index], call.Card, byCardNumber);
        line.Items[index] = ExpandWholeBraces(call.State, line.Items[index]);
    }
    // A reference to the font of the current target bitmap: the assignments below change that font
    // in place, and fields not set here keep their values.
    TCanvasFont& font = call.State.Work.Font(call.State.TargetBitmap);
    font.Name = ResolveDrawnFontName(deck, call.Result, Item(line, 0));
    font.Size = RoundHalfEvenInt(ParseFontSize(deck.Geometry(), call.State, Item(line, 1)));
    // The style is upper-cased because the flag tests look for capital letters only. The one
    // merged text then feeds both the bitmap font's style and the deck's text settings.
    const QString flags = call.State.Carried.OutputTables.MergeFlags(Item(line, 2).toUpper(), line.FlagDefaults);
    ApplyFontStyle(font, flags);
    ApplyFlags(call.State.Font, flags);
    call.State.Font.FontColor = ColorItem(call, line, 3, QStringLiteral("#000000"));
    // Unlike the text colour, which falls back to black on each line without one, the back colour
    // stays as it was when the line has fewer than five items. Only the line at index 0 sets it to
    // white in that case. A fifth item that is present but empty gives white on any line.
    if (count >= 5) call.State.Font.FontBackColor = ColorItem(call, line, 4, QStringLiteral("#FFFFFF"));
    else if (call.LineIndex == 0) call.State.Font.FontBackColor = QStringLiteral("#FFFFFF");
    // Must come after ApplyFlags, which resets justification and char space; the other way round,
    // the tenth parameter would be lost.
    ApplyOutline(call, line, count);
}

}  // namespace

QString FontColorParameter(const TExecutorCall& call, const QString& text, const QString& sequenceRange,
                           const QString& empty) {
    // Only a parameter that is empty as written takes the default; whatever the sequence or the
    // braces yield is returned as it is.
    if (text.isEmpty()) return empty;
    const TDeck& deck = call.Deck;
    QString color = ExpandSequence(sequenceRange, text, call.Card, IsBaseRangeOn(deck, call.State, call.LineIndex));
    if (HasBraces(color)) color = ExpandBraces(color, call.State.Carried.Run.Counters, &call.State.Carried.Labels.List(), false, call.State.Carried.Run);
    return color;
}

void ApplyFontStyle(TCanvasFont& font, const QString& flags) {
    font.Bold = flags.contains(u'B');
    font.Italic = flags.contains(u'I');
    font.Underline = flags.contains(u'U');
    font.StrikeOut = flags.contains(u'S');
}

void ApplyTextFlags(TDeckFont& font, const QString& flags) {
    const auto has = [&](char16_t letter) { return flags.contains(QChar(letter)); };
    font.FontTransparent = has(u'T');
    font.FontTextTransparent = has(u'O');
    font.FontNoClip = has(u'N');
    font.FontCircular = has(u'C');
    font.FontCircularReversed = has(u'R');
    font.FontOnBezier = has(u'Z');
    font.FontFit = has(u'F');
    font.FontVertical = has(u'V');
    font.FontNoClipArea = has(u'P');
    font.FontDiagonalDown = has(u'D');
    font.FontDiagonalUp = has(u'G');
    font.FontGradientFromText = has(u'A');
}

std::uint8_t CirclePartOfFlags(const QString& flags) {
    // E wins over Q and Q over H.
    if (flags.contains(u'E')) return 1;
    if (flags.contains(u'Q')) return 3;
    if (flags.contains(u'H')) return 2;
    return 0;
}

QString ResolveDrawnFontName(const TDeck& deck, TCardResult& result, const QString& name) {
    const QString resolved = deck.ResolveFontName(name);
    // The name is tested after its replacement, so a missing font whose replacement is installed
    // is not recorded. An empty name is not recorded either.
    if (!resolved.isEmpty() && !IsInstalledFont(resolved)) result.AddUsedFont(resolved);
    return resolved;
}

bool ExecFont(const TExecutorCall& call) {
    TStringListD items;
    items.SetCommaText(call.Parameters);
    TFontLine line;
    for (int index = 0; index < items.Count(); ++index) line.Items.append(items[index]);
    // FONT has no range of its own, so its colour sequences run over the whole deck.
    // SequenceNameSizeStyle stays false, and name, size and style are not split into elements.
    line.SequenceRange = FormatRangeSpan(1, call.Deck.Cards().CardCount);
    line.FlagDefaults = QStringLiteral("FONT");
    ApplyFontLine(call, std::move(line));
    return true;
}

bool ExecFontRange(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TFontLine line;
    // Parameter 0 is the range, so parameter 1 becomes item 0 and the indexes match those of FONT.
    // The items are passed on raw, because ApplyFontLine does the sequence and brace expansion.
    for (int index = 1; index < parameters.Count(); ++index) line.Items.append(parameters.Raw(index));
    line.SequenceRange = parameters.Range();
    line.SequenceNameSizeStyle = true;
    line.FlagDefaults = QStringLiteral("FONTRANGE");
    ApplyFontLine(call, std::move(line));
    return true;
}

bool ExecFontAlias(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    // Blanks around the value and its case do not matter: " off" counts as OFF.
    const QString value = parameters.Raw(1).trimmed().toUpper();
    if (value == u"ON") call.State.FontSmoothing = true;
    else if (value == u"OFF") call.State.FontSmoothing = false;
    return true;
}

}  // namespace tavomir
