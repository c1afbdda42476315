// RenderGraphicToTempBmp: the card under the box of an HTML text copied into a temporary bitmap
// file, which the HTML engines lay under the page as its background.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>

#include <array>

#include "vocabulary/ColorTexts.h"

namespace tavomir {

class TDeck;
struct TCardState;

struct TTempBackground {
    QString FileName;  // empty when no file was written
    // Top-left, top-right, bottom-left and bottom-right pixels of what was written.
    std::array<TColor, 4> Corners{};
};

// How the area is copied: scale divides its size (the file measures the area's width and height
// times 1.004 divided by it), the mirrors flip it, and an angle other than 360 turns it about its
// centre; what the copy leaves uncovered takes the background.
struct TTempBackgroundCopy {
    bool MirrorVertically = false;
    bool MirrorHorizontally = false;
    TColor Background = 0;
    double Scale = 1;
    double Angle = 360;
};

// The area of the graphic drawn through the card's image filter settings into a 24-bit BMP in the
// run's private temporary folder ("temp" ... ".bmp"), at the deck's resolution.
TTempBackground RenderGraphicToTempBmp(const QImage& graphic, const QRect& area, const TDeck& deck,
                                       TCardState& state, const TTempBackgroundCopy& copy);

}  // namespace tavomir
