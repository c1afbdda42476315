// The executors of LAYER, ENDLAYER, LAYERDRAW and TRANSFORM: drawing into a separate bitmap that
// is then put on the card (or stored by name and put on later cards) with an alpha, an offset, a
// turn and a zoom, and the four corners onto which later pictures of the card are projected.
#pragma once

#include <QImage>
#include <QRect>

#include "render/DirectiveExecutors.h"
#include "vocabulary/TDrawParams.h"

namespace tavomir {

class TDeck;

// LAYER = alpha, offset x, offset y, angle, name, width zoom, height zoom, flags: the lines up to
// ENDLAYER draw into a fresh layer bitmap of the card's size (of the canvas's with flag C),
// filled with white so that the default colour key leaves the undrawn part out.
bool ExecLayer(const TExecutorCall& call);
// ENDLAYER: a layer without a name is put on the card with the colour key, its alpha, offset,
// zoom and turn; a named one is stored for LAYERDRAW instead. A layer nothing was drawn into
// changes nothing.
bool ExecEndLayer(const TExecutorCall& call);
// LAYERDRAW = range, names, alpha, offset x, offset y, angle, width zoom, height zoom: puts the
// stored layers, named in a comma list, on the card, each moved, turned and zoomed further. An
// unknown name is logged as "Layer not found <name>".
bool ExecLayerDraw(const TExecutorCall& call);
// TRANSFORM = range, x1, y1, x2, y2, x3, y3, x4, y4: the corners (top-left, top-right,
// bottom-right, bottom-left, in percent of the picture) of every later picture and layer of the
// card; the range alone resets them.
bool ExecTransform(const TExecutorCall& call);

// Puts a layer picture on the target: turned about its centre by the angle (the uncovered
// corners in the colour the colour key removes), through the deck's picture settings with the
// colour key always on and neither skew, mirror nor tiling.
void DrawLayerPicture(const TDeck& deck, TCardState& state, QImage& target, const QImage& picture, const QRect& source,
                      const QRect& place, double angle, const TDrawParams& params);

void RegisterLayerExecutors(TDirectiveExecutors& executors);

}  // namespace tavomir
