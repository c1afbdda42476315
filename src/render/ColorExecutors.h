// The executors of the colour directives that act while a card is built.
#pragma once

#include <QString>

#include "render/DirectiveExecutors.h"

namespace tavomir {

class TDeck;

// GRADIENTS = range, compression, rotation, flags, pos x, pos y, bands, factor, twist, scatter,
// map: the settings every later gradient of the card uses. True when the card lies in the range.
bool ExecGradients(const TExecutorCall& call);

// Bands of a GRADIENTS line: "colours@angle" pieces, "@angle" repeating the colours before it;
// each is added with the GRADIENTS point, this line's rotation and compression.
void AddGradientBands(TDeck& deck, const QString& bands, double compression, double rotation);

// COLORS = range, five colours for Z, Y, X, W, V, five change rules: an empty or missing item
// leaves its variable or rule as it is. A colour may be sampled from the card ("x ç y"), chosen
// by level (">" and "<") and shifted ("++", "--"), scaled ("+", "-") or set ("=") in hue,
// saturation and brightness. The variables are then traced.
bool ExecColors(const TExecutorCall& call);
// COLOR = range, tint colour, brightness-contrast-saturation: for the images and texts that follow.
bool ExecColor(const TExecutorCall& call);

void RegisterColorExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
