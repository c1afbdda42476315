// The road of a text that is not drawn straight onto the card: laid out in a working bitmap,
// turned into a second one, finished there (fit, gradients) and pasted onto the target with the
// draw parameters, mirrors and a key colour left out.
#pragma once

#include <QImage>

#include "text/TextDrawing.h"

namespace tavomir {

class TDeck;

// Draws the job onto the target and stores the last text rectangle; with the F flag the counter
// values TF and TO. The job's W and H come back as the enlargement left them.
void DrawRotatedText(QImage& target, const TDeck& deck, TCardState& state, TTextJob& job);

}  // namespace tavomir
