// The label functions on what a card shows: colours and gradients, fonts and icons, measures, and
// the coordinates and tags of frames.
#include "labels/LabelFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TLabelFunctionEntry Entries[] = {
    NotYetAvailable<LABELFN_COLRGB>(),
    NotYetAvailable<LABELFN_COOFRAME>(),
    NotYetAvailable<LABELFN_COOFRAMES>(),
    NotYetAvailable<LABELFN_COOICON>(),
    NotYetAvailable<LABELFN_FONTNAME>(),
    NotYetAvailable<LABELFN_GAMEICONS>(),
    NotYetAvailable<LABELFN_GRADIENTSEQ>(),
    NotYetAvailable<LABELFN_MEASURE>(),
    NotYetAvailable<LABELFN_TAGFRAME>(),
};

}  // namespace

std::span<const TLabelFunctionEntry> TextAndColourLabelFunctions() { return Entries; }

}  // namespace tavomir
