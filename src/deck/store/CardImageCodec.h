// Lossless compression of card images for the card store, which keeps every card of a deck for
// the whole session: a left-neighbour delta per channel followed by zstd.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tavomir {

// The compressed form of an image; a null image gives an empty array.
QByteArray EncodeCardImage(const QImage& image);

// The image back, pixel for pixel, with its format and resolution; a null image when the bytes
// are empty or are not an encoded card image.
QImage DecodeCardImage(const QByteArray& bytes);

// Frees the calling thread's compression contexts and scratch space, which otherwise stay for the
// thread's next card: for a thread that draws no more cards for a while.
void ReleaseCardCodecBuffers();

}  // namespace tavomir
