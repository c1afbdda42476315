// The colours a card's lines read from the card (COLORS' samples) and the colours they key out
// (CHROMAKEY).
#pragma once

#include <QImage>
#include <QString>

#include "deck/TCardState.h"
#include "deck/TDeckProperties.h"

namespace tavomir {

// The colour COLORS reads from the card: "#x" "ç" "y" for a pixel, four or six parts for the most
// used colour of an area, "+" and "-" terms kept for the next step. Positions are read (and
// remembered) as any position of the card's lines.
QString SampleColorText(const TDeckGeometry& units, TCardState& state, const QImage& bitmap, const QString& text);
// The colours and tolerances pictures are keyed out by, one per "|" item.
void SetChromaColors(TCardState& state, const QString& text);
void SetChromaTolerances(TCardState& state, const QString& text);

}  // namespace tavomir
