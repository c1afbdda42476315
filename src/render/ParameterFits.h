// How the elements of a drawing line's parameters let the line be drawn on a worker: as it
// stands, once the build's first pass ran it too, or only in card order.
#pragma once

#include <QString>

#include <algorithm>

namespace tavomir {

class TDeck;
class TLabelTable;

// Apart: as it stands. FirstPass: apart, once the build's first pass runs the line too, for every
// card in order: it steps counters as it reads them, draws random numbers or moves colour
// variables on, which the first pass does as one thread does. InOrder: the line may read what the
// drawing of an earlier line or card left.
enum class TFit { Apart, FirstPass, InOrder };

inline TFit Worst(TFit first, TFit second) { return std::max(first, second); }

// An expression of counters, dice and numbers; empty, the directive's default or a remembered
// position.
TFit NumberFit(const QString& element, bool emptyIsDefault);
// Colour texts: "#" and six or eight digits, hexadecimal or the letters of the colour variables,
// which read what COLORS set. Random digits, variables with rules, gradients (several colours,
// "@" angles, textures) and brace blocks draw random numbers, move the variables on or step
// counters. The last colour (L, I) is turned away before, for every line.
TFit ColorFit(const QString& element, bool variablesStep);
// A colour or EMPTY.
TFit FillFit(const QString& element, bool variablesStep);
// A text drawn as written, or with brace blocks (or a text between "«" and "»", expanded whole)
// that read counters and dice.
TFit TextFit(const QString& text);
// RTF keeps its own braces; what the line itself computes stands between the deck's delimiters.
TFit RtfFit(const TDeck& deck, const QString& text);
// HTML texts compute between the deck's HTML delimiters.
TFit HtmlFit(const TDeck& deck, const QString& text);
// Card numbers, spans and lists ("1-3,5" between quotes) with "{(NAME)}" item counts of the
// labels; other brace blocks read counters.
TFit RangeFit(const TLabelTable& labels, const QString& text);

bool IsFlagLetters(const QString& text);
// Braces that only count the items of labels leave the counters alone; any other brace block
// reads counters, and a counter read in a drawing line steps it.
bool HasCounterBlock(const QString& text);

}  // namespace tavomir
