// The turning of a picture before it is placed.
#include "render/PictureTurning.h"

#include <algorithm>

#include "render/BitmapRotation.h"
#include "render/ColorKeys.h"
#include "deck/TCardState.h"
#include "geometry/Geometry.h"

namespace tavomir {

// Copies both decoded pictures to the outputs first, so angle 0 needs nothing more, then gives the
// opaque one a new bitmap and turns each from its loaded original.
void TurnPicture(const TCardState& state, const TDecodedPicture& loaded, double angle, QImage& opaque,
                 QImage& withAlpha, bool keepSize) {
    opaque = loaded.Opaque;
    withAlpha = loaded.WithAlpha;
    if (angle == 0) return;
    const TRectLTRB own{0, 0, loaded.Opaque.width(), loaded.Opaque.height()};
    const TRectLTRB bounds = keepSize ? own : RotatedBounds(own, angle);
    // At least one pixel each way, as an empty image could not be filled.
    opaque = QImage(std::max(1, RectWidth(bounds)), std::max(1, RectHeight(bounds)), QImage::Format_RGB32);
    const TColor corner =
        PickKeyColor(loaded.Opaque, state.Drawing.ChromaKeyMode, state.Carried.Resources.ChromaKeyColors());
    // Must precede the turning, whose result it would otherwise paint over.
    opaque.fill(ColorToPixel32(corner));
    RotateBitmap(loaded.Opaque, opaque, false, angle, state.Carried.Run.Settings.FastRotate);
    if (!loaded.WithAlpha.isNull()) RotateBitmap32Copy(loaded.WithAlpha, withAlpha, angle);
}

}  // namespace tavomir
