// A picture at its natural size placed in a larger area: split at a point with its parts pushed
// to the area's edges and the gap filled with repeated slices, or centred at a given place. IMAGE
// writes the result to a temporary file and draws that like any other picture file.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

#include "render/PictureResampler.h"

namespace tavomir {

// The wanted part of a picture: its edges in percent of the picture's width and height.
struct TCropEdges {
    double Left = 0;
    double Top = 0;
    double Right = 100;
    double Bottom = 100;
};

struct TPicturePlacement {
    QSize Target;          // the area in pixels
    QSize Image;           // the picture resized to this first; no resize unless both are non-zero
    std::optional<TCropEdges> Crop;  // taken before the resize; only with a resize
    // Per axis: a location above 0 splits the picture at that percent of its length, the first
    // part going to the area's start and the rest to its end; with a location below 100 the
    // gap between them is filled from both sides with slices copy percent of the picture long
    // (10 when copy is 0 or less). A location of 0 or less centres the picture at |location|
    // percent of the area, without a fill.
    double LocationX = 0;
    double CopyX = 0;
    double LocationY = 0;
    double CopyY = 0;
    TStretchFilter Filter = TStretchFilter::Linear;
};

// The placed picture as a new ARGB32 picture of the target size; pixels that no part and no fill
// covers are transparent.
QImage PlacePicture(const QImage& picture, const TPicturePlacement& placement);

struct TPlacedImageFile {
    QString FileName;  // the file written; empty when none was
    QString Reason;    // why reading or writing failed; empty when it did not fail
};

// The picture file placed and written into the run's temporary folder, under the instance tag
// and the file's name (JPEG, GIF and TIFF pictures as ".png"), with the source file's resolution
// (300 DPI when it has none). Only the lower-case extensions ".png", ".jpg", ".jpeg", ".gif",
// ".tif", ".tiff" and ".bmp" are read: any other gives no file and no reason.
TPlacedImageFile BuildPlacedImageFile(const QString& fileName, const TPicturePlacement& placement);

}  // namespace tavomir
