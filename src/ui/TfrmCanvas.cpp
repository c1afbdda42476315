// The canvas view: the canvas shown at its zoom, in real time or after the build, on the
// clipboard and saved as PNG.
#include "ui/TfrmCanvas.h"

#include <QClipboard>
#include <QGuiApplication>

#include "deck/TDeck.h"
#include "ui/TCardImageView.h"
#include "ui/TMainDeckControls.h"
#include "ui/TfrmMain.h"

namespace tavomir {

TfrmCanvas::TfrmCanvas(TDeck& deck, TfrmMain& mainWindow)
    : TZoomedPictureWindow({QStringLiteral("frmCanvas"), QStringLiteral("sbCanvas"), QStringLiteral("imgCard"),
                            QStringLiteral("form_can"), QStringLiteral("canvas_stretch")},
                           mainWindow),
      FDeck(&deck) {
    setWindowTitle(QStringLiteral("Canvas view"));
    Picture()->OnMouseDown = [this](Qt::MouseButton, Qt::KeyboardModifiers) { StartDrag(); };
    Picture()->OnMouseMove = [this](QPoint, Qt::KeyboardModifiers) { DragTo(); };
    Picture()->OnMouseUp = [this](Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        StopDrag();
        imgCardMouseUp(button);
    };
    Picture()->OnClick = [this] { imgCardClick(); };
    Picture()->OnDoubleClick = [this] { imgCardDblClick(); };
    PreviewKeys();
}

// The bitmap is shared until the next line draws into it, which then copies it: the window
// keeps what the canvas was.
void TfrmCanvas::ShowCanvas() {
    if (FDeck != nullptr) ShowCanvas(FDeck->CardState().Work.Bitmap(TARGET_CANVAS));
}

void TfrmCanvas::ShowCanvas(const QImage& canvas) {
    if (FDeck == nullptr) return;
    SetCanvasWidth(canvas.width());
    SetCanvasHeight(canvas.height());
    Picture()->SetImage(canvas);
    ShowPicture();
}

void TfrmCanvas::ShowPicture() {
    if (FDeck != nullptr) FitPicture(FCanvasSize, FDeck->Geometry().Oversample);
    UpdateCaption();
}

void TfrmCanvas::UpdateCaption() { setWindowTitle(CanvasViewCaption(FCanvasSize, FRealTime)); }

void TfrmCanvas::SetRealTime(bool on) {
    FRealTime = on;
    UpdateCaption();
}

void TfrmCanvas::imgCardMouseUp(Qt::MouseButton button) {
    if (button == Qt::RightButton) SetRealTime(!FRealTime);
}

// What lands on the clipboard is the canvas at the zoom's size, never at the size a fit gave it.
void TfrmCanvas::imgCardClick() {
    if (IsStretched()) SetStretch(false);
    const QImage& shown = Picture()->Image();
    if (shown.isNull() || Picture()->size().isEmpty()) return;
    const QImage copy = shown.scaled(Picture()->size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QGuiApplication::clipboard()->setImage(copy.convertToFormat(QImage::Format_RGB888));
}

void TfrmCanvas::btnSaveClick() {
    if (FDeck != nullptr) SavePictureAs(Picture()->Image(), FDeck->Geometry().Dpi);
}

void TfrmCanvas::WindowClosed() {
    if (FDeck == nullptr) return;
    FDeck->SetCanvasViewVisible(false);
    MainWindow().Controls().UpdateDeckActions(*FDeck);
}

void TfrmCanvas::showEvent(QShowEvent* event) {
    TZoomedPictureWindow::showEvent(event);
    ShowCanvas();
}

}  // namespace tavomir
