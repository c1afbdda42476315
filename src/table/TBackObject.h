// TBackObject: the back a face-down deck shows for one of its cards: a colour, or a card.
#pragma once

#include "vocabulary/ColorTexts.h"

namespace tavomir {

struct TBackObject {
    TColor Color = 0x000000FF;  // red
    int BackCard = -1;  // -1: the colour is the back
};

}  // namespace tavomir
