// TfrmCanvas ("Canvas view"): the window that shows a deck's canvas (card 0) at a zoom or fitted
// to the window, after each build, or line by line while its real-time switch is on; a click
// puts the canvas on the clipboard at the size shown.
#pragma once

#include <QImage>

#include "ui/TZoomedPictureWindow.h"

namespace tavomir {

class TDeck;
class TfrmMain;

class TfrmCanvas : public TZoomedPictureWindow {
    Q_OBJECT
public:
    // The window of the deck, placed as "form_can" remembers, stretched as "canvas_stretch" says,
    // not in real time.
    TfrmCanvas(TDeck& deck, TfrmMain& mainWindow);

    // The deck's canvas bitmap copied and shown at the zoom or fitted, and the caption; in real
    // time the canvas of the card pass the build is drawing.
    void ShowCanvas();
    void ShowCanvas(const QImage& canvas);
    void UpdateCaption();
    bool IsRealTime() const { return FRealTime; }
    void SetRealTime(bool on);
    // The size of the canvas shown, in the bitmap's pixels (oversampling included).
    void SetCanvasWidth(int width) { FCanvasSize.setWidth(width); }
    void SetCanvasHeight(int height) { FCanvasSize.setHeight(height); }
    void imgCardClick();
    void imgCardDblClick() { btnStretchClick(); }
    // The right button toggles the real-time switch.
    void imgCardMouseUp(Qt::MouseButton button);
    // The deck is going: from now on the window touches it no more.
    void ForgetDeck() { FDeck = nullptr; }

protected:
    void ShowPicture() override;
    void WindowClosed() override;
    void btnSaveClick() override;
    void ScrollBoxMouseUp(Qt::MouseButton button) override { imgCardMouseUp(button); }
    void showEvent(QShowEvent* event) override;

private:
    TDeck* FDeck;
    bool FRealTime = false;
    QSize FCanvasSize{0, 0};
};

}  // namespace tavomir
