// TCardState: everything the lines of one card draw with and change, which the next card must
// not inherit (but for the bitmaps they draw into); each field starts at the value every card
// starts from.
#pragma once

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <vector>

#include "deck/InitIdentityQuad.h"
#include "deck/TDeckDrawingProperties.h"
#include "deck/TDeckProperties.h"
#include "deck/TWorkBitmaps.h"
#include "geometry/Geometry.h"
#include "vocabulary/DeckRecords.h"
#include "vocabulary/VocabularyTypes.h"

namespace tavomir {

struct TRunSettings;

// DEPTH, PNG, CMYK and JPEG: how the card's picture is stored and saved.
struct TCardImageOutput {
    std::uint8_t Depth = 3;  // 0 = 4, 1 = 8, 2 = 16, 3 = 24 bit planes
    int PngCompression = 7;  // 0 to 9
    bool PngCompressionSet = false;
    std::uint8_t PngFilter = 1;  // 0 NONE, 1 SUB, 2 UP, 3 AVERAGE, 4 PAETH
    bool CmykOn = false;         // JPEG files in CMYK
    QString CmykProfile;
    std::uint8_t CmykColorSpace = 0;  // 0 AUTO, 1 GRAY, 2 RGB, 3 CMYK, 4 YCBCR, 5 YCBCRK, 6 YCCK
    int JpegQuality = 80;
};

// One band of GRADIENTS: its colour text as written and where it lies.
struct TGradientBand {
    QString Key;
    TObjBand Band;
};

// ORIGIN and the offset of the card ranges.
struct TCardOrigin {
    double OriginX = 0;  // deck unit
    double OriginY = 0;
    double OriginPercentX = 100;
    double OriginPercentY = 100;
    double OriginWidth = 0;  // cm; 0 = the card's width
    double OriginHeight = 0;
    int RangeOffset = 0;
};

// What the composition of HTML text remembers between the lines of one card.
struct TCardHtmlText {
    double HtmlBaseFontSize = 0;  // pixels, from the resizable size marker of an HTML font style
};

struct TCardState {
    TDeckFont Font;
    TDeckDrawing Drawing;
    TDeckBezier Bezier;
    TDeckGradient Gradient;
    std::vector<TGradientBand> GradientBands;
    TDeckLimits Limits;
    TCardImageOutput ImageOutput;
    TCardOrigin Origin;
    TCardHtmlText HtmlText;
    int AutoRangeEnd = 0;
    QString AutoRangeEndExpr = QStringLiteral("0");
    std::uint8_t BaseRangeMode = 0;  // 1 ON, 2 OFF, 0 decided per line; set from the settings
    int LoopCount = 0;
    // The drawing target (TTargetBitmap) and the bitmap the open LAYER draws into.
    int TargetBitmap = TARGET_CARD;
    int LayerTarget = TARGET_CARD_LAYER;
    TQuadCorners TransformQuad;  // TRANSFORM; the identity while none is given
    std::vector<QPoint> PolyPoints;
    std::vector<THighlight> Highlights;
    std::vector<TRectLTRB> OccupiedRects;
    std::vector<TRectLTRB> DistinctRects;    // the distinct rectangles of CONTOUR and TEXTFONT
    std::vector<TRectLTRB> OutlineSegments;  // the contour outline of the occupied areas
    // The dash lengths in pixels of the last CUSTOM edge a pen was made for.
    std::vector<std::uint32_t> DashPattern;
    // The bitmaps the lines draw into. They are the one part of the state that goes on from card
    // to card: a build makes them once and hands them from each card pass to the next.
    TWorkBitmaps Work;

    // The work bitmap the drawing target selects.
    QImage& TargetImage() { return Work.Bitmap(TargetBitmap); }
};

// The state every card of a run starts from: the defaults with the value the run's settings
// decide (BASERANGE).
TCardState FreshCardState(const TRunSettings& settings);

}  // namespace tavomir
