// The frames of the card state as a card's lines read them: references expanded over the state's
// counters and labels (a reference may consume the frames it used), the coordinates of a match,
// and frames as the seeds of a VORONOI diagram or the pieces of a BACKGROUND mosaic.
#pragma once

#include <QString>
#include <QStringList>

#include "deck/TCardState.h"
#include "deck/TKeyedList.h"
#include "geometry/TVoroSeed.h"
#include "vocabulary/ValueHolders.h"

namespace tavomir {

// The entries a frame reference (with or without its angle brackets) stands for.
QStringList ExpandFrameList(TCardState& state, const QString& reference);
int CountFrameMatches(TCardState& state, const QString& reference);
// The coordinates of the n-th (1-based) match, or a placeholder of -10 values off the card.
QString GetFrameCoords(TCardState& state, int n, const QString& reference, bool wrap);
// The number of frames the mask selects.
int CountFrames(TCardState& state, const QString& mask);
// Frames as VORONOI seeds and BACKGROUND pieces, keyed "1", "2", ... by frame, coloured by the
// frames' tags; positions in card pixels of the deck's units.
TKeyedList<TVoroSeed> MakeVoronoiSeeds(const TDeckGeometry& units, TCardState& state, const QString& reference);
TKeyedList<TObjRect> BuildMosaicPieces(const TDeckGeometry& units, TCardState& state, const QString& reference);

}  // namespace tavomir
