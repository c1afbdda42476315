// The request for an object's picture that the visual editor hands to whoever draws it, and the
// picture that comes back.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "vocabulary/DeckRecords.h"

namespace tavomir {

struct TVisualPictureRequest {
    std::uint8_t Tool = 0;  // row of VisualToolsTable
    // The line's parameters without the directive's name, labels already worked in.
    QString Params;
    // The last object of the commands list whose definitions are applied first; -1 none.
    int ReplayIndex = -1;
    int CardNumber = 1;
};

struct TVisualPicture {
    // A card-sized 32-bit bitmap; null when nothing could be drawn.
    QImage Picture;
    // What the drawing covered, in card pixels (the deck's last object rectangle): the part of the
    // picture the object shows, and its place when the line's coordinates give none. None when the
    // drawing recorded nothing.
    std::optional<TRectLTRB> LastObjectRect;
};

using TVisualPictureHook = std::function<TVisualPicture(const TVisualPictureRequest&)>;

}  // namespace tavomir
