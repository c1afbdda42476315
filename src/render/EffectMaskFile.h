// The PNG files whose alpha channel fades COLORCHANGE's effects and replacements, read through
// the checks every picture file passes: a regular file, read within a bound, its claimed size
// within the picture budget before it is decoded.
#pragma once

#include <QImage>
#include <QString>

#include "platform/TResult.h"

namespace tavomir {

class TDeck;

// The mask as an ARGB32 picture when the file is a PNG with an alpha channel (grey or RGB with
// alpha); a null picture for a picture without one, which fades nothing. A failure naming the
// file in angle brackets when it is missing or cannot be read as a picture.
TResult<QImage> ReadEffectMask(const QString& fileName);
// The same, decoded once a build: the deck's memo of decoded pictures keeps it while its file is
// unchanged. A failure is given once a build; later calls for the file give a null picture.
TResult<QImage> DeckEffectMask(const TDeck& deck, const QString& fileName);

}  // namespace tavomir
