// The Screentop export's JSON texts: variants (one member per card, naming the front and back
// image sheets and the card's index in each) and anchors (one point per frame, the frame's centre
// mapped into a container of a given size).
#pragma once

#include <QString>
#include <QStringList>

#include "vocabulary/TLabel.h"

namespace tavomir {

class TDeck;

// The fields of the page "Variants"; the ranges, offsets and assets may hold several items
// joined by "|", matched item by item.
struct TSggVariantFields {
    QString Kind;
    QString Name;
    QString FrontRange;
    QString FrontOffset;
    QString FrontAsset;
    QString BackRange;
    QString BackOffset;
    QString BackAsset;
};

// The fields of the page "Anchors"; capacity, auto-rotation, container and tile go into the
// JSON as written (null, true or a number).
struct TSggAnchorFields {
    QString Kind;
    QString Name;
    QString Capacity;
    QString AutoRotate;
    QString SetContainer;
    QString SetTile;
    QString Frames;
    QString ContainerWidth;
    QString ContainerHeight;
    QString OffsetX;
    QString OffsetY;
    bool Relative = false;
};

// A frame's place on the card, and the area the anchors are mapped from.
struct TSggArea {
    double MinX = 0;
    double MinY = 0;
    double Width = 0;
    double Height = 0;
};

struct TSggAnchorsResult {
    QString Json;
    // The number of anchors written (frames with the same coordinates count once).
    int Count = 0;
    // "Frames not found <...>" when the expression selects no frame; the JSON is empty then.
    QString Error;
};

// The variants' JSON; a name "[LABEL]" takes its name patterns from the label's items.
QString BuildVariantsJson(const TSggVariantFields& fields, const TLabelList& labels);

// The anchors' JSON for the frames the expression selects in the deck ("*" when empty).
TSggAnchorsResult BuildAnchorsJson(const TSggAnchorFields& fields, TDeck& deck);
// The same for frame coordinate texts already selected; cardWidth and cardHeight are the
// reference size without "Relative".
TSggAnchorsResult BuildAnchorsJson(const TSggAnchorFields& fields, const QStringList& frameCoords,
                                   double cardWidth, double cardHeight);

// The reference area of the frames: their bounding box with "Relative", else the card.
TSggArea AnchorReferenceArea(const QStringList& frameCoords, bool relative, double cardWidth, double cardHeight);

}  // namespace tavomir
