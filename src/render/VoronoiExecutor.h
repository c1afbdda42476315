// The executor of VORONOI: an area of the work bitmap divided among the centres of named frames,
// each zone in the colour its frame's tag gives.
#pragma once

#include <QString>

#include "render/DirectiveExecutors.h"
#include "render/VoronoiCells.h"

namespace tavomir {

// The painter's options of VORONOI's flag letters, whatever their order: E, M or K the metric (K
// over M over E), R blends single-colour zones in red, green and blue and H in hue, saturation
// and value (H over R), D measures a gradient to the nearest other seed, G one extent for all
// seeds.
TVoronoiStyle VoronoiStyleOfFlags(const QString& flags);

/* VORONOI = range, x, y, width, height, frames [, flags [, separation]]
   The frames are a name mask; each selected frame seeds a zone at its centre, in the colours
   of its tag (several colours make a gradient, "%" and a weight in percent a larger zone). The
   separation, a length, leaves a gap of about that width between single-colour zones. With
   CORRECTION on the area takes one more pixel column and row. False only outside the range. */
bool ExecVoronoi(const TExecutorCall& call);

void RegisterVoronoiExecutor(TDirectiveExecutors& executors);

}  // namespace tavomir
