// PNG files written by our own encoder on libdeflate: 8-bit RGB or RGBA rows, or 4- and 8-bit
// palette rows, one filter for all rows, the whole image compressed in one call, the resolution
// in a pHYs chunk.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace tavomir {

enum class TPngFilter { None = 0, Sub = 1, Up = 2, Average = 3, Paeth = 4 };

struct TPngOptions {
    int Level = 7;                    // 0 (stored) .. 9; other values are clamped
    TPngFilter Filter = TPngFilter::Sub;
    bool Alpha = false;               // RGBA rows from the picture's alpha, else RGB
    int DotsPerMeter = 0;             // 0 writes no pHYs chunk
    // 4 or 8: the picture's colours as a palette of that many bits an index, their alpha in a
    // tRNS chunk; 0: RGB or RGBA rows.
    int PaletteBits = 0;

    bool operator==(const TPngOptions&) const = default;
};

struct TPngEncoded {
    QByteArray File;        // the whole PNG file; empty when the picture was null
    // The filtered, compressed rows (a zlib stream, predictor rows of 3 or 4 colours): what a
    // PDF embeds as an image stream without compressing the card again. Empty for a palette
    // file, whose rows are indices.
    QByteArray ImageData;
};

TPngEncoded EncodePng(const QImage& picture, const TPngOptions& options);
// The PNG file around true-colour rows compressed earlier with the same alpha switch; the file
// EncodePng writes for them.
QByteArray PngFileFromRows(QSize size, const TPngOptions& options, const QByteArray& imageData);

// Frees the calling thread's compressors, kept otherwise for its next picture: for a thread that
// writes no more pictures for a while.
void ReleasePngCompressors();

// Pixels per metre of a resolution in dots per inch, and back; both rounded.
int DpiToDotsPerMeter(int dpi);
int DotsPerMeterToDpi(int dotsPerMeter);

}  // namespace tavomir
