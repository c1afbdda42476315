// Stretching through a small memory of the last results: a picture drawn the same way on every
// card of a deck is filtered once. An entry is found by the picture's pixels themselves, never by
// a name or an address, so a picture that changed is stretched anew.
#pragma once

#include "render/PictureResampler.h"

namespace tavomir {

// StretchRows with the same result, taken from the memory when the same pixels were stretched the
// same way lately on this thread. Plain copies (no axis resampled) bypass it.
void StretchRowsRemembered(const QImage& picture, QSize sourceSize, QSize targetSize, const QRect& window,
                           TStretchFilter filter, const TRowConsumer& consume);

// Empties this thread's memory.
void ForgetStretchedPictures();

}  // namespace tavomir
