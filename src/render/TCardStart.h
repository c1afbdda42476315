// What a card drawn by a worker starts from: the carried state the cards before it left, the fonts
// its work bitmaps draw text in (they stay with the bitmaps from card to card), and the label
// functions of its lines as the build's own thread evaluated them, with what they gave the deck's
// lists, which the card's result starts with.
#pragma once

#include <array>

#include "deck/TCardResult.h"
#include "deck/TCardState.h"
#include "render/TLabelFunctionValues.h"

namespace tavomir {

struct TCardStart {
    TCarriedState Carried;
    std::array<TCanvasFont, 4> Fonts;
    TLabelFunctionValues LabelFunctions;
    TCardResult LabelFunctionResult;
};

}  // namespace tavomir
