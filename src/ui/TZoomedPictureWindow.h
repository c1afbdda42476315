// TZoomedPictureWindow: what the card preview and the canvas view share: a window above the main
// window with "Save as...", the stretch toggle and the zoom track bar on top, and a scroll box
// under them holding the picture, which the mouse drags around. It keeps its place while hidden
// and in its settings section, and its stretch switch in a key of section "main". It keeps off the
// main window's tab strip, also when the strip moves under it.
#pragma once

#include <QImage>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <vector>

#include "ui/PreviewZoom.h"

class QScrollArea;
class QSlider;
class QToolButton;

namespace tavomir {

class TCardImageView;
class TfrmMain;

class TZoomedPictureWindow : public QWidget {
    Q_OBJECT
public:
    ~TZoomedPictureWindow() override;

    // The stretch switch and the placement into the settings file; the deck's windows call it
    // when they let the window go, while the settings module still lives.
    void SaveSettings() const;
    bool IsStretched() const { return FStretch; }
    // The toggle down with "Zoom to fit" when on, up with "Actual size" when off; the picture
    // shown again.
    void SetStretch(bool on);
    void SetZoom(int position);
    int GetZoom() const;
    // The controls of the top panel share quarters of its width.
    void LayoutButtons();
    void btnStretchClick() { SetStretch(!FStretch); }

protected:
    // The object names and settings keys of one window.
    struct TWindowNames {
        QString Window;
        QString ScrollBox;
        QString Picture;
        QString PlacementSection;
        QString StretchKey;
    };

    TZoomedPictureWindow(const TWindowNames& names, TfrmMain& mainWindow);

    // Sizes the picture for the stretch switch and the zoom.
    virtual void ShowPicture() = 0;
    // The user closed the window.
    virtual void WindowClosed() = 0;
    // "Save as..." clicked.
    virtual void btnSaveClick() = 0;
    // The keys the window takes before its controls do; KeyUp gets them when released.
    virtual bool IsPreviewedKey(int) const { return false; }
    virtual void KeyUp(int) {}
    // The wheel over the scroll box; true when it was used.
    virtual bool WheelTurned(int) { return false; }
    // A mouse button released on the scroll box beside the picture.
    virtual void ScrollBoxMouseUp(Qt::MouseButton) {}

    // The picture shown at the size the zoom or the fit gives the bitmap; the fit it took.
    TPictureFit FitPicture(QSize bitmap, double oversample);
    // "Save as...": the picture as a PNG file of the resolution, under a name the user confirms.
    void SavePictureAs(const QImage& picture, int dpi);
    // The window takes the keys it previews from every control it holds now.
    void PreviewKeys();
    // Puts the controls side by side, each a quarter of the panel's width, the last to its end.
    static void SpreadInQuarters(QWidget& panel, const std::vector<QWidget*>& controls);

    void StartDrag();
    void DragTo();
    void StopDrag() { FDragging = false; }

    TfrmMain& MainWindow() const { return FMain; }
    TCardImageView* Picture() const { return FPicture; }
    QScrollArea* ScrollBox() const { return FScrollBox; }
    QToolButton* SaveButton() const { return btnSave; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void CreateTopPanel();
    void CreateScrollBox();
    // Returns true when the event is a previewed key, which then goes no further.
    bool PreviewKeyEvent(QEvent* event);
    // Where the window opens when its settings remember no place: centred on the screen, but not
    // over the main window's tab strip, whose tabs and "+" button switching decks needs.
    QPoint FirstPlace() const;
    // The main window's tab strip, where it lies on the screen now.
    QRect TabStripOnScreen() const;
    QMargins FrameMargins() const;
    // The place of the window's own rectangle that keeps it and its frame off the tab strip: the
    // place given, or just below the strip (above when there is no room below), or the place given
    // when it fits neither way.
    QPoint PlaceClearOfTabStrip(QPoint place) const;
    // From the first show on, the window sees the main window and its tab strip move.
    void WatchTabStrip();
    // A shown window that was clear of the tab strip as last seen and now lies over it goes clear
    // of it again.
    void KeepClearOfTabStrip();

    TfrmMain& FMain;
    TWindowNames FNames;
    bool FStretch = false;
    QPoint FRememberedPosition;
    bool FPlaced = false;
    // The tab strip as the window last saw it while shown: a window hidden meanwhile compares its
    // place with that when it is shown again.
    QRect FSeenTabStrip;
    // Known by address alone: the main window sends its last events while it is being destroyed.
    const QObject* FWatchedMain = nullptr;
    const QObject* FWatchedTabs = nullptr;
    bool FDragging = false;
    QPoint FDragCursor;
    QPoint FDragScroll;
    QWidget* pnTop = nullptr;
    QToolButton* btnSave = nullptr;
    QToolButton* btnStretch = nullptr;
    QSlider* trbZoom = nullptr;
    QScrollArea* FScrollBox = nullptr;
    TCardImageView* FPicture = nullptr;
};

}  // namespace tavomir
