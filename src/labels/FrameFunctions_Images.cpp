// The frame functions that take frames from pictures: the frames under the pixels of one colour in
// an image, and a mosaic of the images in a folder.
#include "labels/FrameFunctions.h"

namespace tavomir {

namespace {

// By function number; a function not computed yet logs that it is missing.
constexpr TFrameFunctionEntry Entries[] = {
    {FRAMEFN_IMAGE, &FrameFnNotYetAvailable},
    {FRAMEFN_MOSAIC, &FrameFnNotYetAvailable},
};

}  // namespace

std::span<const TFrameFunctionEntry> ImageFrameFunctions() { return Entries; }

}  // namespace tavomir
