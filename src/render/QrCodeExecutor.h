// The executor of QRCODE: a QR symbol of a text, square and centred in an area of the card.
#pragma once

#include <QImage>
#include <QRect>

#include "render/DirectiveExecutors.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

/* QRCODE = range, text, x, y, width, height [, code colour [, background colour]]
   The text's characters up to code 255 are encoded at error-correction level L without a quiet
   zone, one module a pixel, and the symbol is stretched without smoothing into the largest
   square the area holds, centred along its longer side. The colours default to black modules on
   white; either may be a gradient, which then replaces the modules or the background. False only
   outside the range. */
bool ExecQrCode(const TExecutorCall& call);

// Where a symbol of symbolSize modules goes in the area (right and bottom exclusive): the
// largest square, centred along the longer side; with correction the area counts one pixel more
// each way, as the other shapes do.
QRect QrSymbolPlace(const TRectLTRB& area, QSize symbolSize, bool correction);

void RegisterQrCodeExecutor(TDirectiveExecutors& executors);

}  // namespace tavomir
