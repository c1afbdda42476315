// What ICONS and PATTERN share: where a picture file named on the line is found, the alpha the
// line gives, the grid cell of a slot by the rounding the settings choose, and the drawing of a
// prepared picture into its cell.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

#include "render/DrawGraphicTransformed.h"
#include "render/ImageLoading.h"
#include "render/ItemLayout.h"

namespace tavomir {

class TDeck;
class TExecutorParameters;
struct TCardState;
class TLog;

// The card's element of the parameter, or the fallback when it is absent or empty.
QString ValueOr(const TExecutorParameters& parameters, int index, const QString& fallback);

// The text as an expression over the card's counters; 0 for what gives no finite number.
double EvaluateOrZero(TCardState& state, const QString& text);

// The alpha of the parameter when it gives one.
std::optional<TDrawParams> ReadGivenAlpha(TCardState& state, const TExecutorParameters& parameters, int index);
// The card's draw parameters reset, for a line that gives no alpha.
TDrawParams ResetAlpha(const TCardState& state);

// An existing file by its full path; a missing one in the unpacked zip's or the card's work
// folder, else as an address that may be fetched; the cleaned name when nothing is found.
QString IconFilePath(const TDeck& deck, const TCardState& state, TLog& log, const QString& reference,
                     const QString& written);

// One picture of ICONS or PATTERN, ready to draw.
struct TIconPicture {
    TLoadedPicture Loaded;
    QImage Opaque;     // turned and smoothed
    QImage WithAlpha;  // turned
    bool Png = false;  // drawn with its own transparency whatever the N flag says
    bool Present() const { return Loaded.Ok && !Opaque.isNull() && !Opaque.size().isEmpty(); }
};

inline TRectLTRB WholeRect(const QImage& picture) { return {0, 0, picture.width(), picture.height()}; }

// The area of ICONS and PATTERN and the size of the objects laid out in it, from the six
// parameters x, y, width, height, object width and object height: the area in pixels, the
// object's size both in whole pixels and as reals.
struct TTileArea {
    TRectLTRB Area;
    int ObjectWidth = 0;
    int ObjectHeight = 0;
    double ObjectWidthF = 0;
    double ObjectHeightF = 0;
};
TTileArea ReadTileArea(const TDeck& deck, TCardState& state, const TExecutorParameters& parameters, int xIndex,
                       bool canvas);

// Slot of count in the area's grid of object-sized cells, the object's size whole or real.
TItemArrangement TileArrangement(const TTileArea& tiles, bool wholePixels, int slot, int count);

// The cell of a grid item: whole pixels while the settings keep the old icon rounding (real
// percentages when the space factors are fractional), real sizes otherwise.
std::optional<TRectLTRB> IconGridCellBySettings(bool wholePixels, bool fractional, const TItemArrangement& item);

// The source part of the picture drawn into the cell: with its alpha when the N flag (or the
// picture itself) asks for it and the PNG has transparency or a palette, opaquely otherwise.
TComposeResult DrawIconPicture(QImage& target, const TIconPicture& picture, bool nFlag, const TRectLTRB& source,
                               const TRectLTRB& cell, const TPictureDrawing& drawing);

}  // namespace tavomir
