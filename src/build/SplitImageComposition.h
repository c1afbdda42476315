// A picture composed into an area of its own: cropped, stretched to an inner size, and on each
// axis either placed with its centre at a share of the area or split at a share of itself, the
// two parts pushed to the area's ends and the gap between them filled with copies of a strip.
#pragma once

#include <QImage>
#include <QSize>

#include "build/PictureResampler.h"

namespace tavomir {

struct TSplitComposition {
    QSize Output;   // the area in pixels
    QSize Inner;    // the picture's size inside it; an empty side keeps the picture's own
    // Per axis: a value of 0 or more puts the picture's centre at that percentage of the area; a
    // negative value splits the picture at its magnitude in percent of the picture.
    double LocX = -1;
    double LocY = -1;
    // The width of the filling strip in percent of the picture; 0 or less gives 10.
    double CopyX = -1;
    double CopyY = -1;
    bool Crop = false;  // take only the crop window (percentages of the picture) first
    double CropX = 0;
    double CropY = 0;
    double CropWidth = 100;
    double CropHeight = 100;
    TStretchFilter Filter = TStretchFilter::Linear;
};

// The composed area as an ARGB32 picture; what the picture does not cover is transparent. A null
// picture for an empty area or source.
QImage ComposeSplitImage(const QImage& source, const TSplitComposition& composition);

}  // namespace tavomir
