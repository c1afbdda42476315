// The scan of an image folder and the guillotine packing of its pictures onto sheets, shared by
// the picture directives and the frame functions that lay out the images of a folder.
#pragma once

#include <QSize>
#include <QString>

#include <functional>
#include <vector>

#include "platform/TResult.h"
#include "vocabulary/DeckRecords.h"

namespace tavomir {

// The picture's size in pixels as its reader sees it; 0 x 0 for a missing file, the reader's
// reason for a file it cannot read.
TResult<QSize> GetImageFileSize(const QString& fileName);

// A picture of a scanned folder keyed so that a sorted list holds the tallest first and equal
// heights by name.
struct TScannedImage {
    QString Key;
    TImageData Image;
};
using TScannedImages = std::vector<TScannedImage>;

// Adds the ".bmp", ".png", ".jpg" and ".jpeg" files of the folder that match the mask to the
// list, in key order, each sized for the target resolution (a file without one counts as 300
// DPI); sub-folders too when recursive. betweenEntries runs for each entry visited (window
// messages). A picture that cannot be read is skipped.
void ScanImageFolder(const QString& folder, const QString& mask, TScannedImages& list, double targetDpi,
                     bool recursive, const std::function<void()>& betweenEntries = {});

// Places the images, in their order, on sheets of the size by guillotine cuts, each into the first
// free rectangle (by sheet, top, left) that holds it, opening a sheet when none does; widthFirst
// cuts the strip beside a picture before the one below it. Images larger than a sheet are
// dropped. The placed images go to placed; the highest sheet used is returned (0 for none).
int PackImagesOnSheets(std::vector<TImageData> images, std::vector<TImageData>& placed, int sheetWidth,
                       int sheetHeight, bool widthFirst);

// The placements mirrored across the sheet, horizontally and/or vertically.
void MirrorPlacements(std::vector<TImageData>& placed, int sheetWidth, int sheetHeight, bool horizontally,
                      bool vertically);

}  // namespace tavomir
