// The preview windows' zoom, captions and offered file names.
#include "ui/PreviewZoom.h"

#include <QFileInfo>

#include <algorithm>

#include "geometry/Geometry.h"
#include "vocabulary/Rounding.h"

namespace tavomir {

namespace {

// Computes the sizes and texts of the preview windows without drawing or keeping state.
// ZoomedPictureFit chooses between the fitted, the plain and the magnified size, and
// CardPreviewCaption takes its result to name the shown size beside the card's own. Only
// FirstFreeClipboardName looks outside its arguments, at the files on disk.
QSize ScaledSize(QSize bitmap, double factor) {
    return {RoundHalfEvenInt(bitmap.width() * factor), RoundHalfEvenInt(bitmap.height() * factor)};
}

QSize FittedSize(QSize bitmap, QSize client) {
    const TRectLTRB fitted =
        FitRotatedBounds({0, 0, client.width(), client.height()}, {0, 0, bitmap.width(), bitmap.height()}, 0);
    // Only the extent is kept; the rectangle's place in the client area is dropped.
    return {fitted.Right - fitted.Left, fitted.Bottom - fitted.Top};
}

}  // namespace

TPictureFit ZoomedPictureFit(QSize bitmap, double oversample, int zoom, bool fitted, QSize client) {
    if (fitted) return {FittedSize(bitmap, client), true, true};
    // A factor of 0 would make the size infinite: such a deck draws at its own size.
    const double factor = oversample > 0 ? 1 / oversample : 1;
    if (zoom <= 1) return {ScaledSize(bitmap, factor), false, false};
    // Zoom and factor are multiplied before the one rounding: 1063 pixels at oversample 3 and zoom
    // 2 give 709, whereas doubling the rounded 354 would give 708.
    return {ScaledSize(bitmap, zoom * factor), true, false};
}

QSize UnsampledSize(QSize bitmap, double oversample) { return ScaledSize(bitmap, oversample > 0 ? 1 / oversample : 1); }

QString CardPreviewCaption(QSize bitmap, double oversample, const TPictureFit& fit) {
    const QSize card = UnsampledSize(bitmap, oversample);
    QString caption = QStringLiteral("Card %1 x %2").arg(card.width()).arg(card.height());
    if (fit.Fitted) caption += QStringLiteral(" (%1 x %2)").arg(fit.Size.width()).arg(fit.Size.height());
    return caption;
}

QString CanvasViewCaption(QSize bitmap, bool realTime) {
    QString caption = QStringLiteral("Canvas %1 x %2").arg(bitmap.width()).arg(bitmap.height());
    if (realTime) caption += QStringLiteral(" (real-time)");
    return caption;
}

int ZoomAfterKey(int zoom, int key) {
    if (key == Qt::Key_Up) return std::min(zoom + 1, MaxPreviewZoom);
    if (key == Qt::Key_Down) return std::max(zoom - 1, MinPreviewZoom);
    return zoom;
}

// No file is created here, so a second call before the picture is saved offers the same name. A
// gap is filled first: with 1 and 3 taken, the result is number 2.
QString FirstFreeClipboardName(const QString& folder) {
    for (int number = 1;; ++number) {
        const QString name = folder + QStringLiteral("Clipboard%1.png").arg(number);
        if (!QFileInfo::exists(name)) return name;
    }
}

}  // namespace tavomir
