// The font directives.
#include "text/FontExecutors.h"

#include <algorithm>

#include "render/TExecutorParameters.h"
#include "deck/TDeck.h"
#include "platform/SystemSettings.h"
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
    QString SequenceRange;     // the range "|" sequences of the colours run over
    bool SequenceNameSizeStyle = false;  // name, size and style are sequences too (FONTRANGE)
    QString FlagDefaults;      // the directive whose FLAGS defaults merge into the style
};

QString Item(const TFontLine& line, int index) { return index < line.Items.size() ? line.Items[index] : QString(); }

QString ExpandWholeBraces(TDeck& deck, const QString& text) {
    if (!IsInBraces(text)) return text;
    return ExpandBraces(text, deck.Run().Counters, &deck.Labels(), false, deck.Run());
}

// A colour parameter: the card's element of its sequence over the line's range, its braces
// expanded; the default when it is empty.
QString ColorItem(const TExecutorCall& call, const TFontLine& line, int index, const QString& empty) {
    const QString text = Item(line, index);
    if (text.isEmpty()) return empty;
    TDeck& deck = call.Deck;
    QString color = ExpandSequence(line.SequenceRange, text, call.Card, deck.IsBaseRangeOn(call.LineIndex));
    if (HasBraces(color)) color = ExpandBraces(color, deck.Run().Counters, &deck.Labels(), false, deck.Run());
    return color;
}

void ApplyStyle(TCanvasFont& font, const QString& flags) {
    font.Bold = flags.contains(u'B');
    font.Italic = flags.contains(u'I');
    font.Underline = flags.contains(u'U');
    font.StrikeOut = flags.contains(u'S');
}

void ApplyFlags(TDeck& deck, const QString& flags) {
    const auto has = [&](char16_t letter) { return flags.contains(QChar(letter)); };
    deck.SetFontTransparent(has(u'T'));
    deck.SetFontTextTransparent(has(u'O'));
    deck.SetFontNoClip(has(u'N'));
    deck.SetFontCircular(has(u'C'));
    deck.SetFontCircularReversed(has(u'R'));
    deck.SetFontOnBezier(has(u'Z'));
    deck.SetFontFit(has(u'F'));
    deck.SetFontVertical(has(u'V'));
    deck.SetFontNoClipArea(has(u'P'));
    deck.SetFontDiagonalDown(has(u'D'));
    deck.SetFontDiagonalUp(has(u'G'));
    deck.SetFontGradientFromText(has(u'A'));
    deck.SetFontShrink(has(u'X'));
    deck.SetFontStretch(has(u'Y'));
    deck.SetFontLowContrast(has(u'L'));
    // E wins over Q and Q over H.
    std::uint8_t part = 0;
    if (has(u'H')) part = 2;
    if (has(u'Q')) part = 3;
    if (has(u'E')) part = 1;
    deck.SetFontCirclePart(part);
    deck.SetFontCircleJustify(true);
    deck.SetFontCharSpace(0);
    if (has(u'O')) deck.SetFontTransparent(false);
}

// The font's name as it draws: its FONTCHANGE replacement, and a name the system lacks joins the
// fonts to replace while the text falls back to a font the system has.
QString ResolveName(TDeck& deck, const QString& name) {
    const QString resolved = deck.ResolveFontName(name);
    if (!resolved.isEmpty() && !IsInstalledFont(resolved)) deck.AddUsedFont(resolved);
    return resolved;
}

void ApplyOutline(const TExecutorCall& call, const TFontLine& line, int count) {
    TDeck& deck = call.Deck;
    const bool canvas = call.Card == 0;
    if (count < 7) {
        deck.SetFontOutlineX(0);
        deck.SetFontOutlineY(0);
    } else {
        deck.SetFontOutlineX(deck.ParseWidth(Item(line, 5), canvas));
        deck.SetFontOutlineY(deck.ParseHeight(Item(line, 6), canvas));
    }
    const auto step = [&](int index) {
        return std::max(2, RoundHalfEvenInt(deck.EvaluateWithCounters(Item(line, index))));
    };
    deck.SetFontStepX(count < 9 ? 3 : step(7));
    deck.SetFontStepY(count < 9 ? 3 : step(8));
    if (count >= 10) {
        deck.SetFontCircleJustify(false);
        deck.SetFontCharSpace(deck.ParseWidthF(Item(line, 9), canvas));
    }
}

void ApplyFontLine(const TExecutorCall& call, TFontLine line) {
    TDeck& deck = call.Deck;
    const int count = static_cast<int>(line.Items.size());
    const bool byCardNumber = deck.IsBaseRangeOn(call.LineIndex);
    for (int index = 0; index < 3 && index < count; ++index) {
        if (line.SequenceNameSizeStyle)
            line.Items[index] = ExpandSequence(line.SequenceRange, line.Items[index], call.Card, byCardNumber);
        line.Items[index] = ExpandWholeBraces(deck, line.Items[index]);
    }
    TCanvasFont& font = deck.Preview().WorkFont(deck.Geometry().TargetBitmap);
    font.Name = ResolveName(deck, Item(line, 0));
    font.Size = RoundHalfEvenInt(deck.ParseFontSize(Item(line, 1)));
    const QString flags = deck.OutputTables().MergeFlags(Item(line, 2).toUpper(), line.FlagDefaults);
    ApplyStyle(font, flags);
    ApplyFlags(deck, flags);
    deck.SetFontColor(ColorItem(call, line, 3, QStringLiteral("#000000")));
    if (count >= 5) deck.SetFontBackColor(ColorItem(call, line, 4, QStringLiteral("#FFFFFF")));
    else if (call.LineIndex == 0) deck.SetFontBackColor(QStringLiteral("#FFFFFF"));
    ApplyOutline(call, line, count);
}

}  // namespace

bool ExecFont(const TExecutorCall& call) {
    TStringListD items;
    items.SetCommaText(call.Parameters);
    TFontLine line;
    for (int index = 0; index < items.Count(); ++index) line.Items.append(items[index]);
    line.SequenceRange = FormatRangeSpan(1, call.Deck.Cards().CardCount);
    line.FlagDefaults = QStringLiteral("FONT");
    ApplyFontLine(call, std::move(line));
    return true;
}

bool ExecFontRange(const TExecutorCall& call) {
    const TExecutorParameters parameters(call);
    if (!parameters.Applies()) return false;
    TFontLine line;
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
    const QString value = parameters.Raw(1).trimmed().toUpper();
    if (value == u"ON") SetFontSmoothing(true);
    else if (value == u"OFF") SetFontSmoothing(false);
    return true;
}

}  // namespace tavomir
