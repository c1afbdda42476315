// The arithmetic of the card preview and the canvas view: the size a picture is shown at for
// the zoom or the fit to the window, the windows' captions, the zoom keys and the name a saved
// picture is offered under.
#pragma once

#include <QSize>
#include <QString>

namespace tavomir {

// The lowest and highest position of the zoom track bars.
inline constexpr int MinPreviewZoom = 1;
inline constexpr int MaxPreviewZoom = 8;

// How a picture is shown: its size on the screen, whether it is stretched to that size
// (otherwise it is shown pixel for pixel), and whether that size was fitted to the window (a
// fitted picture needs no scrolling).
struct TPictureFit {
    QSize Size;
    bool Stretched = false;
    bool Fitted = false;

    bool operator==(const TPictureFit&) const = default;
};

// A bitmap drawn at oversample times its size, shown in a box whose client area is client:
// fitted, it takes the largest size of its proportions that fits the client area; at zoom 1
// it is round(size / oversample), pixel for pixel; at a higher zoom round(size × zoom /
// oversample), stretched. Halves round to the even neighbour.
TPictureFit ZoomedPictureFit(QSize bitmap, double oversample, int zoom, bool fitted, QSize client);

// The bitmap's size without its oversampling: the card's pixel size.
QSize UnsampledSize(QSize bitmap, double oversample);

// "Card 354 x 532", followed by the shown size in brackets when the picture is fitted.
QString CardPreviewCaption(QSize bitmap, double oversample, const TPictureFit& fit);
// "Canvas 472 x 472" with the bitmap's own pixels, and " (real-time)" while the view follows
// the build line by line.
QString CanvasViewCaption(QSize bitmap, bool realTime);

// Up raises the zoom and Down lowers it, within the track bar's range; other keys leave it.
int ZoomAfterKey(int zoom, int key);

// The folder (with its trailing "/") followed by "Clipboard" + n + ".png" for the smallest
// n >= 1 whose file does not exist.
QString FirstFreeClipboardName(const QString& folder);

}  // namespace tavomir
