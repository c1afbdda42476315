// The executors of the colour directives that act while a card is built.
#pragma once

#include <QString>

#include "render/DirectiveExecutors.h"

namespace tavomir {

struct TCardState;

// GRADIENTS = range, compression, rotation, flags, pos x, pos y, bands, factor, twist, scatter,
// map: the settings every later gradient of the card uses. True when the card lies in the range.
bool ExecGradients(const TExecutorCall& call);

// Bands of a GRADIENTS line: "colours@angle" pieces, "@angle" repeating the colours before it;
// each is added with the GRADIENTS point, this line's rotation and compression.
void AddGradientBands(TCardState& state, const QString& bands, double compression, double rotation);

// COLORS = range, five colours for Z, Y, X, W, V, five change rules: an empty or missing item
// leaves its variable or rule as it is. A colour may be sampled from the card ("x ç y"), chosen
// by level (">" and "<") and shifted ("++", "--"), scaled ("+", "-") or set ("=") in hue,
// saturation and brightness. Every colour is set before any rule, so a colour naming another
// variable moves it by the rule it had before the line. The variables are then traced.
bool ExecColors(const TExecutorCall& call);
// COLOR = range, tint colour, brightness-contrast-saturation: for the images and texts that follow.
bool ExecColor(const TExecutorCall& call);

// CHROMAKEY = colours or place [, levels]: the place TOPLEFT, TOPRIGHT, BOTTOMLEFT,
// BOTTOMRIGHT or CENTER (in any case) takes the key colour from that pixel of each picture, NULL
// keys nothing; any other text is a "|" sequence of key colours. The levels are a "|" sequence of
// tolerances, 0 when absent and for an item that is no integer. No range: every card that reaches
// the line takes it.
void ExecChromaKey(const TExecutorCall& call);
// DEPTH = range, bit planes: 4, 8, 16 or 24 bits a pixel for the stored card. False for a value
// that is no integer; another integer is logged and leaves the depth as it was.
bool ExecDepth(const TExecutorCall& call);
// BASERANGE = range, ON or OFF (in any case): whether the card takes a sequence's element by its
// number in the deck (ON) or by its position in each line's range (OFF); any other text changes
// nothing.
bool ExecBaseRange(const TExecutorCall& call);

// The executors above.
void RegisterColorExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
