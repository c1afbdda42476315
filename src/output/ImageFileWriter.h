// Writes a picture as an image file of the kind its name ends with, with the deck's resolution
// and its JPEG and PNG settings; any other ending is written as BMP under the name with ".bmp".
#pragma once

#include <QImage>
#include <QString>

#include <optional>

#include "deck/TCardImageOutput.h"
#include "platform/FileResult.h"
#include "platform/ImageWriters.h"
#include "platform/PdfPackedImages.h"
#include "platform/PngWriter.h"

namespace tavomir {

class TDeck;
struct TCardState;

struct TImageFileSettings {
    int Dpi = 300;
    TPngOptions Png;          // Alpha is set from the picture; DotsPerMeter from the resolution
    TJpegOptions Jpeg;        // Dpi is set from the resolution
    QString IccProfileFile;   // embedded into JPEG and TIFF files that store the colours it describes
    bool TiffCmyk = false;
    std::optional<QRgb> GifTransparent;  // the colour a GIF marks transparent
    // 4 and 8 write palette BMP, PNG and TIFF files, 16 a 16-bit BMP; the other formats, and 24,
    // keep their usual depth.
    int BitPlanes = 24;
};

// The settings a deck's CMYK and PNGCOMP lines made: the deck's own card state's, or a card's.
TImageFileSettings ImageFileSettingsOf(const TDeck& deck);
// The level and filter of the PNG files a card's output settings ask for.
TPngOptions PngOptionsOf(const TCardImageOutput& output);
TImageFileSettings ImageFileSettingsOf(const TDeck& deck, const TCardState& state);
// The options of a PNG file written with the settings: their level and filter, the resolution
// and, for a picture with an alpha channel, RGBA rows.
TPngOptions PngFileOptions(const TImageFileSettings& settings, bool alpha);
// JPEG files through the standard writer instead: its own quality and colour space, no
// profile; the resolution stays.
void UseStandardJpegWriter(TImageFileSettings& settings);

// The name the file is written under: an unknown ending becomes ".bmp".
QString ImageFileNameToWrite(const QString& fileName);

// Encodes and writes under a temporary name beside the target that replaces it only when all is
// written; the reason when nothing was written. GIF files drop the alpha channel and keep only
// their one transparent colour.
// A true-colour PNG file's compressed rows go to pngRows when it is given.
TFileResult WriteImageFile(const QImage& picture, const QString& fileName, const TImageFileSettings& settings,
                           QByteArray* pngRows = nullptr);
// The PNG file WriteImageFile writes for an opaque picture whose rows were compressed already
// with the settings' level and filter.
TFileResult WriteOpaquePngFromRows(const TPdfPackedImage& rows, const QString& fileName,
                                   const TImageFileSettings& settings);

// One TIFF page per stored card from the deck's first to its last card to build, in the store's
// order, RGB or CMYK with the resolution; the store's cursor goes back to its first record.
TFileResult SaveDeckAsMultipageTiff(TDeck& deck, const QString& fileName, bool rgb, int dpi);

}  // namespace tavomir
